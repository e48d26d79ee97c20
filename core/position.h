// SPDX-License-Identifier: MIT
// CPosition: the stones on a board of 15 x 15 to 20 x 20 and the moves that put them there, with
// the rule they are played under and its five test.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>

#include "core/types.h"

// The cells of a board of any size: (x, y) at CellIndex(x, y, size), the cells past size * size
// empty. On the game's 15 x 15 board the first PointCount cells are the whole board.
using StoneGrid = std::array<Stone, MaxPointCount>;
using MoveList = std::array<MoveRecord, MaxPointCount>;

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
// On the game's 15 x 15 board.
LineRun RunThrough(const StoneGrid& grid, int x, int y, Colour colour, int line);

// Opponents are handed it read-only; the board and the engine own one each and change it.
class CPosition {
  public:
    // Between BoardSize and MaxBoardSize; BoardSize until a Reset says otherwise.
    int Size() const { return m_size; }
    bool Contains(int x, int y) const { return OnBoard(x, y, m_size); }
    // Freestyle until SetRule says otherwise.
    GameRule Rule() const { return m_rule; }

    // The stone at (x, y), which must be on the board.
    Stone At(int x, int y) const {
        assert(Contains(x, y));
        return m_grid[CellIndex(x, y, m_size)];
    }
    // Every cell at its cell index for the board's size.
    const StoneGrid& Grid() const { return m_grid; }

    // The move list: records 0 to MoveCount() - 1 are in use, oldest first.
    int MoveCount() const { return m_moveCount; }
    bool HasMoves() const { return m_moveCount > 0; }
    const MoveList& Moves() const { return m_moves; }

    // A five of the colour that wins under the rule among the eleven points of a line centred on
    // (x, y): five or more in a row, or exactly five where the rule wants that of the colour
    // (the points on either side of the five not the colour's). The first one found, lines tried
    // horizontal, vertical, down right, up right at each offset from -5 on.
    std::optional<FiveLine> FindFive(Colour colour, int x, int y) const;
    // True when the rule forbids `colour` the empty point (x, y): under renju, black's overline,
    // double four and double three (core/renju_judge.h); never for white or under another rule.
    bool Forbidden(int x, int y, Colour colour) const;

    // Sets one cell and leaves the move list alone.
    void Put(int x, int y, Stone stone) {
        assert(Contains(x, y));
        m_grid[CellIndex(x, y, m_size)] = stone;
    }
    // Appends a record; at most one per point, so the list never overflows.
    void PushMove(int x, int y, Colour colour);
    // Takes the last record off the list and its stone off the grid, and returns it.
    MoveRecord PopMove();
    // An empty grid and an empty move list; the size and the rule stay.
    void Clear();
    // Clear, on a board of `size` x `size`.
    void Reset(int size);
    // The rule of the stones to come; the stones on the board stay.
    void SetRule(GameRule rule) { m_rule = rule; }

  private:
    StoneGrid m_grid{};
    MoveList m_moves{};
    std::int32_t m_moveCount = 0;
    std::int32_t m_size = BoardSize;
    GameRule m_rule = GameRule::Freestyle;
};
