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
    std::int64_t timeUs;
    std::size_t tableBytes;
};

constexpr std::size_t MB = std::size_t{1} << 20;
const std::string Huge = "9223372036854775807";

TEST(MasterBrainTest, BudgetFollowsTheManagersLimits) {
    const BudgetCase cases[] = {
        {"nothing said: a second and the default table", {}, 1000000, 32 * MB},
        {"a long turn keeps a tenth for the reply", {"timeout_turn 5000"}, 4500000, 32 * MB},
        {"a short turn keeps 30 ms for the reply", {"timeout_turn 100"}, 70000, 32 * MB},
        {"a turn of 20 ms keeps half of it", {"timeout_turn 20"}, 10000, 32 * MB},
        {"and so does a turn of 5 ms", {"timeout_turn 5"}, 2500, 32 * MB},
        {"but at least 0.75 ms of one millisecond", {"timeout_turn 1"}, 250, 32 * MB},
        {"as fast as possible", {"timeout_turn 0"}, 20000, 32 * MB},
        {"the game's clock shared over the moves to come",
         {"timeout_turn 5000", "timeout_match 180000", "time_left 60030"},
         3000000,
         32 * MB},
        {"an almost spent clock still leaves a moment",
         {"timeout_match 180000", "time_left 100"},
         3500,
         32 * MB},
        {"a spent clock leaves the least", {"timeout_match 180000", "time_left 0"}, 250, 32 * MB},
        {"time left without a game limit is no limit",
         {"timeout_match 0", "time_left 500"},
         1000000,
         32 * MB},
        {"the newest value counts", {"timeout_turn 5000", "timeout_turn 2000"}, 1800000, 32 * MB},
        {"the memory less what the rest of the brain takes",
         {"max_memory 41943040"},
         1000000,
         35 * MB},
        {"the table stays at most 64 MB", {"max_memory 2000000000"}, 1000000, 64 * MB},
        {"and at least 64 KB", {"max_memory 100000"}, 1000000, MB / 16},
        {"no memory limit", {"max_memory 0"}, 1000000, 32 * MB},
        {"values that are not numbers are ignored",
         {"timeout_turn fast", "max_memory -5", "timeout_turn 12x"},
         1000000,
         32 * MB},
        // A manager may send the largest numbers there are: nothing overflows.
        {"the largest turn", {"timeout_turn " + Huge}, 8301034833169298227, 32 * MB},
        {"a turn beyond 64 bits counts as the largest",
         {"timeout_turn 99999999999999999999999"},
         8301034833169298227,
         32 * MB},
        {"the largest clock",
         {"timeout_turn " + Huge, "timeout_match " + Huge, "time_left " + Huge},
         461168601842737290,
         32 * MB},
        {"the largest memory", {"max_memory " + Huge}, 1000000, 64 * MB},
    };
    for (const BudgetCase& c : cases) {
        CBrain brain(AiLevel::Master);
        for (const std::string& line : c.info) brain.HandleLine("INFO " + line);
        ASSERT_TRUE(brain.MasterLimits()) << c.what;
        EXPECT_EQ(brain.MasterLimits()->timeUs, c.timeUs) << c.what;
        EXPECT_EQ(brain.MasterLimits()->timeMs, c.timeUs / 1000) << c.what;
        EXPECT_EQ(brain.MasterLimits()->nodes, 0) << c.what;
        EXPECT_EQ(brain.MasterTableSize() / sizeof(CMasterEntry),
                  c.tableBytes / sizeof(CMasterEntry))
            << c.what;
    }
}

TEST(MasterBrainTest, AnswersWithinTheLargestLimits) {
    // Every limit at its largest, the node budget bounding the move: the arithmetic on them
    // must neither overflow (the sanitizer build aborts) nor leave the move unanswered.
    CBrain brain(AiLevel::Master, 3000);
    for (const char* key : {"timeout_turn", "timeout_match", "time_left", "max_memory"})
        EXPECT_EQ(brain.HandleLine(std::string("INFO ") + key + " " + Huge), "");
    ASSERT_EQ(brain.HandleLine("START 15"), "OK");
    const std::string reply = brain.HandleLine("TURN 7,7");
    EXPECT_FALSE(reply.empty() || reply.starts_with("ERROR")) << reply;
}

