// SPDX-License-Identifier: MIT
// The fast opponent against its plain reading: same move and same tables on seeded positions.
#include <gtest/gtest.h>

#include "tests/ai/oracle.h"
#include "tests/ai/position_source.h"
#include "tests/core/fake_services.h"

namespace {

constexpr int Shards = 40;
constexpr int PositionsPerShard = 260;  // 10,400 positions in all

struct CNullCue : CCueService {
    void PlayCue(ECue) override {}
};
struct CNullWait : CWaitService {
    void Wait(int) override {}
};

class CDifferential : public testing::TestWithParam<int> {
  protected:
    // Compares one position; returns the move both chose.
    BoardPoint Compare(const CPosition& p, const std::string& what) {
        board.m_grid = p.grid;
        board.m_level = p.level;
        oracle.m_grid = p.grid;
        oracle.m_level = p.level;
        const BoardPoint fast = board.ChooseMove(p.colour);
        const BoardPoint plain = oracle.ChooseMove(p.colour);
        EXPECT_EQ(fast, plain) << what;
        EXPECT_TRUE(board.m_shapes == oracle.m_shapes) << what << ": main table";
        EXPECT_TRUE(board.m_probeShapes == oracle.m_probeShapes) << what << ": probe table";
        EXPECT_TRUE(board.m_probeResults == oracle.m_probeResults) << what << ": probe results";
        EXPECT_EQ(board.m_searchDepth, oracle.m_searchDepth) << what;
        EXPECT_TRUE(board.m_grid == p.grid) << what << ": the grid changed";
        ++compared;
        return fast;
    }

    CNullCue cue;
    CNullWait wait;
    CBoard board{cue, wait};
    COracle oracle;
    int compared = 0;
};

// Games of the fast opponent against itself from random openings, with an occasional random move,
// compared at every position; then edge positions of every kind.
TEST_P(CDifferential, SameMoveAndTables) {
    CPositionSource source(0x5eed0000u + static_cast<std::uint32_t>(GetParam()));
    const int selfPlay = PositionsPerShard * 3 / 4;
    while (compared < selfPlay && !HasFailure()) {
        CPosition p;
        p.level = source.Below(3);
        const int opening = source.Below(6);
        for (int i = 0; i < opening; ++i)
            p.grid[CellIndex(3 + source.Below(9), 3 + source.Below(9))] =
                static_cast<std::uint8_t>(1 + i % 2);
        int stones = 0;
        for (std::uint8_t cell : p.grid) stones += cell != StoneEmpty;
        for (int ply = 0; ply < 120 && compared < selfPlay && !HasFailure(); ++ply) {
            p.colour = (stones + ply) % 2 == 0 ? ColourBlack : ColourWhite;
            BoardPoint move = Compare(
                p, "self-play shard " + std::to_string(GetParam()) + " ply " + std::to_string(ply));
            if (source.Below(8) == 0) move = {source.Below(BoardSize), source.Below(BoardSize)};
            if (p.grid[CellIndex(move.x, move.y)] != StoneEmpty) break;
            p.grid[CellIndex(move.x, move.y)] = StoneOf(p.colour);
            board.m_grid = p.grid;
            if (board.CheckFive(p.colour, move.x, move.y)) break;
        }
    }
    for (int i = 0; compared < PositionsPerShard && !HasFailure(); ++i)
        Compare(source.Edge(i % 6),
                "edge kind " + std::to_string(i % 6) + " #" + std::to_string(i));
}

INSTANTIATE_TEST_SUITE_P(Seeded, CDifferential, testing::Range(0, Shards));

}  // namespace
