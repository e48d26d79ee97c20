// SPDX-License-Identifier: MIT
// Whole games through the board allocate nothing: moves, undo and the computer's choice alike,
// under every rule.
#include <gtest/gtest.h>

#include <memory>

#include "ai/opponent_factory.h"
#include "ai/shape_opponent.h"
#include "core/board.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/board_fixture.h"
#include "tests/support/null_services.h"
#include "tests/support/recording_services.h"

namespace {

// Services that record nothing, so that only the board and the opponent could allocate.
TEST(BoardAllocation, PlayUndoAndChooseMoveAllocateNothing) {
    CNullCue cue;
    CNullWait wait;
    CNullTarget target;
    CFakeSurface picture("board", 446, 446), stone("stone", 27, 27);
    CAnsweringListener listener;
    CBoard board(cue, wait, listener);
    listener.board = &board;
    board.AttachSurfaces(picture, stone, stone, stone, stone, target);

    for (GameRule rule : {GameRule::Freestyle, GameRule::Standard, GameRule::Renju}) {
        board.SetRule(rule);
        for (GameMode mode :
             {GameMode::HumanFirst, GameMode::ComputerFirst, GameMode::TwoPlayers}) {
            for (AiLevel level : {AiLevel::Weak, AiLevel::Normal, AiLevel::Smart}) {
                board.SetMode(mode);
                board.SetLevel(level);
                listener.level = level;
                const long before = AllocationCount();
                board.NewGame();
                for (int i = 0; i < 60 && board.Turn() != TurnState::Over; ++i) {
                    const BoardPoint p = listener.opponent.ChooseMove(
                        board.Position(), i % 2 == 0 ? Colour::White : Colour::Black, level);
                    board.PlayAt(p.x, p.y);
                    if (i % 7 == 6) board.Undo();
                }
                board.Undo();
                EXPECT_EQ(AllocationCount() - before, 0)
                    << "rule " << static_cast<int>(rule) << " mode " << static_cast<int>(mode)
                    << " level " << static_cast<int>(level);
            }
        }
    }
}

// Levels 0 to 2 as the window makes them: once made, a new game and its moves allocate nothing.
TEST(BoardAllocation, TheLaddersMovesAllocateNothing) {
    for (AiLevel level : {AiLevel::Weak, AiLevel::Normal, AiLevel::Smart}) {
        const std::unique_ptr<COpponent> opponent = MakeOpponent(level, 3);
        CPosition position;
        // Levels 0 and 1 under renju as well: the forbidden points are judged on the stack.
        if (level != AiLevel::Smart) position.SetRule(GameRule::Renju);
        ChooseNow(*opponent, position, Colour::Black);
        const long before = AllocationCount();
        opponent->NewGame();
        Colour colour = Colour::Black;
        for (int i = 0; i < 40; ++i) {
            const BoardPoint p = ChooseNow(*opponent, position, colour);
            position.Put(p.x, p.y, StoneOf(colour));
            position.PushMove(p.x, p.y, colour);
            if (position.FindFive(colour, p.x, p.y)) break;
            colour = Other(colour);
        }
        EXPECT_EQ(AllocationCount() - before, 0) << "level " << static_cast<int>(level);
    }
}

}  // namespace
