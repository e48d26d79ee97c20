// SPDX-License-Identifier: MIT
// CShapeRater: gives every empty point a shape code per direction for a viewing side.
#pragma once

#include <array>
#include <cstdint>

#include "ai/shape_code.h"
#include "core/position.h"
#include "core/types.h"

// The view flag says which symbol the rated side's stones take: 'H' in view 1, 'B' in view 0. A
// rating for a viewing side rates its own runs in view 1 and the other side's in view 0, so the
// viewing side is 'H' in both. A rating writes only the entries it finds a shape for.
class CShapeRater {
  public:
    // One point and direction of `position`, for the rated side `colour`.
    void RatePoint(const CPosition& position, int x, int y, Colour colour, ShapeTable& target,
                   int direction, int view);
    // Every empty point and direction, for the rated side `colour`.
    void RateAll(const CPosition& position, Colour colour, ShapeTable& target, int view);
    // Both passes of a rating for the viewing side `colour`: its own runs, then the other
    // side's over them.
    void RatePosition(const CPosition& position, Colour colour, ShapeTable& target);
    static void ClearShapes(ShapeTable& target);
    // The window symbol of a cell: '0' empty, 'H' or 'B' by the view and the rated side.
    static char CellSymbol(Stone cell, int view, Colour colour);

  private:
    // The grid with a frame of off-board cells around it, so that the walks along a line need
    // no bounds checks; refreshed from the position at the start of every rating.
    static constexpr int PaddedFrame = 10;
    static constexpr int PaddedStride = BoardSize + 2 * PaddedFrame;
    static constexpr int PaddedIndex(int x, int y) {
        return (x + PaddedFrame) * PaddedStride + y + PaddedFrame;
    }
    // One step along direction 0 (horizontal), 1 (vertical), 2 (down right) or 3 (up right).
    static constexpr int PaddedStep(int direction) {
        constexpr int steps[DirectionCount] = {PaddedStride, 1, PaddedStride + 1, PaddedStride - 1};
        return steps[direction];
    }

    void SyncPadded(const CPosition& position);
    void MarkNearStones(const CPosition& position);
    ShapeCode RateLine(int index, int step, int colour, int view) const;
    std::uint32_t LineKey(int index, int step) const;

    std::array<std::uint8_t, PaddedStride * PaddedStride> m_padded{};
    // Per column, the rows of the empty points, and per direction and column, the rows of the
    // points with a stone within two cells along that direction: only those can have a shape.
    std::array<std::uint16_t, BoardSize> m_emptyRows{};
    std::array<std::array<std::uint16_t, BoardSize>, DirectionCount> m_nearRows{};
};
