// SPDX-License-Identifier: MIT
// The master takes its table from the system at its first move, and allocates nothing else.
#include <gtest/gtest.h>

#include "ai/master/master_opponent.h"
#include "tests/support/allocation_counter.h"

namespace {

struct CCountingListener : CMasterListener {
    void Progressed(const CMasterProgress& progress) override {
        ++reports;
        lineStones += progress.lineLength;
    }
    int reports = 0;
    int lineStones = 0;
};

// With a listener, whose reports read the best line from the table and play wins by fours out.
TEST(MasterAllocation, WholeGamesAllocateNothing) {
    auto master = std::make_unique<CMasterOpponent>();
    CCountingListener listener;
    master->SetListener(&listener);
    const long made = AllocationCount();
    master->SetMemory(std::size_t{4} << 20);
    master->SetLimits({0, 20000});
    // Sizing the table takes no memory yet: the window makes its master at start.
    EXPECT_EQ(AllocationCount(), made);
    EXPECT_FALSE(master->TableAllocated());
    const long before = AllocationCount();
    for (int game = 0; game < 2; ++game) {
        master->NewGame();
        master->SetSeed(static_cast<std::uint64_t>(game));
        StoneGrid grid{};
        for (int i = 0; i < 40; ++i) {
            const Colour colour = i % 2 == 0 ? Colour::Black : Colour::White;
            const BoardPoint p = master->ChooseMove(grid, colour);
            if (p.x < 0) break;
            grid[CellIndex(p.x, p.y)] = StoneOf(colour);
        }
    }
    EXPECT_EQ(AllocationCount() - before, 0);
    EXPECT_TRUE(master->TableAllocated());
    EXPECT_GT(listener.reports, 40);
    EXPECT_GT(listener.lineStones, listener.reports);
}

}  // namespace
