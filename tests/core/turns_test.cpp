// SPDX-License-Identifier: MIT
// Turns in each game mode, refusals, the end of a game and taking moves back.
#include <gtest/gtest.h>

#include "tests/support/board_fixture.h"

namespace {

using Trace = std::vector<std::string>;
const std::string Cue = "cue 0";  // the stone cue

// One PlayAt call runs the whole exchange. Black's stone is heard before the wait and white's
// after it, which puts two waits in a row between the two stones' cues save for the drawing of the
// first.
TEST(BoardTurns, HumanFirstExchangeInTheOrderThePlayerSeesAndHears) {
    CBoardFixture f;
    f.Start(GameMode::HumanFirst);
    f.board.PlayAt(7, 7);
    const Trace trace = f.trace.Take();
    // Start leaves no entries of its own in the trace, so these six belong to the exchange. The
    // assertion also guards the indexing below.
    ASSERT_EQ(trace.size(), 6u);
    EXPECT_EQ(Trace(trace.begin(), trace.begin() + 5),
              (Trace{Cue, "wait 200", "stone 7,7 black", "wait 200", Cue}));
    // The computer picks its own point, so only the kind of entry and the colour are fixed.
    EXPECT_EQ(trace[5].substr(0, 6), "stone ");
    EXPECT_EQ(trace[5].substr(trace[5].size() - 5), "white");
    EXPECT_EQ(f.board.MoveCount(), 2);
    EXPECT_EQ(MoveRecordTexts(f.board)[0], "7,7 black");
    EXPECT_EQ(f.board.Steps(), 2);
    EXPECT_EQ(f.board.Turn(), TurnState::BlackToMove);
    // A turn ends once per exchange, not once per stone.
    EXPECT_EQ(f.listener.turnsEnded, 1);
}

TEST(BoardTurns, ComputerFirstHumanWaitsBeforeTheCueComputerAfter) {
    CBoardFixture f;
    f.Start(GameMode::ComputerFirst);
    f.board.PlayAt(0, 0);
    const Trace trace = f.trace.Take();
    ASSERT_EQ(trace.size(), 6u);
    // Cue and wait follow the colour, not who plays: the human is white here and waits first, and
    // the computer's black stone sounds first.
    EXPECT_EQ(Trace(trace.begin(), trace.begin() + 5),
              (Trace{"wait 200", Cue, "stone 0,0 white", Cue, "wait 200"}));
    EXPECT_EQ(MoveRecordTexts(f.board)[0], "0,0 white");
    // The opening stone counts as a step, which makes three, but it has no record, so record 0 is
    // the human's stone.
    EXPECT_EQ(f.board.Steps(), 3);
    EXPECT_EQ(f.listener.turnsEnded, 1);
}

TEST(BoardTurns, RefusedClicks) {
    struct Case {
        const char* what;
        GameMode mode;
        BoardPoint click;
        Trace trace;
    };
    // An occupied point is refused only after the cue and the wait, in the order of the human's
    // colour, and no stone entry follows. A point off the board is refused at once, with an empty
    // trace.
    const Case cases[] = {
        {"human first, occupied", GameMode::HumanFirst, {7, 7}, {Cue, "wait 200"}},
        {"computer first, on the opening stone",
         GameMode::ComputerFirst,
         {7, 7},
         {"wait 200", Cue}},
        {"column 15", GameMode::HumanFirst, {15, 3}, {}},
        {"row 15", GameMode::TwoPlayers, {3, 15}, {}},
        {"negative", GameMode::HumanFirst, {-1, 0}, {}},
    };
    for (const Case& c : cases) {
        CBoardFixture f;
        f.Start(c.mode);
        // A human-first board starts empty and needs a stone to click on. A computer-first one
        // already has its opening stone at (7, 7).
        if (c.mode == GameMode::HumanFirst) f.Put(Colour::White, {{7, 7}});
        const auto grid = f.board.Grid();
        const int steps = f.board.Steps();
        f.board.PlayAt(c.click.x, c.click.y);
        EXPECT_EQ(f.trace.Take(), c.trace) << c.what;
        EXPECT_TRUE(f.board.Grid() == grid) << c.what;
        EXPECT_EQ(f.board.Steps(), steps) << c.what;
        // Zero holds even with a stone on the board, because neither the fixture's Put nor the
        // opening stone makes a record.
        EXPECT_EQ(f.board.MoveCount(), 0) << c.what;
        EXPECT_EQ(f.board.Turn(), TurnState::BlackToMove) << c.what;
    }
}

TEST(BoardTurns, AnUnknownModeDoesNothing) {
    CBoardFixture f;
    // 7 matches none of the modes, so both the start and the click must fall through without
    // drawing, cueing or counting a step.
    f.Start(static_cast<GameMode>(7));
    f.board.PlayAt(4, 4);
    EXPECT_TRUE(f.trace.Take().empty());
    EXPECT_EQ(f.board.Steps(), 0);
}

TEST(BoardTurns, TwoPlayersAlternateRefuseAndUndo) {
    CBoardFixture f;
    f.Start(GameMode::TwoPlayers);
    f.board.PlayAt(7, 7);
    EXPECT_EQ(f.board.Turn(), TurnState::WhiteToMove);
    f.board.PlayAt(8, 8);
    EXPECT_EQ(f.board.Turn(), TurnState::BlackToMove);
    // Black clicks the taken point. The refusal must not pass the turn, or black would lose a
    // move.
    f.board.PlayAt(7, 7);
    EXPECT_EQ(f.board.Turn(), TurnState::BlackToMove);
    EXPECT_EQ(MoveRecordTexts(f.board), (std::vector<std::string>{"7,7 black", "8,8 white"}));
    f.trace.Take();

    f.board.Undo();
    EXPECT_EQ(f.trace.Take(), (Trace{"restore 8,8"}));
    EXPECT_EQ(f.board.Turn(), TurnState::WhiteToMove);
    EXPECT_EQ(f.board.At(8, 8), Stone::Empty);
    // The slot of a move taken back can still be read. Its `used` mark is what shows that it is
    // free.
    EXPECT_EQ(f.board.Moves()[1].used, 0);
    f.board.Undo();
    EXPECT_EQ(f.board.Turn(), TurnState::BlackToMove);
    EXPECT_EQ(f.board.Steps(), 0);
    EXPECT_FALSE(f.board.HasMoves());
    // With no records left this undo does nothing, so the trace still holds only the restore of
    // (7, 7) from the call before.
    f.board.Undo();
    EXPECT_TRUE(f.trace.Take() == (Trace{"restore 7,7"}));
}

TEST(BoardTurns, TwoPlayersFiveEndsTheGameAndUndoReopensIt) {
    CBoardFixture f;
    f.Start(GameMode::TwoPlayers);
    // Four stones each, black on row 0 and white on row 5, leave black one short of 0..4 and on
    // move.
    for (int i = 0; i < 4; ++i) {
        f.board.PlayAt(i, 0);
        f.board.PlayAt(i, 5);
    }
    f.board.PlayAt(4, 0);
    EXPECT_EQ(f.board.Turn(), TurnState::Over);
    EXPECT_EQ(f.board.Winner(), Stone::Black);
    EXPECT_EQ(f.board.MoveCount(), 9);
    f.trace.Take();
    f.board.PlayAt(9, 9);
    // After the end a click is dropped before the cue, even on an empty point.
    EXPECT_TRUE(f.trace.Take().empty());

    f.board.Undo();
    // The turn goes back to black, who played the stone taken away. Two-player games reopen this
    // way; one-player games do not.
    EXPECT_EQ(f.board.Turn(), TurnState::BlackToMove);
    EXPECT_EQ(f.board.Winner(), Stone::Empty);
    const Trace trace = f.trace.Take();
    // A normal undo restores one point. Undoing a win repaints the whole board from the background
    // up, so there are more entries, and the assertion guards the first two.
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(trace[0], "restore 4,0");
    EXPECT_EQ(trace[1], "background");
    EXPECT_EQ(trace.back(), "stone 3,5 white");  // redrawn without marks
}

TEST(BoardTurns, HumanFiveGetsNoAnswerAndUndoTakesTwoButKeepsTheGameOver) {
    CBoardFixture f;
    f.Start(GameMode::HumanFirst);
    f.Put(Colour::Black, {{3, 7}, {4, 7}, {5, 7}, {6, 7}});
    f.Put(Colour::White, {{3, 3}});
    // Put leaves no record, so the white stone is recorded by hand. That gives Undo the pair of
    // moves it takes back in a one-player game.
    f.board.PushMove(3, 3, Colour::White);
    f.board.PlayAt(7, 7);
    // Black's five 3..7 ends the exchange halfway, so no wait, cue or stone for white follows.
    EXPECT_EQ(f.trace.Take(), (Trace{Cue, "wait 200", "stone 7,7 black"}));
    EXPECT_EQ(f.board.Turn(), TurnState::Over);
    EXPECT_EQ(f.board.Winner(), Stone::Black);
    EXPECT_EQ(MoveRecordTexts(f.board).back(), "7,7 black");

    f.board.Undo();
    EXPECT_EQ(f.board.Winner(), Stone::Empty);
    // The winner is cleared while the state stays Over, which is why the click on (8, 8) below is
    // ignored.
    EXPECT_EQ(f.board.Turn(), TurnState::Over);
    EXPECT_EQ(f.board.MoveCount(), 0);
    EXPECT_EQ(f.board.At(3, 3), Stone::Empty);
    const Trace trace = f.trace.Take();
    // The newest stone is restored first, then the one before it, and only then is the board
    // repainted.
    EXPECT_EQ(Trace(trace.begin(), trace.begin() + 3),
              (Trace{"restore 7,7", "restore 3,3", "background"}));
    f.board.PlayAt(8, 8);
    EXPECT_TRUE(f.trace.Take().empty());
}

TEST(BoardTurns, ComputerFiveRecordsBothStones) {
    CBoardFixture f;
    f.Start(GameMode::HumanFirst);
    // White has 3..6 on row 2 with both ends empty, and the human's stone in the far corner blocks
    // neither. The computer may finish at either end, so the test checks its colour and not its
    // point.
    f.Put(Colour::White, {{3, 2}, {4, 2}, {5, 2}, {6, 2}});
    f.board.PlayAt(0, 14);
    EXPECT_EQ(f.board.Turn(), TurnState::Over);
    EXPECT_EQ(f.board.Winner(), Stone::White);
    ASSERT_EQ(f.board.MoveCount(), 2);
    EXPECT_EQ(MoveRecordTexts(f.board)[0], "0,14 black");
    EXPECT_EQ(f.board.Moves()[1].colour, Colour::White);
}

TEST(BoardTurns, ComputerFirstUndoNeverTakesTheOpeningStone) {
    CBoardFixture f;
    f.Start(GameMode::ComputerFirst);
    // No move is recorded yet, so Undo finds nothing to take and the opening stone stays.
    f.board.Undo();
    EXPECT_TRUE(f.trace.Take().empty());
    EXPECT_EQ(f.board.Steps(), 1);
    f.board.PlayAt(0, 0);
    f.board.Undo();
    // The exchange brought the steps to three, and undoing its two recorded stones leaves just the
    // opening.
    EXPECT_EQ(f.board.Steps(), 1);
    EXPECT_EQ(f.board.At(7, 7), Stone::Black);
    EXPECT_FALSE(f.board.HasMoves());
}

TEST(BoardTurns, WithOneRecordLeftUndoTakesJustThatOne) {
    CBoardFixture f;
    // A game that ended with the human's stone: black, white, black, played as two players and
    // taken back as one.
    f.Start(GameMode::TwoPlayers);
    f.board.PlayAt(1, 1);
    f.board.PlayAt(9, 9);
    f.board.PlayAt(2, 2);
    ASSERT_EQ(f.board.Steps(), 3);
    f.board.SetMode(GameMode::HumanFirst);
    // The mode at the time of the undo decides how many stones go: (2, 2) and (9, 9) leave
    // together, and the next call must cope with the single record that remains.
    f.board.Undo();
    EXPECT_EQ(MoveRecordTexts(f.board), (std::vector<std::string>{"1,1 black"}));
    f.trace.Take();
    f.board.Undo();
    EXPECT_EQ(f.trace.Take(), (Trace{"restore 1,1"}));
    EXPECT_EQ(f.board.MoveCount(), 0);
    EXPECT_EQ(f.board.Steps(), 0);
    EXPECT_EQ(f.board.At(1, 1), Stone::Empty);
}

// The answer comes from the board's owner through AnswerWanted; a turn played by hand in its two
// halves goes through the same steps as one answered at once, and a refused stone asks for none.
TEST(BoardTurns, AnswerByHandPlaysTheSameTurnAsAnAnswerAtOnce) {
    for (const GameMode mode : {GameMode::HumanFirst, GameMode::ComputerFirst}) {
        SCOPED_TRACE(static_cast<int>(mode));
        CBoardFixture whole;
        whole.Start(mode);
        whole.board.PlayAt(3, 4);
        CBoardFixture halves;
        halves.Start(mode);
        // From here PlayAt stops after the human's stone, and the test has to supply the answer
        // itself.
        halves.listener.answers = false;
        ASSERT_TRUE(halves.board.PlayAt(3, 4));
        ASSERT_EQ(halves.listener.answersWanted, 1);
        // The first half asks for an answer but does not end the turn. That happens once the
        // answer is on the board.
        EXPECT_EQ(halves.listener.turnsEnded, 0);
        const Colour computer = Other(halves.board.HumanColour());
        // The comparison holds only if this choice is the same point that `whole` was given at
        // once, so it is made from the position as it stands after the human's stone.
        ASSERT_TRUE(halves.board.PlayAnswerAt(halves.listener.opponent.ChooseMove(
            halves.board.Position(), computer, AiLevel::Normal)));
        EXPECT_EQ(halves.trace.Take(), whole.trace.Take());
        EXPECT_EQ(MoveRecordTexts(halves.board), MoveRecordTexts(whole.board));
        EXPECT_EQ(halves.board.Steps(), whole.board.Steps());
        EXPECT_EQ(halves.listener.turnsEnded, 1);
        halves.trace.Take();
        // The point is taken by now, yet the call returns true, so true does not mean that a stone
        // was placed. Off the board it returns false. Together the two clicks end one more turn,
        // ask for no answer and add no step.
        EXPECT_TRUE(halves.board.PlayAt(3, 4));
        EXPECT_FALSE(halves.board.PlayAt(-1, 4));
        EXPECT_EQ(halves.listener.answersWanted, 1);
        EXPECT_EQ(halves.listener.turnsEnded, 2);
        EXPECT_EQ(halves.board.Steps(), whole.board.Steps());
    }
}

TEST(BoardTurns, HalvesEndOnAFiveAndAnswerOnlyOnTheBoard) {
    CBoardFixture f;
    f.Start(GameMode::HumanFirst);
    f.listener.answers = false;
    // With 0..3 in place, (4, 0) wins for the human. No answer is wanted then, and one offered all
    // the same is refused without placing its stone.
    f.Put(Colour::Black, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    EXPECT_TRUE(f.board.PlayAt(4, 0));
    EXPECT_EQ(f.listener.answersWanted, 0);
    EXPECT_EQ(f.board.Turn(), TurnState::Over);
    EXPECT_FALSE(f.board.PlayAnswerAt({5, 5}));
    EXPECT_EQ(f.board.At(5, 5), Stone::Empty);

    // Starting again on the same fixture gives a fresh game, while the listener still leaves
    // answers to the test.
    f.Start(GameMode::HumanFirst);
    f.Put(Colour::White, {{0, 1}, {1, 1}, {2, 1}, {3, 1}});
    ASSERT_TRUE(f.board.PlayAt(7, 7));
    f.trace.Take();
    // A bad answer is refused without a trace entry and the turn stays open, so the valid one
    // below is still accepted and completes 0..4 on row 1.
    EXPECT_FALSE(f.board.PlayAnswerAt({-1, -1}));
    EXPECT_TRUE(f.trace.Take().empty());
    EXPECT_TRUE(f.board.PlayAnswerAt({4, 1}));
    EXPECT_EQ(f.board.Winner(), Stone::White);
    EXPECT_EQ(f.board.Turn(), TurnState::Over);
    EXPECT_EQ(MoveRecordTexts(f.board), (std::vector<std::string>{"7,7 black", "4,1 white"}));
}

}  // namespace
