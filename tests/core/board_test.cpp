// SPDX-License-Identifier: MIT
// Board state and move list: new games, placing, turn texts, the cell index and drawing steps.
#include <gtest/gtest.h>

#include "tests/core/fake_services.h"

namespace {

using Trace = std::vector<std::string>;
const std::string Cue = "cue 0";  // the stone cue

TEST(BoardNewGame, ComputerFirstOpensOnTheCentreUnrecorded) {
    CBoardFixture f;
    f.Attach();
    f.board.m_mode = ModeComputerFirst;
    f.board.NewGame();
    EXPECT_EQ(f.trace.Take(), (Trace{"background 446x446", Cue, "wait 200", "stone 7,7 black"}));
    EXPECT_EQ(f.board.m_grid[CellIndex(7, 7)], StoneBlack);
    EXPECT_EQ(f.board.m_steps, 1);
    EXPECT_EQ(f.board.m_moveCount, 0);
    EXPECT_FALSE(f.board.HasMoves());
    EXPECT_STREQ(f.board.m_turnText, "该玩家下子了!");
}

TEST(BoardNewGame, HumanFirstClearsEverythingButKeepsTheTurnText) {
    CBoardFixture f;
    f.Start(ModeTwoPlayers);
    f.board.PlayAt(3, 3);
    f.board.PlayAt(4, 4);
    f.board.m_mode = ModeHumanFirst;
    f.board.NewGame();
    EXPECT_EQ(f.trace.Take().back(), "background 446x446");
    for (std::uint8_t cell : f.board.m_grid) EXPECT_EQ(cell, StoneEmpty);
    EXPECT_EQ(f.board.m_steps, 0);
    EXPECT_EQ(f.board.m_moveCount, 0);
    EXPECT_EQ(f.board.m_turn, 0);
    for (const MoveRecord& r : f.board.m_moves) EXPECT_EQ(r.used, 0);
    EXPECT_STREQ(f.board.m_turnText, "该黑子下子了!");
}

TEST(BoardNewGame, BeforeSurfacesOnlyResetsTheStepCount) {
    CBoardFixture f;
    f.board.m_mode = ModeComputerFirst;
    f.board.m_steps = 9;
    f.board.NewGame();
    EXPECT_EQ(f.board.m_steps, 0);
    EXPECT_EQ(f.board.m_grid[CellIndex(7, 7)], StoneEmpty);
    EXPECT_TRUE(f.trace.Take().empty());
    EXPECT_TRUE(f.target.blits.empty());
}

TEST(BoardPlace, WhiteWaitsThenCuesAndBlackCuesThenWaits) {
    CBoardFixture f;
    f.Start(ModeTwoPlayers);
    EXPECT_TRUE(f.board.PlaceWhite(3, 4));
    EXPECT_EQ(f.trace.Take(), (Trace{"wait 200", Cue, "stone 3,4 white"}));
    EXPECT_TRUE(f.board.PlaceBlack(4, 3));
    EXPECT_EQ(f.trace.Take(), (Trace{Cue, "wait 200", "stone 4,3 black"}));
}

TEST(BoardPlace, OccupiedOrNotReadyIsRefusedAfterTheCueAndTheWait) {
    CBoardFixture f;
    EXPECT_FALSE(f.board.PlaceBlack(2, 2));  // not ready yet
    EXPECT_EQ(f.trace.Take(), (Trace{Cue, "wait 200"}));
    f.Start(ModeHumanFirst);
    ASSERT_TRUE(f.board.PlaceWhite(5, 5));
    f.trace.Take();
    const char* text = f.board.m_turnText;
    EXPECT_FALSE(f.board.PlaceBlack(5, 5));
    EXPECT_EQ(f.trace.Take(), (Trace{Cue, "wait 200"}));
    EXPECT_EQ(f.board.m_grid[CellIndex(5, 5)], StoneWhite);
    EXPECT_EQ(f.board.m_steps, 1);
    EXPECT_EQ(f.board.m_turnText, text);
}

TEST(BoardPlace, CellIndexIsColumnTimesFifteenPlusRow) {
    CBoardFixture f;
    f.Start(ModeTwoPlayers);
    f.board.PlaceBlack(3, 0);
    f.board.PlaceBlack(0, 3);
    EXPECT_EQ(f.board.m_grid[45], StoneBlack);
    EXPECT_EQ(f.board.m_grid[3], StoneBlack);
    int stones = 0;
    for (std::uint8_t cell : f.board.m_grid) stones += cell != StoneEmpty;
    EXPECT_EQ(stones, 2);
}

struct TurnTextCase {
    int mode;
    const char* afterWhite;
    const char* afterBlack;
};

TEST(BoardPlace, TurnTextByModeAndColour) {
    const TurnTextCase cases[] = {
        {ModeHumanFirst, "该玩家下子了!", "该电脑下子了!"},
        {ModeComputerFirst, "该电脑下子了!", "该玩家下子了!"},
        {ModeTwoPlayers, "该黑子下子了!", "该白子下子了!"},
        {3, "earlier", "earlier"},
    };
    for (const TurnTextCase& c : cases) {
        CBoardFixture f;
        f.Start(ModeHumanFirst);
        f.board.m_mode = c.mode;
        f.board.m_turnText = "earlier";
        f.board.PlaceWhite(1, 1);
        EXPECT_STREQ(f.board.m_turnText, c.afterWhite) << "mode " << c.mode;
        f.board.PlaceBlack(2, 2);
        EXPECT_STREQ(f.board.m_turnText, c.afterBlack) << "mode " << c.mode;
    }
}

TEST(BoardPlace, AFullBoardRefusesEveryStone) {
    CBoardFixture f;
    f.Start(ModeTwoPlayers);
    for (int x = 0; x < BoardSize; ++x)
        for (int y = 0; y < BoardSize; ++y) ASSERT_TRUE(f.board.PlaceBlack(x, y));
    EXPECT_EQ(f.board.m_steps, PointCount);
    for (int x = 0; x < BoardSize; ++x)
        for (int y = 0; y < BoardSize; ++y) EXPECT_FALSE(f.board.PlaceWhite(x, y));
}

TEST(BoardDraw, StoneSquaresAtPitch29FromMargin7) {
    CBoardFixture f;
    f.Start(ModeTwoPlayers);
    f.target.blits.clear();
    f.board.DrawStone(0, 0, ColourBlack);
    f.board.DrawStone(14, 14, ColourWhite);
    f.board.DrawStone(15, 3, ColourWhite);
    EXPECT_EQ(f.target.blits,
              (Trace{"MERGEPAINT mask 0,0 -> 7,7 28x28", "SRCAND black 0,0 -> 7,7 28x28",
                     "MERGEPAINT mask 0,0 -> 413,413 28x28", "SRCAND white 0,0 -> 413,413 28x28"}));
}

struct WinLineCase {
    BoardPoint start, end;
    Trace marks;
};

TEST(BoardDraw, RedrawPaintsStonesInScanOrderThenFiveMarks) {
    const WinLineCase cases[] = {
        {{3, 7}, {8, 7}, {"mark 3,7", "mark 4,7", "mark 5,7", "mark 6,7", "mark 7,7"}},
        {{2, 9}, {7, 4}, {"mark 2,9", "mark 3,8", "mark 4,7", "mark 5,6", "mark 6,5"}},
        {{0, 10}, {5, 10}, {"mark 0,10", "mark 1,10", "mark 2,10", "mark 3,10", "mark 4,10"}},
    };
    for (const WinLineCase& c : cases) {
        CBoardFixture f;
        f.Start(ModeTwoPlayers);
        f.Put(ColourWhite, {{9, 1}});
        f.Put(ColourBlack, {{1, 9}});
        f.board.m_winner = StoneBlack;
        f.board.m_winStartX = c.start.x;
        f.board.m_winStartY = c.start.y;
        f.board.m_winEndX = c.end.x;
        f.board.m_winEndY = c.end.y;
        f.board.Redraw();
        Trace expected{"background 446x446", "stone 1,9 black", "stone 9,1 white"};
        expected.insert(expected.end(), c.marks.begin(), c.marks.end());
        EXPECT_EQ(f.trace.Take(), expected);
    }
    CBoardFixture f;
    f.Start(ModeTwoPlayers);
    f.target.blits.clear();
    f.board.m_winner = StoneBlack;
    f.board.m_winStartX = 2, f.board.m_winStartY = 9, f.board.m_winEndX = 7, f.board.m_winEndY = 4;
    f.board.Redraw();
    EXPECT_EQ(f.target.blits.back(), "SRCAND mark 0,0 -> 181,152 28x28");
}

TEST(BoardDraw, NothingIsDrawnBeforeTheSurfacesArrive) {
    CBoardFixture f;
    f.board.m_grid[0] = StoneBlack;
    f.board.m_winner = StoneBlack;
    f.board.Redraw();
    f.board.DrawStone(1, 1, ColourBlack);
    f.board.NewGame();
    EXPECT_TRUE(f.target.blits.empty());
}

}  // namespace
