// SPDX-License-Identifier: MIT
// posix_spawn with a pipe each way; every read has a deadline, and a brain that outlives its END
// is killed.
#include "tools/match/brain_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

// Runs a brain as a child process and talks to it in lines over its standard input and output. The
// constructor spawns it and keeps the parent's pipe ends; Send writes to one, while ReadLine
// gathers bytes from the other in a buffer that outlasts the call, and ReadReply filters its
// lines. Wait reaps the child and clears the pid, which the destructor relies on when it decides
// whether to kill.
extern char** environ;

CBrainProcess::CBrainProcess(const std::string& path, const std::vector<std::string>& args,
                             EErrors errors) {
    // A write to a brain that has died must fail, not kill the caller.
    std::signal(SIGPIPE, SIG_IGN);
    int toBrain[2];
    int fromBrain[2];
    // Close-on-exec keeps these ends out of brains spawned by other threads, where a stray copy
    // would hold a pipe open after its owner closed it. The dup2 copies made for the child do not
    // carry the flag.
    if (pipe2(toBrain, O_CLOEXEC) != 0) return;
    if (pipe2(fromBrain, O_CLOEXEC) != 0) {
        close(toBrain[0]);
        close(toBrain[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toBrain[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromBrain[1], STDOUT_FILENO);
    if (errors == EErrors::Dropped)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> argvText = {path};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of argvText, which must not change or go away before
    // the spawn.
    for (std::string& arg : argvText) argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (posix_spawn(&m_pid, path.c_str(), &actions, nullptr, argv.data(), environ) != 0) m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up the child's ends, or it would never see end of file or a failed
    // write once the brain has died.
    close(toBrain[0]);
    close(fromBrain[1]);
    m_input = toBrain[1];
    m_output = fromBrain[0];
}

CBrainProcess::~CBrainProcess() {
    if (m_pid > 0 && m_input >= 0) SendLine("END");
    CloseInput();
    // Wait also returns -1 for a brain ended by a signal, but has then cleared the pid; the second
    // pid check keeps the kill for one still unreaped.
    if (m_pid > 0 && Wait(2000) == -1 && m_pid > 0) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    if (m_output >= 0) close(m_output);
}

// A pipe may take only part of the text, so the rest is sent in further rounds. After a false,
// some of it may already have gone out.
bool CBrainProcess::Send(std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(m_input, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::optional<std::string> CBrainProcess::ReadLine(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // The buffer is searched before the clock, so a line already received is returned even
        // with a timeout of 0. If "OK\n7,7\n" arrives in one read, the second line waits for the
        // next call.
        const auto end = m_pending.find('\n');
        if (end != std::string::npos) {
            std::string line = m_pending.substr(0, end);
            m_pending.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd ready{m_output, POLLIN, 0};
        const int polled = poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) return std::nullopt;
        char chunk[4096];
        const ssize_t count = read(m_output, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return std::nullopt;
        m_pending.append(chunk, static_cast<std::size_t>(count));
    }
}

std::optional<std::string> CBrainProcess::ReadReply(int timeoutMs) {
    // One deadline covers all the skipped lines, so a brain that keeps sending MESSAGE lines
    // cannot stretch its time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        std::optional<std::string> line =
            ReadLine(static_cast<int>(std::max<long>(left.count(), 0)));
        if (!line) return std::nullopt;
        if (!line->empty() && line->back() == '\r') line->pop_back();
        if (line->starts_with("MESSAGE") || line->starts_with("DEBUG") || line->empty()) continue;
        return line;
    }
}

void CBrainProcess::CloseInput() {
    if (m_input >= 0) close(m_input);
    m_input = -1;
}

// Returns the exit code, or -1 for no child, a timeout or an end by signal. It looks at least
// once, then every millisecond.
int CBrainProcess::Wait(int timeoutMs) {
    if (m_pid <= 0) return -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int status = 0;
        rusage usage{};
        const pid_t done = wait4(m_pid, &status, WNOHANG, &usage);
        if (done == m_pid) {
            m_pid = -1;
            m_peakKiB = usage.ru_maxrss;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        if (done < 0 && errno != EINTR) return -1;
        if (std::chrono::steady_clock::now() > deadline) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
