// SPDX-License-Identifier: MIT
// Plain read(), write() and poll() on the descriptors, retried when a signal interrupts them.
#include "engine/brain_loop.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/line_reader.h"

namespace {

// Lines read ahead of the brain; past this the reader waits, so input never grows memory.
constexpr std::size_t MaxQueued = 256;

bool WriteAll(int output, std::string text) {
    text.push_back('\n');
    std::string_view rest = text;
    while (!rest.empty()) {
        const ssize_t written = ::write(output, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Whether the line asks the brain to give up what it is thinking about.
bool Interrupts(const CInputLine& line) {
    if (line.tooLong) return false;
    std::string_view text = line.text;
    const auto first = text.find_first_not_of(" \t\v\f");
    if (first == std::string_view::npos) return false;
    text.remove_prefix(first);
    std::string word(text.substr(0, text.find_first_of(" \t\v\f")));
    for (char& c : word)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return word == "END" || word == "RESTART";
}

// The lines read so far, handed from the reading thread to the brain's.
class CLineQueue {
  public:
    // False once the brain is done, so the reader stops.
    bool Push(CInputLine line) {
        std::unique_lock lock(m_lock);
        m_room.wait(lock, [this] { return m_lines.size() < MaxQueued || m_closed; });
        if (m_closed) return false;
        m_lines.push_back(std::move(line));
        m_ready.notify_one();
        return true;
    }
    // The input is over: at its end (failed false) or on a read error.
    void End(bool failed) {
        const std::lock_guard lock(m_lock);
        m_ended = true;
        m_failed = failed;
        m_ready.notify_one();
    }
    // The next line, or none once the input has ended and every line was taken.
    std::optional<CInputLine> Pop() {
        std::unique_lock lock(m_lock);
        m_ready.wait(lock, [this] { return !m_lines.empty() || m_ended; });
        if (m_lines.empty()) return std::nullopt;
        CInputLine line = std::move(m_lines.front());
        m_lines.pop_front();
        m_room.notify_one();
        return line;
    }
    bool Failed() {
        const std::lock_guard lock(m_lock);
        return m_failed;
    }
    void Close() {
        const std::lock_guard lock(m_lock);
        m_closed = true;
        m_room.notify_one();
    }

  private:
    std::mutex m_lock;
    std::condition_variable m_ready;
    std::condition_variable m_room;
    std::deque<CInputLine> m_lines;
    bool m_ended = false;
    bool m_failed = false;
    bool m_closed = false;
};

// Reads until the end of input, an error, or a byte on `wake` that says the brain is done.
void ReadInput(int input, int wake, CLineQueue& queue, CBrain& brain) {
    CLineReader reader;
    char chunk[4096];
    auto hand = [&] {
        while (std::optional<CInputLine> line = reader.Next()) {
            if (Interrupts(*line)) brain.AbandonSearch();
            if (!queue.Push(std::move(*line))) return false;
        }
        return true;
    };
    for (;;) {
        pollfd ready[2] = {{input, POLLIN, 0}, {wake, POLLIN, 0}};
        const int polled = ::poll(ready, 2, -1);
        if (polled < 0 && errno == EINTR) continue;
        if (polled < 0 || (ready[1].revents & POLLIN)) return queue.End(polled < 0);
        const ssize_t count = ::read(input, chunk, sizeof chunk);
        if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (count < 0) return queue.End(true);
        if (count == 0) {
            reader.Finish();
            hand();
            return queue.End(false);
        }
        reader.Feed(std::string_view(chunk, static_cast<std::size_t>(count)));
        if (!hand()) return queue.End(false);
    }
}

}  // namespace

int RunBrain(int input, int output, CBrain& brain) {
    int wake[2];
    if (::pipe2(wake, O_CLOEXEC) != 0) return 1;
    CLineQueue queue;
    std::thread reading(ReadInput, input, wake[0], std::ref(queue), std::ref(brain));
    int status = 0;
    while (!brain.Finished()) {
        const std::optional<CInputLine> line = queue.Pop();
        if (!line) {
            status = queue.Failed() ? 1 : 0;
            break;
        }
        const std::string reply =
            line->tooLong ? brain.HandleTooLong() : brain.HandleLine(line->text);
        if (!reply.empty() && !WriteAll(output, reply)) {
            status = 1;
            break;
        }
    }
    queue.Close();
    while (::write(wake[1], "x", 1) < 0 && errno == EINTR) {
    }
    reading.join();
    ::close(wake[0]);
    ::close(wake[1]);
    return status;
}
