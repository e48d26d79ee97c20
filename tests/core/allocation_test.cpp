// SPDX-License-Identifier: MIT
// Whole games through the board allocate nothing: moves, undo and the computer's choice alike.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/core/fake_services.h"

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

// Services that record nothing, so that only the board itself could allocate.
struct CQuietCue : CCueService {
    void PlayCue(ECue) override {}
};
struct CQuietWait : CWaitService {
    void Wait(int) override {}
};
struct CQuietTarget : CDrawTarget {
    void BitBlt(int, int, int, int, const CSurface&, int, int, RasterOp) override {}
};

TEST(BoardAllocation, PlayUndoAndChooseMoveAllocateNothing) {
    CQuietCue cue;
    CQuietWait wait;
    CQuietTarget target;
    CFakeSurface picture("board", 446, 446), stone("stone", 27, 27);
    CBoard board(cue, wait);
    board.AttachSurfaces(picture, stone, stone, stone, stone, target);

    for (int mode : {ModeHumanFirst, ModeComputerFirst, ModeTwoPlayers}) {
        for (int level : {LevelWeak, LevelNormal, LevelSmart}) {
            board.m_mode = mode;
            board.m_level = level;
            const long before = g_allocations.load();
            board.NewGame();
            for (int i = 0; i < 60 && board.m_turn != -1; ++i) {
                const BoardPoint p = board.ChooseMove(i % 2);
                board.PlayAt(p.x, p.y);
                if (i % 7 == 6) board.Undo();
            }
            board.Undo();
            EXPECT_EQ(g_allocations.load() - before, 0) << "mode " << mode << " level " << level;
        }
    }
}

}  // namespace
