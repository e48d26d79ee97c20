// SPDX-License-Identifier: MIT
// Start-up of the game as built: time from exec to the first painted window and resident memory
// after start, under a virtual X server of its own.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr int WarmUpRuns = 1;
constexpr int DefaultRuns = 10;
constexpr int PaintWaitMs = 20000;
// Memory is read once the window has settled after its first paint.
constexpr int SettleMs = 1000;
constexpr double TargetPaintMs = 60;
constexpr double TargetRssMb = 45;

long long NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Spawns a program with its standard error (or, for the X server, a display pipe) on `pipeEnd`.
pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnv,
            int pipeEnd, int targetFd) {
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> envStrings(extraEnv);
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        const bool replaced = std::any_of(extraEnv.begin(), extraEnv.end(), [&](const auto& x) {
            return x.compare(0, name.size() + 1, name + "=") == 0;
        });
        if (!replaced) envStrings.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnd, targetFd);
    posix_spawn_file_actions_addclose(&actions, pipeEnd);
    pid_t pid = -1;
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

// Reads lines from `fd` until one starts with `prefix`; its rest, or "" at a timeout or the end.
std::string AwaitLine(int fd, const std::string& prefix, int timeoutMs) {
    std::string buffer;
    const long long deadline = NowNs() + timeoutMs * 1000000LL;
    while (NowNs() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>((deadline - NowNs()) / 1000000) + 1) <= 0) continue;
        char chunk[4096];
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n <= 0) return "";
        buffer.append(chunk, static_cast<size_t>(n));
        for (size_t end; (end = buffer.find('\n')) != std::string::npos; buffer.erase(0, end + 1)) {
            const std::string line = buffer.substr(0, end);
            if (line.compare(0, prefix.size(), prefix) == 0) return line.substr(prefix.size());
        }
    }
    return "";
}

// A field of /proc/PID/status in megabytes (the file gives kB).
double StatusMb(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, field.size() + 1, field + ":") == 0)
            return std::atof(line.c_str() + field.size() + 1) / 1024.0;
    return -1;
}

struct Sample {
    double paintMs;
    double rssMb;
    double anonMb;
};

bool RunOnce(const std::string& game, const std::string& display, Sample& sample) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    const long long start = NowNs();
    const pid_t pid = Spawn(
        {game},
        {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb", "QT_SCALE_FACTOR=1", "PELLTAR_PAINT_STAMP=1"},
        fds[1], STDERR_FILENO);
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return false;
    }
    const std::string stamp = AwaitLine(fds[0], "first-paint-ns ", PaintWaitMs);
    bool ok = !stamp.empty();
    if (ok) {
        sample.paintMs = (std::atoll(stamp.c_str()) - start) / 1e6;
        std::this_thread::sleep_for(std::chrono::milliseconds(SettleMs));
        sample.rssMb = StatusMb(pid, "VmRSS");
        sample.anonMb = StatusMb(pid, "RssAnon");
        ok = sample.rssMb > 0;
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    close(fds[0]);
    return ok;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string game = argc > 1 && *argv[1] ? argv[1] : GAME_EXECUTABLE;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : DefaultRuns;

    int displayPipe[2];
    if (pipe2(displayPipe, O_CLOEXEC) != 0) return 1;
    const pid_t server =
        Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, {},
              displayPipe[1], 3);
    close(displayPipe[1]);
    if (server < 0) {
        std::fprintf(stderr, "startup_bench: cannot start Xvfb (tools/install_deps.sh)\n");
        return 1;
    }
    std::string number;
    for (char c; read(displayPipe[0], &c, 1) == 1 && c != '\n';) number += c;
    close(displayPipe[0]);
    if (number.empty()) {
        std::fprintf(stderr, "startup_bench: Xvfb gave no display\n");
        kill(server, SIGTERM);
        return 1;
    }
    const std::string display = ":" + number;

    std::printf("start-up of %s under Xvfb %s, %d runs after %d warm-up\n", game.c_str(),
                display.c_str(), runs, WarmUpRuns);
    std::printf("%4s %16s %12s %14s\n", "run", "first paint ms", "VmRSS MB", "RssAnon MB");
    std::vector<double> paints, rss, anon;
    int status = 0;
    for (int i = -WarmUpRuns; i < runs; ++i) {
        Sample s{};
        if (!RunOnce(game, display, s)) {
            std::fprintf(stderr, "startup_bench: %s did not start or painted no window\n",
                         game.c_str());
            status = 1;
            break;
        }
        if (i < 0) continue;
        std::printf("%4d %16.1f %12.1f %14.1f\n", i + 1, s.paintMs, s.rssMb, s.anonMb);
        paints.push_back(s.paintMs);
        rss.push_back(s.rssMb);
        anon.push_back(s.anonMb);
    }
    if (!paints.empty()) {
        std::printf(
            "median: first paint %.1f ms (best %.1f, target <= %.0f), VmRSS %.1f MB "
            "(target <= %.0f), RssAnon %.1f MB\n",
            Median(paints), *std::min_element(paints.begin(), paints.end()), TargetPaintMs,
            Median(rss), TargetRssMb, Median(anon));
    }
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    return status;
}
