// SPDX-License-Identifier: MIT
// Start-up of the game as built: time from exec to the first mapped and the first painted window
// and resident memory after start, under a virtual X server of its own, side by side with KDE's
// Bovo when it is installed.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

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
// Memory is read once the window has settled after its first paint (or map, for Bovo).
constexpr int SettleMs = 1000;
constexpr double TargetPaintMs = 60;
constexpr double TargetRssMb = 45;
// Against Bovo: the first paint at least this many times sooner than Bovo's first map, the
// resident memory at most this fraction of Bovo's.
constexpr double TargetSpeedUp = 3;
constexpr double TargetMemoryShare = 1.0 / 3;
constexpr const char* BovoExecutable = "/usr/games/bovo";

long long NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Spawns a program with `pipeEnd` as its descriptor `targetFd`: its standard error, or for a
// server the one it writes its address to. Standard error goes to /dev/null when it is not the
// pipe.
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
    if (pipeEnd < 0 || targetFd != STDERR_FILENO)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (pipeEnd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, pipeEnd, targetFd);
        posix_spawn_file_actions_addclose(&actions, pipeEnd);
    }
    pid_t pid = -1;
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

// Starts a server that writes one line (its display or address) to descriptor 3; returns that
// line, "" when it gave none.
std::string StartServer(const std::vector<std::string>& arguments, pid_t& pid) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return "";
    pid = Spawn(arguments, {}, fds[1], 3);
    close(fds[1]);
    std::string line;
    for (char c; pid > 0 && read(fds[0], &c, 1) == 1 && c != '\n';) line += c;
    close(fds[0]);
    return line;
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
    double mapMs = -1;
    double paintMs = -1;
    double rssMb = -1;
    double anonMb = -1;
};

