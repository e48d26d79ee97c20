// SPDX-License-Identifier: MIT
// CPosition: the stones on the board and the moves that put them there, with the five test.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>

#include "core/types.h"

using StoneGrid = std::array<Stone, PointCount>;

// Where a five lies: the first of its five points, and the point five steps on along its line,
// one past the fifth; only the direction from start to end matters, so the end may be off the
// board.
struct FiveLine {
    BoardPoint start;
    BoardPoint end;
    friend bool operator==(const FiveLine&, const FiveLine&) = default;
};

// The unbroken run of a colour's stones along one line through a point, the point counted as the
// colour's whatever it holds, and how many of the run's two ends are empty points; five or more
// is a five. Lines 0 to 3 run horizontal, vertical, down right and up right.
struct LineRun {
    int length;
    int openEnds;
};
LineRun RunThrough(const StoneGrid& grid, int x, int y, Colour colour, int line);

// Opponents are handed it read-only; the board and the engine own one each and change it.
class CPosition {
  public:
    // The stone at (x, y), which must be on the board.
    Stone At(int x, int y) const {
        assert(OnBoard(x, y));
        return m_grid[CellIndex(x, y)];
    }
    // Every cell at its cell index.
    const StoneGrid& Grid() const { return m_grid; }

    // The move list: records 0 to MoveCount() - 1 are in use, oldest first.
    int MoveCount() const { return m_moveCount; }
    bool HasMoves() const { return m_moveCount > 0; }
    const std::array<MoveRecord, PointCount>& Moves() const { return m_moves; }

    // A five of the colour among the eleven points of a line centred on (x, y); the first one
    // found, lines tried horizontal, vertical, down right, up right at each offset from -5 on.
    std::optional<FiveLine> FindFive(Colour colour, int x, int y) const;

    // Sets one cell and leaves the move list alone.
    void Put(int x, int y, Stone stone) {
        assert(OnBoard(x, y));
        m_grid[CellIndex(x, y)] = stone;
    }
    // Appends a record; at most one per point, so the list never overflows.
    void PushMove(int x, int y, Colour colour);
    // Takes the last record off the list and its stone off the grid, and returns it.
    MoveRecord PopMove();
    // An empty grid and an empty move list.
    void Clear();

  private:
    StoneGrid m_grid{};
    std::array<MoveRecord, PointCount> m_moves{};
    std::int32_t m_moveCount = 0;
};
