// SPDX-License-Identifier: MIT
// CRenjuJudge: which points black may not play under renju, from the rule's own definitions.
#pragma once

#include <array>
#include <cstdint>

#include "core/position.h"
#include "core/types.h"

// Black's forbidden points as the renju rules define them. A five is an unbroken row of exactly
// five; an overline one of six or more. A four is a row of four stones that one more stone makes
// a five; a straight four an unbroken four that two different stones make a five. A three is a
// row of three stones that one more stone, itself not forbidden, makes a straight four. A point
// is forbidden when black's stone there makes no five and makes an overline, or two fours (two in
// one line count as two), or two threes, each through that point. Judging a three looks at the
// point that would make its straight four, and so on from there; points more than DeepestLook
// such steps away are taken as allowed, deeper than any position of play reaches.
class CRenjuJudge {
  public:
    // Why a point is forbidden; checked in this order, so an overline that also makes two fours
    // is an overline.
    enum class EFoul : std::uint8_t { None, Overline, DoubleFour, DoubleThree };

    // A copy of the position's stones; the position may change afterwards.
    explicit CRenjuJudge(const CPosition& position);

    // The empty point (x, y) of the position, for black.
    bool Forbidden(int x, int y) { return Foul(x, y) != EFoul::None; }
    EFoul Foul(int x, int y);

    static constexpr int DeepestLook = 8;

  private:
    // Wide enough that every look along a line from a point of the board stays in the array.
    static constexpr int Frame = 5;
    static constexpr int Stride = MaxBoardSize + 2 * Frame;
    enum ECell : std::uint8_t { Empty = 0, Black = 1, Other = 2 };

    static int CellOf(int x, int y) { return (x + Frame) * Stride + y + Frame; }
    // Black's unbroken row through the black stone at `cell` along `step`.
    int RowLength(int cell, int step) const;
    // The first empty cell from `cell` along `step` past black's row, or -1 where the row ends
    // in a white stone or the edge.
    int RowEnd(int cell, int step) const;
    // How many of the row's two end points make it exactly five.
    int FiveEnds(int cell, int step);
    // The fours through the black stone at `cell` along one line, a straight four counting one.
    int FoursThrough(int cell, int step);
    bool ThreeThrough(int cell, int step, int depth);
    // For the black stone just put at `cell`.
    EFoul FoulOf(int cell, int depth);

    std::array<std::uint8_t, Stride * Stride> m_cells{};
};