// Watches the X server for top-level windows being mapped: on a server of the bench's own, the
// first one after a spawn is the program's window.
class CMapWatch {
  public:
    bool Connect(const std::string& display) {
        m_connection = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(m_connection)) return false;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, screen->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
        return true;
    }
    ~CMapWatch() {
        if (m_connection != nullptr) xcb_disconnect(m_connection);
    }

    int Fd() const { return xcb_get_file_descriptor(m_connection); }

    // Drops what came before, so that a map seen next belongs to the program spawned next.
    void Forget() {
        Sync();
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) std::free(event);
    }

    // The time of a queued map of a window that is not a pop-up, or -1.
    long long TakeMap() {
        long long at = -1;
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && at < 0 &&
                !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect)
                at = NowNs();
            std::free(event);
        }
        return at;
    }

  private:
    void Sync() {
        std::free(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    xcb_connection_t* m_connection = nullptr;
};

// Starts one program and waits for its first map and, when `stamped`, for its paint stamp on
// standard error; reads its memory a while after.
bool RunOnce(const std::string& program, const std::vector<std::string>& env, bool stamped,
             CMapWatch& watch, Sample& sample) {
    int fds[2] = {-1, -1};
    if (stamped && pipe2(fds, O_CLOEXEC) != 0) return false;
    watch.Forget();
    const long long start = NowNs();
    const pid_t pid = Spawn({program}, env, fds[1], STDERR_FILENO);
    if (fds[1] >= 0) close(fds[1]);
    if (pid < 0) {
        if (fds[0] >= 0) close(fds[0]);
        return false;
    }
    std::string buffer;
    long long mappedAt = -1;
    long long paintedAt = stamped ? -1 : 0;
    const long long deadline = start + PaintWaitMs * 1000000LL;
    while ((mappedAt < 0 || paintedAt < 0) && NowNs() < deadline) {
        pollfd p[2] = {{watch.Fd(), POLLIN, 0}, {fds[0], POLLIN, 0}};
        const int waitMs = static_cast<int>((deadline - NowNs()) / 1000000) + 1;
        if (poll(p, stamped ? 2 : 1, waitMs) <= 0) continue;
        if (mappedAt < 0) mappedAt = watch.TakeMap();
        if (stamped && (p[1].revents & (POLLIN | POLLHUP))) {
            char chunk[4096];
            const ssize_t n = read(fds[0], chunk, sizeof chunk);
            if (n <= 0) break;
            buffer.append(chunk, static_cast<size_t>(n));
            const std::string prefix = "first-paint-ns ";
            for (size_t end; paintedAt < 0 && (end = buffer.find('\n')) != std::string::npos;
                 buffer.erase(0, end + 1)) {
                if (buffer.compare(0, prefix.size(), prefix) == 0)
                    paintedAt = std::atoll(buffer.c_str() + prefix.size());
            }
        }
    }
    bool ok = mappedAt >= 0 && paintedAt >= 0;
    if (ok) {
        sample.mapMs = (mappedAt - start) / 1e6;
        if (stamped) sample.paintMs = (paintedAt - start) / 1e6;
        std::this_thread::sleep_for(std::chrono::milliseconds(SettleMs));
        sample.rssMb = StatusMb(pid, "VmRSS");
        sample.anonMb = StatusMb(pid, "RssAnon");
        ok = sample.rssMb > 0;
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (fds[0] >= 0) close(fds[0]);
    return ok;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Series {
    std::vector<double> map, paint, rss, anon;
    void Add(const Sample& s) {
        map.push_back(s.mapMs);
        paint.push_back(s.paintMs);
        rss.push_back(s.rssMb);
        anon.push_back(s.anonMb);
    }
};

}  // namespace

int main(int argc, char** argv) {
    const std::string game = argc > 1 && *argv[1] ? argv[1] : GAME_EXECUTABLE;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : DefaultRuns;
    const bool withBovo = access(BovoExecutable, X_OK) == 0;

    pid_t server = -1;
    const std::string number = StartServer(
        {"Xvfb", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset", "-displayfd", "3"},
        server);
    if (number.empty()) {
        std::fprintf(stderr, "startup_bench: cannot start Xvfb (tools/install_deps.sh)\n");
        if (server > 0) kill(server, SIGTERM);
        return 1;
    }
    const std::string display = ":" + number;
    CMapWatch watch;
    if (!watch.Connect(display)) {
        std::fprintf(stderr, "startup_bench: cannot connect to Xvfb %s\n", display.c_str());
        kill(server, SIGTERM);
        return 1;
    }
    std::vector<std::string> env{"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb", "QT_SCALE_FACTOR=1"};
    // Bovo will not start without a session bus, so both programs share one of their own, as on
    // a desktop.
    pid_t bus = -1;
    if (withBovo) {
        const std::string address =
            StartServer({"dbus-daemon", "--session", "--nofork", "--print-address=3"}, bus);
        if (address.empty()) {
            std::fprintf(stderr, "startup_bench: cannot start dbus-daemon for Bovo\n");
            if (bus > 0) kill(bus, SIGTERM);
            kill(server, SIGTERM);
            return 1;
        }
        env.push_back("DBUS_SESSION_BUS_ADDRESS=" + address);
    }
    std::vector<std::string> gameEnv(env);
    gameEnv.push_back("PELLTAR_PAINT_STAMP=1");

    std::printf("start-up of %s under Xvfb %s, %d runs after %d warm-up%s\n", game.c_str(),
                display.c_str(), runs, WarmUpRuns,
                withBovo ? ", each beside one of Bovo, on one session bus" : "");
    std::printf("%4s %-8s %14s %16s %12s %14s\n", "run", "program", "first map ms",
                "first paint ms", "VmRSS MB", "RssAnon MB");
    Series ours, bovo;
    int status = 0;
    for (int i = -WarmUpRuns; i < runs && status == 0; ++i) {
        Sample s;
        if (!RunOnce(game, gameEnv, true, watch, s)) {
            std::fprintf(stderr, "startup_bench: %s did not start or painted no window\n",
                         game.c_str());
            status = 1;
            break;
        }
        Sample b;
        if (withBovo && !RunOnce(BovoExecutable, env, false, watch, b)) {
            std::fprintf(stderr, "startup_bench: Bovo did not start or mapped no window\n");
            status = 1;
            break;
        }
        if (i < 0) continue;
        std::printf("%4d %-8s %14.1f %16.1f %12.1f %14.1f\n", i + 1, "pelltar", s.mapMs, s.paintMs,
                    s.rssMb, s.anonMb);
        ours.Add(s);
        if (withBovo) {
            std::printf("%4d %-8s %14.1f %16s %12.1f %14.1f\n", i + 1, "bovo", b.mapMs, "-",
                        b.rssMb, b.anonMb);
            bovo.Add(b);
        }
    }
    if (!ours.paint.empty()) {
        std::printf(
            "median: first map %.1f ms, first paint %.1f ms (best %.1f, target <= %.0f), VmRSS "
            "%.1f MB (target <= %.0f), RssAnon %.1f MB\n",
            Median(ours.map), Median(ours.paint),
            *std::min_element(ours.paint.begin(), ours.paint.end()), TargetPaintMs,
            Median(ours.rss), TargetRssMb, Median(ours.anon));
    }
    if (!bovo.map.empty()) {
        const double bovoMap = Median(bovo.map);
        const double bovoRss = Median(bovo.rss);
        std::printf("median of Bovo: first map %.1f ms, VmRSS %.1f MB, RssAnon %.1f MB\n", bovoMap,
                    bovoRss, Median(bovo.anon));
        std::printf(
            "against Bovo: first paint %.2fx sooner than its first map (target >= %.0fx), first "
            "map %.2fx sooner; VmRSS %.2f of its (target <= %.2f)\n",
            bovoMap / Median(ours.paint), TargetSpeedUp, bovoMap / Median(ours.map),
            Median(ours.rss) / bovoRss, TargetMemoryShare);
    } else if (!withBovo) {
        std::printf("Bovo is not installed (%s): no side-by-side figures\n", BovoExecutable);
    }
    if (bus > 0) {
        kill(bus, SIGTERM);
        waitpid(bus, nullptr, 0);
    }
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    return status;
}