TEST(MasterBrainTest, TableIsTakenAtTheFirstMoveWithTheSizeAskedAndTooLittleIsSaid) {
    CBrain brain(AiLevel::Master);
    EXPECT_EQ(brain.MasterMemory(), 0u);
    EXPECT_EQ(brain.HandleLine("INFO max_memory 20000000"), "");
    ASSERT_EQ(brain.HandleLine("START 15"), "OK");
    EXPECT_EQ(brain.MasterMemory(), 0u);
    brain.HandleLine("INFO timeout_turn 50");
    const std::string reply = brain.HandleLine("TURN 7,7");
    EXPECT_FALSE(reply.empty() || reply.starts_with("ERROR")) << reply;
    EXPECT_EQ(brain.MasterMemory() / MB, 14u);

    // A limit that leaves the table small, or cannot be kept at all, is told to the manager.
    EXPECT_TRUE(brain.HandleLine("INFO max_memory 6000000").starts_with("MESSAGE "));
    EXPECT_TRUE(brain.HandleLine("INFO max_memory 1000000").starts_with("MESSAGE "));
    EXPECT_EQ(brain.HandleLine("INFO max_memory 0"), "");
}

TEST(MasterBrainTest, ThreadsOnlyWhenTheManagerAllowsThemWithinTheCoresAndTheMemory) {
    const int cores = std::min(CMasterOpponent::UsableCores(), CMasterOpponent::MaxThreads);
    const struct {
        const char* what;
        std::vector<std::string> info;
        int threads;
    } cases[] = {
        {"one unless the manager says more", {}, 1},
        {"as many as allowed", {"thread_num 3"}, std::min(3, cores)},
        {"the last value holds", {"thread_num 3", "thread_num 2"}, std::min(2, cores)},
        {"at least one", {"thread_num 0"}, 1},
        {"no more than the cores", {"thread_num 100000"}, cores},
        {"values that are not numbers are ignored",
         {"thread_num 3", "thread_num x"},
         std::min(3, cores)},
    };
    for (const auto& c : cases) {
        CBrain brain(AiLevel::Master);
        for (const std::string& line : c.info) EXPECT_EQ(brain.HandleLine("INFO " + line), "");
        EXPECT_EQ(brain.MasterThreadCount(), c.threads) << c.what;
    }
    // The other levels ignore it.
    CBrain normal(AiLevel::Normal);
    normal.HandleLine("INFO thread_num 4");
    EXPECT_EQ(normal.MasterThreadCount(), 1);

    // The threads' state comes out of the memory the manager gives.
    CBrain brain(AiLevel::Master);
    brain.HandleLine("INFO max_memory 30000000");
    brain.HandleLine("INFO thread_num 4");
    brain.HandleLine("INFO timeout_turn 30");
    ASSERT_EQ(brain.HandleLine("START 15"), "OK");
    const std::string reply = brain.HandleLine("TURN 7,7");
    EXPECT_FALSE(reply.empty() || reply.starts_with("ERROR")) << reply;
    EXPECT_LE(brain.MasterMemory(), brain.MasterTableSize());
    EXPECT_GT(brain.MasterMemory() + 16, brain.MasterTableSize());
}

