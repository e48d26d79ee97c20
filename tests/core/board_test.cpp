// SPDX-License-Identifier: MIT
// Board state and move list: new games, placing through the pause, the cell index and drawing.
#include <gtest/gtest.h>

#include "tests/support/board_fixture.h"

namespace {

using Trace = std::vector<std::string>;
const std::string Cue = "cue 0";  // the stone cue

// Without a listener answer or a PlayAt call, NewGame itself puts down the first stone, and it
// goes through the same cue and pause as a played one. The stone counts in Steps but not in
// MoveCount, so the two counters differ by one from here on.
TEST(BoardNewGame, ComputerFirstOpensOnTheCentreUnrecorded) {
    CBoardFixture f;
    f.Attach();
    f.board.SetMode(GameMode::ComputerFirst);
    f.board.NewGame();
    EXPECT_EQ(f.trace.Take(), (Trace{"background", Cue, "wait 200", "stone 7,7 black"}));
    EXPECT_EQ(f.board.At(7, 7), Stone::Black);
    EXPECT_EQ(f.board.Steps(), 1);
    EXPECT_EQ(f.board.MoveCount(), 0);
    EXPECT_FALSE(f.board.HasMoves());
    EXPECT_EQ(f.board.Turn(), TurnState::BlackToMove);
    EXPECT_EQ(f.listener.turnsEnded, 1);
    EXPECT_EQ(f.listener.answersWanted, 0);
}

TEST(BoardNewGame, HumanFirstClearsEverything) {
    CBoardFixture f;
    f.Start(GameMode::TwoPlayers);
    f.board.PlayAt(3, 3);
    f.board.PlayAt(4, 4);
    f.board.SetMode(GameMode::HumanFirst);
    f.board.NewGame();
    // Only the last entry is compared, because the two stones played before NewGame left their own
    // entries in the same trace.
    EXPECT_EQ(f.trace.Take().back(), "background");
    for (Stone cell : f.board.Grid()) EXPECT_EQ(cell, Stone::Empty);
    EXPECT_EQ(f.board.Steps(), 0);
    EXPECT_EQ(f.board.MoveCount(), 0);
    EXPECT_EQ(f.board.Turn(), TurnState::BlackToMove);
    // The move list can still be walked when it holds no moves; a cleared record is told by its
    // used field being 0.
    for (const MoveRecord& r : f.board.Moves()) EXPECT_EQ(r.used, 0);
}

// Attach is left out here, so even a mode that would open on the centre places nothing and sounds
// no cue.
TEST(BoardNewGame, BeforeTheCanvasOnlyResetsTheStepCount) {
    CBoardFixture f;
    f.board.SetMode(GameMode::ComputerFirst);
    f.board.NewGame();
    EXPECT_EQ(f.board.Steps(), 0);
    EXPECT_EQ(f.board.At(7, 7), Stone::Empty);
    EXPECT_TRUE(f.trace.Take().empty());
    EXPECT_EQ(f.canvas.told, 0);
}

TEST(BoardPlace, WhiteWaitsThenCuesAndBlackCuesThenWaits) {
    CBoardFixture f;
    // Start leaves the trace empty: the first Take below shows the stone's entries and no
    // background.
    f.Start(GameMode::TwoPlayers);
    EXPECT_TRUE(f.board.PlayAt(4, 3));
    EXPECT_EQ(f.trace.Take(), (Trace{Cue, "wait 200", "stone 4,3 black"}));
    EXPECT_TRUE(f.board.PlayAt(3, 4));
    EXPECT_EQ(f.trace.Take(), (Trace{"wait 200", Cue, "stone 3,4 white"}));
    EXPECT_EQ(f.listener.stones, 2);
    EXPECT_EQ(f.listener.turnsEnded, 2);
}

// PlayAt returning true means that the attempt was taken up, not that a stone landed. Whether one
// did has to be read from the cell, Steps or the listener's stone count.
TEST(BoardPlace, OccupiedOrNotReadyIsRefusedAfterTheCueAndTheWait) {
    CBoardFixture f;
    f.board.SetMode(GameMode::TwoPlayers);
    EXPECT_TRUE(f.board.PlayAt(2, 2));  // not ready yet
    EXPECT_EQ(f.trace.Take(), (Trace{Cue, "wait 200"}));
    EXPECT_EQ(f.board.At(2, 2), Stone::Empty);
    f.Start(GameMode::TwoPlayers);
    ASSERT_TRUE(f.board.PlayAt(5, 5));
    f.trace.Take();
    // Put fills the cell without counting a step or changing the turn, so white is still to move
    // and the refused attempt shows white's order, wait before cue.
    f.Put(Colour::White, {{6, 6}});
    EXPECT_TRUE(f.board.PlayAt(6, 6));
    EXPECT_EQ(f.trace.Take(), (Trace{"wait 200", Cue}));
    EXPECT_EQ(f.board.At(6, 6), Stone::White);
    EXPECT_EQ(f.board.Steps(), 1);
    // A refused stone ends its turn, and the same side is still to move.
    EXPECT_EQ(f.board.Turn(), TurnState::WhiteToMove);
    EXPECT_EQ(f.listener.stones, 1);
    EXPECT_EQ(f.listener.turnsEnded, 2);
}

// The two points mirror each other: 3,0 gives 3 * 15 + 0 = 45 and 0,3 gives 0 * 15 + 3 = 3. With
// row and column swapped in the index, the two colours would change places and both checks would
// fail.
TEST(BoardPlace, CellIndexIsColumnTimesFifteenPlusRow) {
    CBoardFixture f;
    f.Start(GameMode::TwoPlayers);
    f.board.PlayAt(3, 0);
    f.board.PlayAt(0, 3);
    EXPECT_EQ(f.board.Grid()[45], Stone::Black);
    EXPECT_EQ(f.board.Grid()[3], Stone::White);
    int stones = 0;
    for (Stone cell : f.board.Grid()) stones += cell != Stone::Empty;
    EXPECT_EQ(stones, 2);
}

// The mode is stored as given, and PlayAt then returns false before any cue or wait. An occupied
// cell differs: there the call returns true and ends the turn.
TEST(BoardPlace, AStoredModeOutOfRangeTakesNoStone) {
    CBoardFixture f;
    f.Start(static_cast<GameMode>(3));
    EXPECT_EQ(f.board.Mode(), static_cast<GameMode>(3));
    EXPECT_FALSE(f.board.PlayAt(1, 1));
    EXPECT_TRUE(f.trace.Take().empty());
    EXPECT_EQ(f.listener.turnsEnded, 0);
}

TEST(BoardPlace, AFullBoardRefusesEveryStone) {
    CBoardFixture f;
    f.Start(GameMode::TwoPlayers);
    std::vector<BoardPoint> all;
    for (int x = 0; x < BoardSize; ++x)
        for (int y = 0; y < BoardSize; ++y) all.push_back({x, y});
    ASSERT_TRUE(f.board.SetUpGame(all.data(), PointCount));
    EXPECT_EQ(f.board.Steps(), PointCount);
    f.board.SetTurn(TurnState::BlackToMove);
    // Reset so that only a stone landing in the loop below could count. turnsEnded is not reset,
    // so its exact total also shows that the setup ended no turn.
    f.listener.stones = 0;
    for (int x = 0; x < BoardSize; ++x)
        for (int y = 0; y < BoardSize; ++y) EXPECT_TRUE(f.board.PlayAt(x, y));
    EXPECT_EQ(f.board.Steps(), PointCount);
    EXPECT_EQ(f.listener.stones, 0);
    EXPECT_EQ(f.listener.turnsEnded, PointCount);
}

// The pause is the wait service's: until it ends the stone is not down, no command starts
// another, and the stone can be put down at once or dropped.
TEST(BoardPlace, AStoneInItsPauseCanBeFinishedOrCancelled) {
    CBoardFixture f;
    f.Start(GameMode::HumanFirst);
    // Holding keeps the wait open until End is called; in the other tests the stone is already
    // down when PlayAt returns.
    f.wait.hold = true;
    ASSERT_TRUE(f.board.PlayAt(7, 7));
    EXPECT_EQ(f.trace.Take(), (Trace{Cue, "wait 200"}));
    EXPECT_TRUE(f.board.Placing());
    EXPECT_EQ(f.board.At(7, 7), Stone::Empty);
    EXPECT_FALSE(f.board.PlayAt(8, 8));
    EXPECT_FALSE(f.board.Redo());
    // With the listener's own answer switched off, white's reply is left to the PlayAnswerAt call
    // below.
    f.listener.answers = false;
    f.wait.End();
    EXPECT_EQ(f.trace.Take(), (Trace{"stone 7,7 black"}));
    EXPECT_EQ(f.listener.answersWanted, 1);
    EXPECT_FALSE(f.board.Placing());

    // White's cue follows its wait, so finishing early cancels the wait and still sounds the cue
    // before the stone. The turn ends only with this answer: black's stone asked for one instead
    // of ending it.
    ASSERT_TRUE(f.board.PlayAnswerAt({8, 8}));
    f.board.FinishPlacing();
    EXPECT_EQ(f.trace.Take(), (Trace{"wait 200", "cancel", Cue, "stone 8,8 white"}));
    EXPECT_EQ(f.listener.turnsEnded, 1);

    // Black's cue comes before its wait, so it has already sounded when the stone is dropped. The
    // move count stays at the two stones put down earlier.
    ASSERT_TRUE(f.board.PlayAt(9, 9));
    f.board.CancelPlacing();
    EXPECT_EQ(f.trace.Take(), (Trace{Cue, "wait 200", "cancel"}));
    EXPECT_FALSE(f.board.Placing());
    EXPECT_EQ(f.board.At(9, 9), Stone::Empty);
    EXPECT_EQ(f.board.MoveCount(), 2);
    EXPECT_EQ(f.listener.turnsEnded, 1);
}

// The end point lies one step past the fifth stone: a five from 3,7 to 8,7 covers columns 3 to 7.
// The stones list names everything on the board, including the two stones outside the five.
struct WinLineCase {
    BoardPoint start, end;
    Trace stones, marks;
};

// A five of white stones from start to end, found by the five test as a game would find it.
void PutWhiteFive(CBoardFixture& f, BoardPoint start, BoardPoint end) {
    // Dividing by 5 gives a unit step because end is exclusive. From 2,9 to 7,4 the step is 1 and
    // -1, and the fifth stone lands on 6,5.
    const int dx = (end.x - start.x) / 5, dy = (end.y - start.y) / 5;
    for (int i = 0; i < 5; ++i) f.Put(Colour::White, {{start.x + i * dx, start.y + i * dy}});
    // CheckFive has to run first, since it sets the line that WinLine returns and Redraw marks.
    ASSERT_TRUE(f.board.CheckFive(Colour::White, start.x, start.y));
    ASSERT_EQ(f.board.WinLine(), (FiveLine{start, end}));
}

TEST(BoardDraw, RedrawTellsStonesInScanOrderThenFiveMarks) {
    // Stones come column by column, and by row within a column: in the last case 1,9 comes before
    // 1,10. Marks follow the line from its start instead, so the second case goes up the diagonal
    // from 2,9 to 6,5.
    const WinLineCase cases[] = {
        {{3, 7},
         {8, 7},
         {"stone 1,9 black", "stone 3,7 white", "stone 4,7 white", "stone 5,7 white",
          "stone 6,7 white", "stone 7,7 white", "stone 9,1 white"},
         {"mark 3,7", "mark 4,7", "mark 5,7", "mark 6,7", "mark 7,7"}},
        {{2, 9},
         {7, 4},
         {"stone 1,9 black", "stone 2,9 white", "stone 3,8 white", "stone 4,7 white",
          "stone 5,6 white", "stone 6,5 white", "stone 9,1 white"},
         {"mark 2,9", "mark 3,8", "mark 4,7", "mark 5,6", "mark 6,5"}},
        {{0, 10},
         {5, 10},
         {"stone 0,10 white", "stone 1,9 black", "stone 1,10 white", "stone 2,10 white",
          "stone 3,10 white", "stone 4,10 white", "stone 9,1 white"},
         {"mark 0,10", "mark 1,10", "mark 2,10", "mark 3,10", "mark 4,10"}},
    };
    for (const WinLineCase& c : cases) {
        CBoardFixture f;
        f.Start(GameMode::TwoPlayers);
        // These two stones tell the scan order apart from others: 9,1 is put first but drawn last,
        // and a row-by-row scan would draw it before 1,9.
        f.Put(Colour::White, {{9, 1}});
        f.Put(Colour::Black, {{1, 9}});
        PutWhiteFive(f, c.start, c.end);
        f.board.Redraw();
        Trace expected{"background"};
        expected.insert(expected.end(), c.stones.begin(), c.stones.end());
        expected.insert(expected.end(), c.marks.begin(), c.marks.end());
        EXPECT_EQ(f.trace.Take(), expected);
    }
}

TEST(BoardDraw, NothingIsDrawnBeforeTheCanvasArrives) {
    CBoardFixture f;
    // A found five gives Redraw both stones and marks to draw, so the zero count comes from the
    // absent canvas and not from an empty board.
    f.Put(Colour::Black, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}});
    ASSERT_TRUE(f.board.CheckFive(Colour::Black, 0, 0));
    f.board.Redraw();
    f.board.NewGame();
    EXPECT_EQ(f.canvas.told, 0);
}

}  // namespace
