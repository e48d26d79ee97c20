// SPDX-License-Identifier: MIT
// pbrain-pelltar --level 3 as a process: its peak memory under max_memory, and END, RESTART and
// INFO read while it thinks.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <set>
#include <string>
#include <thread>

#include "tests/engine/engine_process.h"

namespace {

using Clock = std::chrono::steady_clock;

long MsSince(Clock::time_point start) {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// A few moves of a game at the given memory limit and threads; the process's peak memory in KiB.
long PeakKiBOfAGame(const std::string& maxMemory, int threads) {
    CEngineProcess engine({"--level", "3"});
    engine.SendLine("INFO max_memory " + maxMemory);
    engine.SendLine("INFO thread_num " + std::to_string(threads));
    engine.SendLine("INFO timeout_turn 100");
    engine.SendLine("START 15");
    // The table is taken at the first move, once the limits are known: never before.
    while (auto line = engine.ReadLine()) {
        if (line == "OK") break;
        EXPECT_TRUE(line->starts_with("MESSAGE ")) << *line;
    }
    // The opponent plays the first of its points the master has not taken.
    std::set<std::string> taken;
    for (const char* point : {"7,7", "8,8", "6,9", "9,6", "5,10", "10,5", "4,11", "11,4"}) {
        if (taken.contains(point)) continue;
        engine.SendLine(std::string("TURN ") + point);
        const auto reply = engine.ReadLine();
        EXPECT_TRUE(reply && !reply->starts_with("ERROR")) << point;
        if (!reply) break;
        taken.insert(*reply);
    }
    engine.SendLine("END");
    EXPECT_EQ(engine.Wait(), 0);
    return engine.PeakKiB();
}

TEST(MasterProcessTest, PeakMemoryStaysUnderMaxMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's shadow memory is no part of the brain's own";
#endif
    // The helper threads' state comes out of the same limit.
    for (int threads : {1, 4}) {
        for (long limit : {6000000L, 12000000L, 40000000L}) {
            const long peak = PeakKiBOfAGame(std::to_string(limit), threads);
            std::cout << "max_memory " << limit << ", " << threads << " threads: peak " << peak
                      << " KiB\n";
            EXPECT_LT(peak * 1024, limit) << threads << " threads";
        }
    }
}

// A search of a long turn under way: the manager's TURN has been answered by no reply yet.
void StartALongSearch(CEngineProcess& engine) {
    engine.SendLine("INFO timeout_turn 100000");
    engine.SendLine("START 15");
    ASSERT_EQ(engine.ReadLine(), "OK");
    engine.SendLine("TURN 7,7");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

TEST(MasterProcessTest, EndDuringASearchEndsTheProcessAtOnce) {
    CEngineProcess engine({"--level", "3"});
    StartALongSearch(engine);
    const auto start = Clock::now();
    engine.SendLine("END");
    EXPECT_EQ(engine.Wait(5000), 0);
    std::cout << "END during a search: the process ended after " << MsSince(start) << " ms\n";
    // Far below the 90 s the search had, whatever the machine's load.
    EXPECT_LT(MsSince(start), 2000);
}

TEST(MasterProcessTest, RestartDuringASearchStopsItAndAnswersOk) {
    CEngineProcess engine({"--level", "3"});
    StartALongSearch(engine);
    const auto start = Clock::now();
    // INFO is read at once and holds for the next move; RESTART gives up the search, whose
    // move is never sent.
    engine.SendLine("INFO timeout_turn 200");
    engine.SendLine("RESTART");
    EXPECT_EQ(engine.ReadLine(5000), "OK");
    std::cout << "RESTART during a search: OK after " << MsSince(start) << " ms\n";
    EXPECT_LT(MsSince(start), 2000);
    // The new game is played on the turn limit given during the search.
    engine.SendLine("BEGIN");
    EXPECT_EQ(engine.ReadLine(5000), "7,7");
    engine.SendLine("TURN 8,8");
    const auto moved = Clock::now();
    const auto reply = engine.ReadLine(5000);
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->starts_with("ERROR")) << *reply;
    EXPECT_LT(MsSince(moved), 2000);
    engine.SendLine("END");
    EXPECT_EQ(engine.Wait(), 0);
}

}  // namespace