TEST(MasterBrainTest, OtherLevelsIgnoreTheLimits) {
    // Level 2 searches on a node budget and a small table of its own.
    for (AiLevel level : {AiLevel::Weak, AiLevel::Normal, AiLevel::Smart}) {
        CBrain brain(level);
        brain.HandleLine("INFO timeout_turn 100");
        EXPECT_EQ(brain.HandleLine("INFO max_memory 1000"), "");
        EXPECT_FALSE(brain.MasterLimits());
        EXPECT_EQ(brain.MasterMemory(), level == AiLevel::Smart ? SmartMemory : 0u);
        EXPECT_EQ(brain.MasterTableSize(), 0u);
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

// Every board of the tournaments, 15 x 15 to 20 x 20: the master opens on its centre, takes
// stones up to its far edge and refuses one past it, and completes a five that only that size has
// room for.
TEST(MasterBrainTest, PlaysEveryBoardSizeFrom15To20) {
    for (int size = 15; size <= 20; ++size) {
        SCOPED_TRACE(size);
        CBrain brain(AiLevel::Master, 20000, 1);
        const std::string n = std::to_string(size);
        const std::string last = std::to_string(size - 1);
        const std::string centre = std::to_string(size / 2);
        ASSERT_EQ(brain.HandleLine("START " + n), "OK");
        EXPECT_EQ(brain.HandleLine("BEGIN"), centre + "," + centre);
        EXPECT_EQ(brain.HandleLine("TURN " + n + ",0"), "ERROR point " + n + ",0 is off the board");
        const std::string reply = brain.HandleLine("TURN " + last + "," + last);
        EXPECT_FALSE(reply.starts_with("ERROR")) << reply;
        // Four own stones along the bottom row, blocked on the left: the five is on the far
        // corner.
        ASSERT_EQ(brain.HandleLine("RESTART"), "OK");
        std::vector<std::string> lines = {"BOARD", "0,0,2", "1,0,2", "2,0,2",
                                          std::to_string(size - 6) + "," + last + ",2"};
        for (int x = size - 5; x < size - 1; ++x)
            lines.push_back(std::to_string(x) + "," + last + ",1");
        for (const std::string& line : lines) EXPECT_EQ(brain.HandleLine(line), "");
        EXPECT_EQ(brain.HandleLine("DONE"), last + "," + last);
    }
    for (const char* size : {"14", "21"}) {
        CBrain brain(AiLevel::Master);
        EXPECT_EQ(brain.HandleLine(std::string("START ") + size),
                  "ERROR board sizes from 15 to 20 are supported");
    }
}

TEST(MasterBrainTest, PlaysAWholeGameOfLegalMovesOnTheLargestBoard) {
    CBrain brain(AiLevel::Master, 3000, 1);
    ASSERT_EQ(brain.HandleLine("START 20"), "OK");
    // The opponent plays up the last free column from the right, whatever the master does.
    EXPECT_EQ(brain.HandleLine("BEGIN"), "10,10");
    for (int move = 0; move < 30; ++move) {
        int x = 19, y = 19;
        while (brain.Grid()[CellIndex(x, y, 20)] != Stone::Empty) {
            if (--y < 0) y = 19, --x;
        }
        const int before =
            static_cast<int>(std::count(brain.Grid().begin(), brain.Grid().end(), Stone::Empty));
        const std::string reply =
            brain.HandleLine("TURN " + std::to_string(x) + "," + std::to_string(y));
        ASSERT_FALSE(reply.starts_with("ERROR")) << reply;
        EXPECT_EQ(std::count(brain.Grid().begin(), brain.Grid().end(), Stone::Empty), before - 2);
    }
}

// The master plays the rule of INFO rule: black's two closed fours crossing on 7,7 win under
// free-style and are forbidden under renju.
TEST(MasterBrainTest, FollowsTheRuleOfInfoRule) {
    for (const char* rule : {"0", "4"}) {
        SCOPED_TRACE(rule);
        CBrain brain(AiLevel::Master, 20000, 1);
        ASSERT_EQ(brain.HandleLine("START 15"), "OK");
        EXPECT_EQ(brain.HandleLine(std::string("INFO rule ") + rule), "");
        // As many stones each, so the brain is black.
        for (const char* line : {"BOARD", "4,7,1", "5,7,1", "6,7,1", "7,4,1", "7,5,1", "7,6,1",
                                 "3,7,2", "7,3,2", "0,0,2", "0,2,2", "0,4,2", "0,6,2"})
            EXPECT_EQ(brain.HandleLine(line), "");
        const std::string reply = brain.HandleLine("DONE");
        if (std::string(rule) == "0")
            EXPECT_EQ(reply, "7,7");
        else
            EXPECT_NE(reply, "7,7");
        EXPECT_FALSE(reply.starts_with("ERROR")) << reply;
    }
}

}  // namespace
