// SPDX-License-Identifier: MIT
// The brain at level 3: the master's budget from INFO, and its moves over the protocol.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/opponent_factory.h"
#include "engine/brain.h"

namespace {

struct BudgetCase {
    const char* what;
    std::vector<std::string> info;
    std::int64_t timeMs;
    std::size_t tableBytes;
};

TEST(MasterBrainTest, BudgetFollowsTheManagersLimits) {
    constexpr std::size_t MB = std::size_t{1} << 20;
    const BudgetCase cases[] = {
        {"nothing said: a second and the default table", {}, 1000, 32 * MB},
        {"a turn limit, less a margin for the reply", {"timeout_turn 5000"}, 4500, 32 * MB},
        {"a short turn limit keeps 30 ms for the reply", {"timeout_turn 100"}, 70, 32 * MB},
        {"as fast as possible", {"timeout_turn 0"}, 20, 32 * MB},
        {"the game's clock shared over the moves to come",
         {"timeout_turn 5000", "timeout_match 180000", "time_left 60030"},
         3000,
         32 * MB},
        {"an almost spent clock still leaves a moment",
         {"timeout_match 180000", "time_left 100"},
         10,
         32 * MB},
        {"time left without a game limit is no limit",
         {"timeout_match 0", "time_left 500"},
         1000,
         32 * MB},
        {"the newest value counts", {"timeout_turn 5000", "timeout_turn 2000"}, 1800, 32 * MB},
        {"half the memory, in whole powers of two", {"max_memory 41943040"}, 1000, 16 * MB},
        {"the table stays at most 64 MB", {"max_memory 2000000000"}, 1000, 64 * MB},
        {"and at least 256 KB", {"max_memory 100000"}, 1000, MB / 4},
        {"no memory limit", {"max_memory 0"}, 1000, 32 * MB},
        {"values that are not numbers are ignored",
         {"timeout_turn fast", "max_memory -5"},
         1000,
         32 * MB},
    };
    for (const BudgetCase& c : cases) {
        CBrain brain(AiLevel::Master);
        for (const std::string& line : c.info) EXPECT_EQ(brain.HandleLine("INFO " + line), "");
        ASSERT_TRUE(brain.MasterLimits()) << c.what;
        EXPECT_EQ(brain.MasterLimits()->timeMs, c.timeMs) << c.what;
        EXPECT_EQ(brain.MasterLimits()->nodes, 0) << c.what;
        EXPECT_EQ(brain.MasterMemory(), c.tableBytes) << c.what;
    }
}

TEST(MasterBrainTest, OtherLevelsIgnoreTheLimits) {
    // Level 2 searches on a node budget and a small table of its own.
    for (AiLevel level : {AiLevel::Weak, AiLevel::Normal, AiLevel::Smart}) {
        CBrain brain(level);
        brain.HandleLine("INFO timeout_turn 100");
        brain.HandleLine("INFO max_memory 41943040");
        EXPECT_FALSE(brain.MasterLimits());
        EXPECT_EQ(brain.MasterMemory(), level == AiLevel::Smart ? SmartMemory : 0u);
    }
}

TEST(MasterBrainTest, CompletesItsFiveAndStopsTheOpponentsFour) {
    CBrain brain(AiLevel::Master);
    ASSERT_EQ(brain.HandleLine("START 15"), "OK");
    brain.HandleLine("INFO timeout_turn 300");
    // Own stones (field 1) four in a column, the opponent's four in a row: the five comes first.
    for (const char* line :
         {"BOARD", "3,3,1", "3,4,1", "3,5,1", "3,6,1", "3,2,2", "6,9,2", "7,9,2", "8,9,2", "9,9,2"})
        EXPECT_EQ(brain.HandleLine(line), "");
    EXPECT_EQ(brain.HandleLine("DONE"), "3,7");

    ASSERT_EQ(brain.HandleLine("RESTART"), "OK");
    for (const char* line : {"BOARD", "7,7,1", "6,9,2", "7,9,2", "8,9,2", "9,9,2", "5,9,1"})
        EXPECT_EQ(brain.HandleLine(line), "");
    EXPECT_EQ(brain.HandleLine("DONE"), "10,9");
}

TEST(MasterBrainTest, PlaysAWholeGameOfLegalMoves) {
    CBrain brain(AiLevel::Master);
    ASSERT_EQ(brain.HandleLine("START 15"), "OK");
    brain.HandleLine("INFO timeout_turn 60");
    // The opponent plays down the first free column from the left, whatever the master does.
    std::string reply = brain.HandleLine("BEGIN");
    EXPECT_EQ(reply, "7,7");
    for (int move = 0; move < 20; ++move) {
        int x = 0, y = 0;
        while (brain.Grid()[CellIndex(x, y)] != Stone::Empty) {
            if (++y == BoardSize) y = 0, ++x;
        }
        const int before =
            static_cast<int>(std::count(brain.Grid().begin(), brain.Grid().end(), Stone::Empty));
        reply = brain.HandleLine("TURN " + std::to_string(x) + "," + std::to_string(y));
        ASSERT_FALSE(reply.starts_with("ERROR")) << reply;
        EXPECT_EQ(std::count(brain.Grid().begin(), brain.Grid().end(), Stone::Empty), before - 2);
    }
}

}  // namespace
