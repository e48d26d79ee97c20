// SPDX-License-Identifier: MIT
// Turns in each game mode, refusals, the end of a game and taking moves back.
#include <gtest/gtest.h>

#include "tests/core/fake_services.h"

namespace {

using Trace = std::vector<std::string>;
const std::string Cue = "cue 0";  // the stone cue

std::vector<std::string> Records(const CBoard& board) {
    std::vector<std::string> out;
    for (int i = 0; i < board.m_moveCount; ++i) {
        const MoveRecord& r = board.m_moves[i];
        out.push_back(std::to_string(r.x) + "," + std::to_string(r.y) +
                      (r.colour ? " black" : " white"));
    }
    return out;
}

TEST(BoardTurns, HumanFirstExchangeInTheOrderThePlayerSeesAndHears) {
    CBoardFixture f;
    f.Start(ModeHumanFirst);
    f.board.PlayAt(7, 7);
    const Trace trace = f.trace.Take();
    ASSERT_EQ(trace.size(), 6u);
    EXPECT_EQ(Trace(trace.begin(), trace.begin() + 5),
              (Trace{Cue, "wait 200", "stone 7,7 black", "wait 200", Cue}));
    EXPECT_EQ(trace[5].substr(0, 6), "stone ");
    EXPECT_EQ(trace[5].substr(trace[5].size() - 5), "white");
    EXPECT_EQ(f.board.m_moveCount, 2);
    EXPECT_EQ(Records(f.board)[0], "7,7 black");
    EXPECT_EQ(f.board.m_steps, 2);
    EXPECT_EQ(f.board.m_turn, 0);
    EXPECT_STREQ(f.board.m_turnText, "该玩家下子了!");
}

TEST(BoardTurns, ComputerFirstHumanWaitsBeforeTheCueComputerAfter) {
    CBoardFixture f;
    f.Start(ModeComputerFirst);
    f.board.PlayAt(0, 0);
    const Trace trace = f.trace.Take();
    ASSERT_EQ(trace.size(), 6u);
    EXPECT_EQ(Trace(trace.begin(), trace.begin() + 5),
              (Trace{"wait 200", Cue, "stone 0,0 white", Cue, "wait 200"}));
    EXPECT_EQ(Records(f.board)[0], "0,0 white");
    EXPECT_EQ(f.board.m_steps, 3);
    EXPECT_STREQ(f.board.m_turnText, "该玩家下子了!");
}

TEST(BoardTurns, RefusedClicks) {
    struct Case {
        const char* what;
        int mode;
        BoardPoint click;
        Trace trace;
    };
    const Case cases[] = {
        {"human first, occupied", ModeHumanFirst, {7, 7}, {Cue, "wait 200"}},
        {"computer first, on the opening stone", ModeComputerFirst, {7, 7}, {"wait 200", Cue}},
        {"column 15", ModeHumanFirst, {15, 3}, {}},
        {"row 15", ModeTwoPlayers, {3, 15}, {}},
        {"negative", ModeHumanFirst, {-1, 0}, {}},
    };
    for (const Case& c : cases) {
        CBoardFixture f;
        f.Start(c.mode);
        if (c.mode == ModeHumanFirst) f.Put(ColourWhite, {{7, 7}});
        const auto grid = f.board.m_grid;
        const int steps = f.board.m_steps;
        f.board.PlayAt(c.click.x, c.click.y);
        EXPECT_EQ(f.trace.Take(), c.trace) << c.what;
        EXPECT_TRUE(f.board.m_grid == grid) << c.what;
        EXPECT_EQ(f.board.m_steps, steps) << c.what;
        EXPECT_EQ(f.board.m_moveCount, 0) << c.what;
        EXPECT_EQ(f.board.m_turn, 0) << c.what;
    }
}

TEST(BoardTurns, AnUnknownModeDoesNothing) {
    CBoardFixture f;
    f.Start(7);
    f.board.PlayAt(4, 4);
    EXPECT_TRUE(f.trace.Take().empty());
    EXPECT_EQ(f.board.m_steps, 0);
}

TEST(BoardTurns, TwoPlayersAlternateRefuseAndUndo) {
    CBoardFixture f;
    f.Start(ModeTwoPlayers);
    f.board.PlayAt(7, 7);
    EXPECT_EQ(f.board.m_turn, 1);
    f.board.PlayAt(8, 8);
    EXPECT_EQ(f.board.m_turn, 0);
    f.board.PlayAt(7, 7);
    EXPECT_EQ(f.board.m_turn, 0);
    EXPECT_EQ(Records(f.board), (std::vector<std::string>{"7,7 black", "8,8 white"}));
    f.trace.Take();

    f.board.Undo();
    EXPECT_EQ(f.trace.Take(), (Trace{"restore 8,8"}));
    EXPECT_EQ(f.board.m_turn, 1);
    EXPECT_EQ(f.board.m_grid[CellIndex(8, 8)], StoneEmpty);
    EXPECT_EQ(f.board.m_moves[1].used, 0);
    f.board.Undo();
    EXPECT_EQ(f.board.m_turn, 0);
    EXPECT_EQ(f.board.m_steps, 0);
    EXPECT_FALSE(f.board.HasMoves());
    f.board.Undo();
    EXPECT_TRUE(f.trace.Take() == (Trace{"restore 7,7"}));
}

TEST(BoardTurns, TwoPlayersFiveEndsTheGameAndUndoReopensIt) {
    CBoardFixture f;
    f.Start(ModeTwoPlayers);
    for (int i = 0; i < 4; ++i) {
        f.board.PlayAt(i, 0);
        f.board.PlayAt(i, 5);
    }
    f.board.PlayAt(4, 0);
    EXPECT_EQ(f.board.m_turn, -1);
    EXPECT_EQ(f.board.m_winner, StoneBlack);
    EXPECT_EQ(f.board.m_moveCount, 9);
    f.trace.Take();
    f.board.PlayAt(9, 9);
    EXPECT_TRUE(f.trace.Take().empty());

    f.board.Undo();
    EXPECT_EQ(f.board.m_turn, 0);
    EXPECT_EQ(f.board.m_winner, 0);
    const Trace trace = f.trace.Take();
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(trace[0], "restore 4,0");
    EXPECT_EQ(trace[1], "background 446x446");
    EXPECT_EQ(trace.back(), "stone 3,5 white");  // redrawn without marks
}

TEST(BoardTurns, HumanFiveGetsNoAnswerAndUndoTakesTwoButKeepsTheGameOver) {
    CBoardFixture f;
    f.Start(ModeHumanFirst);
    f.Put(ColourBlack, {{3, 7}, {4, 7}, {5, 7}, {6, 7}});
    f.Put(ColourWhite, {{3, 3}});
    f.board.PushMove(3, 3, ColourWhite);
    f.board.PlayAt(7, 7);
    EXPECT_EQ(f.trace.Take(), (Trace{Cue, "wait 200", "stone 7,7 black"}));
    EXPECT_EQ(f.board.m_turn, -1);
    EXPECT_EQ(f.board.m_winner, StoneBlack);
    EXPECT_EQ(Records(f.board).back(), "7,7 black");

    f.board.Undo();
    EXPECT_EQ(f.board.m_winner, 0);
    EXPECT_EQ(f.board.m_turn, -1);
    EXPECT_EQ(f.board.m_moveCount, 0);
    EXPECT_EQ(f.board.m_grid[CellIndex(3, 3)], StoneEmpty);
    const Trace trace = f.trace.Take();
    EXPECT_EQ(Trace(trace.begin(), trace.begin() + 3),
              (Trace{"restore 7,7", "restore 3,3", "background 446x446"}));
    f.board.PlayAt(8, 8);
    EXPECT_TRUE(f.trace.Take().empty());
}

TEST(BoardTurns, ComputerFiveRecordsBothStones) {
    CBoardFixture f;
    f.Start(ModeHumanFirst);
    f.Put(ColourWhite, {{3, 2}, {4, 2}, {5, 2}, {6, 2}});
    f.board.PlayAt(0, 14);
    EXPECT_EQ(f.board.m_turn, -1);
    EXPECT_EQ(f.board.m_winner, StoneWhite);
    ASSERT_EQ(f.board.m_moveCount, 2);
    EXPECT_EQ(Records(f.board)[0], "0,14 black");
    EXPECT_EQ(f.board.m_moves[1].colour, ColourWhite);
}

TEST(BoardTurns, ComputerFirstUndoNeverTakesTheOpeningStone) {
    CBoardFixture f;
    f.Start(ModeComputerFirst);
    f.board.Undo();
    EXPECT_TRUE(f.trace.Take().empty());
    EXPECT_EQ(f.board.m_steps, 1);
    f.board.PlayAt(0, 0);
    f.board.Undo();
    EXPECT_EQ(f.board.m_steps, 1);
    EXPECT_EQ(f.board.m_grid[CellIndex(7, 7)], StoneBlack);
    EXPECT_FALSE(f.board.HasMoves());
}

TEST(BoardTurns, WithOneRecordLeftUndoTakesJustThatOne) {
    CBoardFixture f;
    f.Start(ModeHumanFirst);
    // A game that ended with the human's stone: black, white, black.
    f.Put(ColourBlack, {{1, 1}, {2, 2}});
    f.Put(ColourWhite, {{9, 9}});
    f.board.PushMove(1, 1, ColourBlack);
    f.board.PushMove(9, 9, ColourWhite);
    f.board.PushMove(2, 2, ColourBlack);
    f.board.m_steps = 3;
    f.board.Undo();
    EXPECT_EQ(Records(f.board), (std::vector<std::string>{"1,1 black"}));
    f.trace.Take();
    f.board.Undo();
    EXPECT_EQ(f.trace.Take(), (Trace{"restore 1,1"}));
    EXPECT_EQ(f.board.m_moveCount, 0);
    EXPECT_EQ(f.board.m_steps, 0);
    EXPECT_EQ(f.board.m_grid[CellIndex(1, 1)], StoneEmpty);
}

}  // namespace
