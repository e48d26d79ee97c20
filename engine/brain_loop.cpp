// SPDX-License-Identifier: MIT
// Plain read() and write() on the descriptors, retried when a signal interrupts them.
#include "engine/brain_loop.h"

#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "engine/line_reader.h"

namespace {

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

// Answers every complete line the reader holds; false when the reply could not be written.
bool AnswerLines(CLineReader& reader, int output, CBrain& brain) {
    while (!brain.Finished()) {
        const std::optional<CInputLine> line = reader.Next();
        if (!line) return true;
        const std::string reply =
            line->tooLong ? brain.HandleTooLong() : brain.HandleLine(line->text);
        if (!reply.empty() && !WriteAll(output, reply)) return false;
    }
    return true;
}

}  // namespace

int RunBrain(int input, int output, CBrain& brain) {
    CLineReader reader;
    char chunk[4096];
    while (!brain.Finished()) {
        // read() returns what the pipe holds, so a command is answered without waiting for more.
        const ssize_t count = ::read(input, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return 1;
        if (count == 0) {
            reader.Finish();
            return AnswerLines(reader, output, brain) ? 0 : 1;
        }
        reader.Feed(std::string_view(chunk, static_cast<std::size_t>(count)));
        if (!AnswerLines(reader, output, brain)) return 1;
    }
    return 0;
}
