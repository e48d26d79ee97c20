// SPDX-License-Identifier: MIT
#include "tests/ai/master/four_oracle.h"

namespace {

// Searches for wins by fours by trying every empty point and undoing each trial. OracleVcf and
// OracleVcfStartsAt call each other, one attacking move deeper each time, until a five point is
// found or depth runs out. Both write on the caller's grid and restore it before returning, so one
// grid serves the whole search.
int FivePoints(const OracleGrid& grid, Colour colour, BoardPoint* first) {
    int count = 0;
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            if (grid[CellIndex(x, y)] != Stone::Empty || !OracleFiveAt(grid, x, y, colour))
                continue;
            if (count++ == 0 && first) *first = {x, y};
        }
    }
    return count;
}

}  // namespace

// Kept apart from the core's five test and the master's own on purpose: an oracle that shared their
// code would share their faults.
bool OracleFiveAt(const OracleGrid& grid, int x, int y, Colour colour) {
    constexpr int dx[DirectionCount] = {1, 0, 1, 1};
    constexpr int dy[DirectionCount] = {0, 1, 1, -1};
    for (int d = 0; d < DirectionCount; ++d) {
        // Starts at 1 for the stone to be placed, as (x, y) itself is never read. Stones at 3, 4,
        // 6 and 7 around a move at 5 give 1 + 2 + 2 = 5.
        int run = 1;
        for (int sign : {-1, 1}) {
            int cx = x + sign * dx[d], cy = y + sign * dy[d];
            while (OnBoard(cx, cy) && grid[CellIndex(cx, cy)] == StoneOf(colour)) {
                ++run;
                cx += sign * dx[d];
                cy += sign * dy[d];
            }
        }
        if (run >= 5) return true;
    }
    return false;
}

bool OracleVcfStartsAt(OracleGrid& grid, Colour colour, BoardPoint move, int depth) {
    Stone& cell = grid[CellIndex(move.x, move.y)];
    if (cell != Stone::Empty) return false;
    if (OracleFiveAt(grid, move.x, move.y, colour)) return true;
    BoardPoint theirs{};
    const int theirFives = FivePoints(grid, Other(colour), &theirs);
    // The other side would make five next, so the move must take its only five point; two cannot
    // both be stopped.
    if (theirFives > 1 || (theirFives == 1 && !(theirs == move))) return false;
    cell = StoneOf(colour);
    BoardPoint block{};
    const int fives = FivePoints(grid, colour, &block);
    // One answer cannot block two five points.
    bool win = fives >= 2;
    // A single five point forces the block. It cannot make five for the other side, whose only
    // five point, if any, the move has just taken.
    if (fives == 1) {
        grid[CellIndex(block.x, block.y)] = StoneOf(Other(colour));
        win = OracleVcf(grid, colour, depth - 1);
        grid[CellIndex(block.x, block.y)] = Stone::Empty;
    }
    cell = Stone::Empty;
    return win;
}

bool OracleVcf(OracleGrid& grid, Colour colour, int depth) {
    // Comes before the depth test, so a five in one move counts even at depth 0.
    if (FivePoints(grid, colour, nullptr)) return true;
    if (depth <= 0) return false;
    for (int x = 0; x < BoardSize; ++x)
        for (int y = 0; y < BoardSize; ++y)
            if (OracleVcfStartsAt(grid, colour, {x, y}, depth)) return true;
    return false;
}
