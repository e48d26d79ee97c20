// SPDX-License-Identifier: MIT
// posix_spawn with a pipe each way; a brain that outlives its END is killed.
#include "tools/match/brain_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

extern char** environ;

CBrainProcess::CBrainProcess(const std::string& path, const std::vector<std::string>& args) {
    std::signal(SIGPIPE, SIG_IGN);
    int toBrain[2];
    int fromBrain[2];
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
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> argvText = {path};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : argvText) argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (posix_spawn(&m_pid, path.c_str(), &actions, nullptr, argv.data(), environ) != 0) m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(toBrain[0]);
    close(fromBrain[1]);
    m_input = toBrain[1];
    m_output = fromBrain[0];
}

CBrainProcess::~CBrainProcess() {
    if (m_pid > 0) {
        SendLine("END");
        close(m_input);
        // A brain gets a second to leave on its own.
        int status = 0;
        for (int i = 0; i < 100 && waitpid(m_pid, &status, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (waitpid(m_pid, &status, WNOHANG) == 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, &status, 0);
        }
    } else if (m_input >= 0) {
        close(m_input);
    }
    if (m_output >= 0) close(m_output);
}

bool CBrainProcess::SendLine(std::string_view line) {
    std::string text(line);
    text.push_back('\n');
    std::string_view rest = text;
    while (!rest.empty()) {
        const ssize_t written = write(m_input, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::optional<std::string> CBrainProcess::ReadReply(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto end = m_pending.find('\n');
        if (end != std::string::npos) {
            std::string line = m_pending.substr(0, end);
            m_pending.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.starts_with("MESSAGE") || line.starts_with("DEBUG") || line.empty()) continue;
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
