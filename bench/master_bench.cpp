// SPDX-License-Identifier: MIT
// The master's speed and reach: nodes a second (of all its threads), depth and selective depth in a
// given time on ten middle-game positions, each reached by the master's own play from one of the
// match openings.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "ai/master/master_opponent.h"
#include "tools/match/openings.h"

namespace {

constexpr int Positions = 10;
// Moves played from the opening, on a fixed node budget, so every run gets the same positions;
// an opening whose game is decided by then gives none.
constexpr int MovesIntoTheGame = 10;
constexpr std::int64_t SetUpNodes = 20000;

}  // namespace

int main(int argc, char** argv) {
    const long timeMs = argc > 1 ? std::atol(argv[1]) : 1000;
    const int threads = argc > 2 ? std::atoi(argv[2]) : 1;
    auto master = std::make_unique<CMasterOpponent>();
    // The positions come from node budgets, which search on one thread whatever is set.
    master->SetThreads(threads);
    std::printf("the master, %ld ms a position, %d thread%s\n", timeMs, master->Threads(),
                master->Threads() > 1 ? "s" : "");
    std::printf("%-9s %7s %12s %10s %6s %9s %6s\n", "opening", "stones", "nodes", "nodes/s",
                "depth", "selective", "score");
    double nodeSum = 0, msSum = 0;
    int depthSum = 0, selectiveSum = 0;
    int p = 0;
    for (std::size_t o = 0; o < MatchOpenings().size() && p < Positions; ++o) {
        const Opening& opening = MatchOpenings()[o];
        StoneGrid grid{};
        const Colour colours[3] = {Colour::Black, Colour::White, Colour::Black};
        for (int i = 0; i < 3; ++i)
            grid[CellIndex(opening[i].x, opening[i].y)] = StoneOf(colours[i]);
        master->NewGame();
        master->SetLimits({0, SetUpNodes});
        Colour colour = Colour::White;
        int stones = 3;
        bool decided = false;
        for (int m = 0; m < MovesIntoTheGame && !decided; ++m) {
            const BoardPoint move = master->ChooseMove(grid, colour);
            decided = master->LastSearch().forcedWin || master->LastSearch().forced;
            grid[CellIndex(move.x, move.y)] = StoneOf(colour);
            ++stones;
            colour = Other(colour);
        }
        if (decided) continue;
        master->NewGame();
        master->SetLimits({timeMs, 0});
        master->ChooseMove(grid, colour);
        const CMasterStats& s = master->LastSearch();
        // A move forced, or a win proven, is no middle game.
        if (s.forced || s.forcedWin || s.score < -CMasterSearch::WinThreshold) continue;
        const double ms = s.timeMs > 0 ? static_cast<double>(s.timeMs) : 1.0;
        std::printf("%-9zu %7d %12lld %10.0f %6d %9d %6d\n", o, stones,
                    static_cast<long long>(s.nodes), s.nodes / (ms / 1000), s.depth,
                    s.selectiveDepth, s.score);
        nodeSum += static_cast<double>(s.nodes);
        msSum += ms;
        depthSum += s.depth;
        selectiveSum += s.selectiveDepth;
        ++p;
    }
    std::printf("mean: %.0f nodes/s, depth %.1f, selective depth %.1f\n", nodeSum / (msSum / 1000),
                static_cast<double>(depthSum) / p, static_cast<double>(selectiveSum) / p);
    return 0;
}
