// SPDX-License-Identifier: MIT
// Playing taken-back moves again, and setting a game up from its stones.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/board_fixture.h"

namespace {

using Trace = std::vector<std::string>;
const std::string Cue = "cue 0";  // the stone cue

// Undo in two-player mode takes back one stone at a time, newest first, and Redo returns them in
// reverse, so (7, 7) comes back before (8, 8).
TEST(BoardRedo, TwoPlayersRedoOneStoneAtATimeInTheOrderPlayedWithCuesAndPauses) {
    CBoardFixture f;
    f.Start(GameMode::TwoPlayers);
    f.board.PlayAt(7, 7);
    f.board.PlayAt(8, 8);
    f.board.PlayAt(9, 9);
    f.board.Undo();
    f.board.Undo();
    f.board.Undo();
    EXPECT_FALSE(f.board.HasMoves());
    // Taking the trace here drops the entries of the moves and undos, leaving the comparisons
    // below with what Redo alone adds.
    f.trace.Take();

    ASSERT_TRUE(f.board.CanRedo());
    EXPECT_TRUE(f.board.Redo());
    EXPECT_EQ(f.trace.Take(), (Trace{Cue, "wait 200", "stone 7,7 black"}));
    EXPECT_EQ(f.board.Turn(), TurnState::WhiteToMove);
    EXPECT_TRUE(f.board.Redo());
    // The order of cue and wait depends on the colour: black's cue sounds before the wait, white's
    // after it.
    EXPECT_EQ(f.trace.Take(), (Trace{"wait 200", Cue, "stone 8,8 white"}));
    EXPECT_TRUE(f.board.Redo());
    EXPECT_EQ(MoveRecordTexts(f.board),
              (std::vector<std::string>{"7,7 black", "8,8 white", "9,9 black"}));
    EXPECT_EQ(f.board.Steps(), 3);
    EXPECT_EQ(f.board.Turn(), TurnState::WhiteToMove);
    EXPECT_FALSE(f.board.CanRedo());
    f.trace.Take();
    // With nothing left to redo the call returns false and must stay silent too: no cue, wait or
    // drawing.
    EXPECT_FALSE(f.board.Redo());
    EXPECT_TRUE(f.trace.Take().empty());
}

// In a one-player game PlayAt places the human's stone and the fixture's answer, Undo takes both
// back, and a single Redo must restore both.
TEST(BoardRedo, OnePlayerRedoPlaysTheWholeExchangeWithoutAskingTheComputer) {
    CBoardFixture f;
    f.Start(GameMode::HumanFirst);
    f.board.PlayAt(7, 7);
    const std::vector<std::string> before = MoveRecordTexts(f.board);
    f.board.Undo();
    EXPECT_EQ(f.board.Steps(), 0);
    f.trace.Take();
    EXPECT_TRUE(f.board.Redo());
    const Trace trace = f.trace.Take();
    // Five entries are fixed. The sixth draws the computer's stone, whose point depends on its
    // choice, so it is checked through the move records saved before the undo.
    ASSERT_EQ(trace.size(), 6u);
    EXPECT_EQ(Trace(trace.begin(), trace.begin() + 5),
              (Trace{Cue, "wait 200", "stone 7,7 black", "wait 200", Cue}));
    EXPECT_EQ(MoveRecordTexts(f.board), before);
    EXPECT_EQ(f.board.Steps(), 2);
    EXPECT_EQ(f.board.Turn(), TurnState::BlackToMove);
}

TEST(BoardRedo, ANewStoneOrANewGameForgetsWhatCouldBeRedone) {
    CBoardFixture f;
    f.Start(GameMode::TwoPlayers);
    f.board.PlayAt(7, 7);
    f.board.PlayAt(8, 8);
    f.board.Undo();
    // Taking back (8, 8) gives the turn to white again. An accepted stone then drops the redo
    // list, since (8, 8) no longer follows from this position.
    f.board.PlayAt(3, 3);  // white, to move again, plays elsewhere
    EXPECT_EQ(f.board.At(3, 3), Stone::White);
    EXPECT_FALSE(f.board.CanRedo());
    EXPECT_FALSE(f.board.Redo());

    // This undo of (3, 3) fills the redo list again, so that the refused click and the new game
    // are both tried with something to lose.
    f.board.Undo();
    ASSERT_TRUE(f.board.CanRedo());
    f.board.PlayAt(7, 7);  // occupied by black: refused, and the redo list stays
    EXPECT_TRUE(f.board.CanRedo());
    f.board.NewGame();
    EXPECT_FALSE(f.board.CanRedo());
}

TEST(BoardRedo, ARedoneFiveEndsTheGameAgain) {
    CBoardFixture f;
    f.Start(GameMode::TwoPlayers);
    // Black fills row 0 and white row 5, four stones each, so black's next stone at (4, 0) makes
    // 0..4.
    for (int i = 0; i < 4; ++i) {
        f.board.PlayAt(i, 0);
        f.board.PlayAt(i, 5);
    }
    f.board.PlayAt(4, 0);
    ASSERT_EQ(f.board.Winner(), Stone::Black);
    f.board.Undo();
    EXPECT_EQ(f.board.Winner(), Stone::Empty);
    // Redo has to check for a five just as a played stone does. Restoring the stone alone would
    // leave the game open with a complete line on the board.
    EXPECT_TRUE(f.board.Redo());
    EXPECT_EQ(f.board.Winner(), Stone::Black);
    EXPECT_EQ(f.board.Turn(), TurnState::Over);
    EXPECT_FALSE(f.board.CanRedo());
}

// Stones alternate from black in array order. In computer-first mode the first is the opening
// stone, which counts as a step but gets no move record: three stones make three steps and two
// records.
TEST(BoardSetUp, StonesGoOnInTurnWithoutCuesAndTheOpeningStaysUnrecorded) {
    CBoardFixture f;
    f.Start(GameMode::ComputerFirst);
    const BoardPoint stones[] = {{7, 7}, {8, 8}, {6, 6}};
    EXPECT_TRUE(f.board.SetUpGame(stones, 3));
    const Trace trace = f.trace.Take();
    EXPECT_EQ(trace.front(), "background");
    EXPECT_EQ(std::count(trace.begin(), trace.end(), Cue), 0);
    EXPECT_EQ(f.board.Steps(), 3);
    EXPECT_EQ(MoveRecordTexts(f.board), (std::vector<std::string>{"8,8 white", "6,6 black"}));
    EXPECT_EQ(f.board.At(7, 7), Stone::Black);
    // Between exchanges a computer-first game rests at BlackToMove, although the human's next
    // stone is white.
    EXPECT_EQ(f.board.Turn(), TurnState::BlackToMove);
    EXPECT_EQ(f.board.Turn(), TurnState::BlackToMove);
}

TEST(BoardSetUp, AFiveInTheStonesEndsTheGameAndABadPointLeavesAnEmptyBoard) {
    CBoardFixture f;
    f.Start(GameMode::TwoPlayers);
    std::vector<BoardPoint> stones;
    // Black's fifth stone is the ninth placed and white's the tenth. Both rows end up complete,
    // yet black stays the winner and all ten stones are recorded.
    for (int i = 0; i < 5; ++i) {
        stones.push_back({i, 0});
        stones.push_back({i, 5});
    }
    EXPECT_TRUE(f.board.SetUpGame(stones.data(), static_cast<int>(stones.size())));
    EXPECT_EQ(f.board.Winner(), Stone::Black);
    EXPECT_EQ(f.board.Turn(), TurnState::Over);
    EXPECT_EQ(f.board.MoveCount(), 10);

    // The fault appears only at the third stone, after two valid ones. The whole set-up must fail,
    // so (1, 1) and (2, 2) may not stay behind.
    const BoardPoint twice[] = {{1, 1}, {2, 2}, {1, 1}};
    EXPECT_FALSE(f.board.SetUpGame(twice, 3));
    EXPECT_EQ(f.board.Steps(), 0);
    EXPECT_FALSE(f.board.HasMoves());
    EXPECT_EQ(f.board.At(1, 1), Stone::Empty);
    EXPECT_EQ(f.board.Winner(), Stone::Empty);
    // Column 15 is one past the last column of this board, and again the valid stone before it
    // must not remain.
    const BoardPoint off[] = {{1, 1}, {15, 2}};
    EXPECT_FALSE(f.board.SetUpGame(off, 2));
    EXPECT_EQ(f.board.At(1, 1), Stone::Empty);
}

}  // namespace
