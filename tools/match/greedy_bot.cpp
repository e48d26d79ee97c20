// SPDX-License-Identifier: MIT
#include "tools/match/greedy_bot.h"

namespace {

// The worth of an unbroken run of `length` stones with `open` free ends (0..2) made by a stone.
long RunWorth(int length, int open, bool own, bool exactly) {
    // This test comes first because the next one would price a run of six as a five.
    if (length > 5 && exactly) return 0;
    // The gaps keep the order of urgency: making a five beats stopping one, and stopping one
    // (1'000'000) beats even four open fours made at once (400'000).
    if (length >= 5) return own ? 10'000'000 : 1'000'000;
    if (open == 0) return 0;
    if (length == 4) return open == 2 ? (own ? 100'000 : 50'000) : (own ? 2'000 : 1'500);
    if (length == 3) return open == 2 ? (own ? 5'000 : 2'500) : (own ? 200 : 100);
    if (length == 2) return open == 2 ? (own ? 60 : 40) : 5;
    return open;
}

// The runs are the core's own, so that the bot sees a five as the game does.
long PointWorth(const CPosition& position, int x, int y, Colour colour, bool own) {
    const GameRule rule = position.Rule();
    // Under Renju only Black is held to exactly five, so the same six stones are worth nothing for
    // Black and a win for White.
    const bool exactly =
        rule == GameRule::Standard || (rule == GameRule::Renju && colour == Colour::Black);
    long worth = 0;
    for (int line = 0; line < DirectionCount; ++line) {
        const LineRun run = RunThrough(position.Grid(), x, y, colour, line);
        worth += RunWorth(run.length, run.openEnds, own, exactly);
    }
    return worth;
}

bool NearStone(const MatchGrid& grid, int x, int y) {
    for (int cx = x - 2; cx <= x + 2; ++cx)
        for (int cy = y - 2; cy <= y + 2; ++cy)
            if (OnBoard(cx, cy) && grid[CellIndex(cx, cy)] != Stone::Empty) return true;
    return false;
}

}  // namespace

BoardPoint GreedyMove(const CPosition& position, Colour colour) {
    const MatchGrid& grid = position.Grid();
    // The centre is the answer when no point qualifies, as on an empty board, where NearStone
    // fails everywhere.
    BoardPoint best{BoardSize / 2, BoardSize / 2};
    // Starting below zero lets a point worth 0 still replace the centre.
    long bestWorth = -1;
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            if (grid[CellIndex(x, y)] != Stone::Empty || !NearStone(grid, x, y)) continue;
            if (position.Forbidden(x, y, colour)) continue;
            const long worth = PointWorth(position, x, y, colour, true) +
                               PointWorth(position, x, y, Other(colour), false);
            // The strict comparison keeps the earlier point on a tie.
            if (worth > bestWorth) {
                bestWorth = worth;
                best = {x, y};
            }
        }
    }
    return best;
}
