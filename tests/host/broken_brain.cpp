// SPDX-License-Identifier: MIT
// A Gomocup brain that breaks the protocol in one way, chosen when it is built (BROKEN_MODE), for
// the hosted engine's tests; "record" keeps to the protocol and writes every line it reads to the
// file named by PELLTAR_TEST_LOG. Each writes its process id to PELLTAR_TEST_PID when that is set.
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

namespace {

constexpr std::string_view Mode = BROKEN_MODE;
bool taken[15][15] = {};

void Reply(const std::string& line) {
    std::cout << line << '\n' << std::flush;
}

void Take(const std::string& point) {
    int x = -1;
    int y = -1;
    if (std::sscanf(point.c_str(), "%d,%d", &x, &y) == 2 && x >= 0 && x < 15 && y >= 0 && y < 15)
        taken[x][y] = true;
}

// The first free point, row by row: legal, and nothing more.
std::string FreePoint() {
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x)
            if (!taken[x][y]) {
                taken[x][y] = true;
                return std::to_string(x) + ',' + std::to_string(y);
            }
    return "ERROR full";
}

void Move(const std::string& last) {
    if (Mode == "crash") std::abort();
    if (Mode == "garbage") {
        // A line far over any manager's bound, with control bytes in it.
        std::cout << std::string(20000, '\x01') << "banana\n" << std::flush;
        return;
    }
    if (Mode == "late") std::this_thread::sleep_for(std::chrono::seconds(5));
    if (Mode == "illegal" && !last.empty()) {
        Reply("MESSAGE I play where you played");
        Reply("DEBUG not shown");
        Reply(last);
        return;
    }
    Reply(FreePoint());
}

}  // namespace

int main() {
    if (const char* pidFile = std::getenv("PELLTAR_TEST_PID")) std::ofstream(pidFile) << getpid();
    std::ofstream log;
    if (const char* logFile = std::getenv("PELLTAR_TEST_LOG"); logFile && Mode == "record")
        log.open(logFile);
    // A hung brain hears nothing: not END, not SIGTERM.
    if (Mode == "hang") {
        std::signal(SIGTERM, SIG_IGN);
        for (;;) pause();
    }
    std::string line;
    bool board = false;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (log.is_open()) log << line << '\n' << std::flush;
        if (board) {
            if (line == "DONE") {
                board = false;
                Move({});
            } else {
                Take(line);
            }
        } else if (line.rfind("START", 0) == 0) {
            Reply("OK");
        } else if (line == "ABOUT") {
            Reply("name=\"broken-" + std::string(Mode) + "\", version=\"1\"");
        } else if (line == "BEGIN") {
            Move({});
        } else if (line.rfind("TURN ", 0) == 0) {
            Take(line.substr(5));
            Move(line.substr(5));
        } else if (line == "BOARD") {
            for (auto& column : taken)
                for (bool& point : column) point = false;
            board = true;
        } else if (line == "END") {
            return 0;
        } else if (line.rfind("INFO", 0) != 0) {
            Reply("UNKNOWN " + line);
        }
    }
    return 0;
}
