// SPDX-License-Identifier: MIT
// Whole games through the board allocate nothing: moves, undo and the computer's choice alike.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "ai/shape_opponent.h"
#include "core/board.h"
#include "tests/support/null_services.h"
#include "tests/support/recording_services.h"

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// Services that record nothing, so that only the board and the opponent could allocate.
TEST(BoardAllocation, PlayUndoAndChooseMoveAllocateNothing) {
    CNullCue cue;
    CNullWait wait;
    CNullTarget target;
    CFakeSurface picture("board", 446, 446), stone("stone", 27, 27);
    CShapeOpponent opponent;
    CBoard board(cue, wait, opponent);
    board.AttachSurfaces(picture, stone, stone, stone, stone, target);

    for (GameMode mode : {GameMode::HumanFirst, GameMode::ComputerFirst, GameMode::TwoPlayers}) {
        for (AiLevel level : {AiLevel::Weak, AiLevel::Normal, AiLevel::Smart}) {
            board.SetMode(mode);
            board.SetLevel(level);
            const long before = g_allocations.load();
            board.NewGame();
            for (int i = 0; i < 60 && board.Turn() != TurnState::Over; ++i) {
                const BoardPoint p = board.ChooseMove(i % 2 == 0 ? Colour::White : Colour::Black);
                board.PlayAt(p.x, p.y);
                if (i % 7 == 6) board.Undo();
            }
            board.Undo();
            EXPECT_EQ(g_allocations.load() - before, 0)
                << "mode " << static_cast<int>(mode) << " level " << static_cast<int>(level);
        }
    }
}

}  // namespace
