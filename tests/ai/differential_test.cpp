// SPDX-License-Identifier: MIT
// The fast opponent against its plain reading: same move and same tables on seeded positions.
#include <gtest/gtest.h>

#include "ai/shape_opponent.h"
#include "tests/ai/oracle.h"
#include "tests/ai/position_source.h"

namespace {

// Runs two move choosers side by side on the same positions and demands equal moves, tables and
// search depths. Each shard is one test with its own seed, so a failing shard can be run again
// alone. Compare does the checking and counts positions, and that count ends both phases:
// self-play first, then edge positions. Both choosers live for the whole shard, so state carried
// over from an earlier position is tested too.
constexpr int Shards = 40;
constexpr int PositionsPerShard = 260;  // 10,400 positions in all

class CDifferential : public testing::TestWithParam<int> {
  protected:
    // Compares one position; returns the move both chose.
    BoardPoint Compare(const CSample& p, const std::string& what) {
        // A copy taken first, to show that choosing a move leaves the caller's grid alone.
        const StoneGrid before = p.position.Grid();
        oracle.SetGrid(p.position);
        oracle.m_level = static_cast<int>(p.level);
        const BoardPoint fast = opponent.ChooseMove(p.position, p.colour, p.level);
        const BoardPoint plain = oracle.ChooseMove(static_cast<int>(p.colour));
        EXPECT_EQ(fast, plain) << what;
        EXPECT_TRUE(opponent.Shapes() == oracle.m_shapes) << what << ": main table";
        EXPECT_TRUE(opponent.ProbeShapes() == oracle.m_probeShapes) << what << ": probe table";
        EXPECT_TRUE(opponent.ProbeResults() == oracle.m_probeResults) << what << ": probe results";
        EXPECT_EQ(opponent.SearchDepth(), oracle.m_searchDepth) << what;
        EXPECT_TRUE(p.position.Grid() == before) << what << ": the grid changed";
        ++compared;
        return fast;
    }

    CShapeOpponent opponent;
    COracle oracle;
    int compared = 0;
};

// Games of the fast opponent against itself from random openings, with an occasional random move,
// compared at every position; then edge positions of every kind.
TEST_P(CDifferential, SameMoveAndTables) {
    CPositionSource source(0x5eed0000u + static_cast<std::uint32_t>(GetParam()));
    // 260 * 3 / 4 is 195, which leaves 65 edge positions.
    const int selfPlay = PositionsPerShard * 3 / 4;
    // Stops at the first failure, as later positions would only repeat the report.
    while (compared < selfPlay && !HasFailure()) {
        CSample p;
        p.level = static_cast<AiLevel>(source.Below(3));
        const int opening = source.Below(6);
        for (int i = 0; i < opening; ++i) {
            const int cell = CellIndex(3 + source.Below(9), 3 + source.Below(9));
            p.position.Put(cell / BoardSize, cell % BoardSize,
                           i % 2 == 0 ? Stone::White : Stone::Black);
        }
        // Counted from the grid because two opening draws can hit the same cell, leaving fewer
        // stones than draws.
        int stones = 0;
        for (Stone cell : p.position.Grid()) stones += cell != Stone::Empty;
        for (int ply = 0; ply < 120 && compared < selfPlay && !HasFailure(); ++ply) {
            p.colour = (stones + ply) % 2 == 0 ? Colour::Black : Colour::White;
            BoardPoint move = Compare(
                p, "self-play shard " + std::to_string(GetParam()) + " ply " + std::to_string(ply));
            // About one move in eight is random, which leads games into positions the opponent
            // would not reach by itself. A draw on an occupied point ends the game below.
            if (source.Below(8) == 0) move = {source.Below(BoardSize), source.Below(BoardSize)};
            if (p.position.At(move.x, move.y) != Stone::Empty) break;
            p.position.Put(move.x, move.y, StoneOf(p.colour));
            if (p.position.FindFive(p.colour, move.x, move.y)) break;
        }
    }
    for (int i = 0; compared < PositionsPerShard && !HasFailure(); ++i)
        Compare(source.Edge(i % 6),
                "edge kind " + std::to_string(i % 6) + " #" + std::to_string(i));
}

// Range leaves out its end, so the parameters are 0 to 39.
INSTANTIATE_TEST_SUITE_P(Seeded, CDifferential, testing::Range(0, Shards));

}  // namespace
