// SPDX-License-Identifier: MIT
// Board state, move list, placing and the order of what the player sees and hears.
#include <gtest/gtest.h>

#include "tests/core/fake_services.h"

using Trace = std::vector<std::string>;

TEST(BoardExchange, HumanFirstOrderOfCuesWaitsAndStones) {
    CBoardFixture f;
    f.Start(ModeHumanFirst);
    f.board.PlayAt(7, 7);
    const Trace trace = f.trace.Take();
    ASSERT_EQ(trace.size(), 6u);
    EXPECT_EQ(trace[0], "cue dat\\downzi.wav");
    EXPECT_EQ(trace[1], "wait 200");
    EXPECT_EQ(trace[2], "stone 7,7 black");
    EXPECT_EQ(trace[3], "wait 200");
    EXPECT_EQ(trace[4], "cue dat\\downzi.wav");
    EXPECT_EQ(trace[5].rfind("stone ", 0), 0u);
    EXPECT_EQ(f.board.m_moveCount, 2);
    EXPECT_EQ(f.board.m_steps, 2);
    EXPECT_STREQ(f.board.m_turnText, "该玩家下子了!");
}
