// SPDX-License-Identifier: MIT
// Only points near a stone are rated, most of them by one look-up of the eight cells around them.
#include "ai/shape_rater.h"

#include <bit>
#include <cassert>
#include <cstring>

#include "ai/line_table.h"
#include "ai/rate_line.h"

void CShapeRater::ClearShapes(ShapeTable& target) {
    target.fill(NoShape);
}

char CShapeRater::CellSymbol(Stone cell, int view, Colour colour) {
    if (cell == Stone::Empty) return '0';
    const bool rated = cell == StoneOf(colour);
    return rated == (view == 1) ? 'H' : 'B';
}

void CShapeRater::SyncPadded(const CPosition& position) {
    static_assert(sizeof(Stone) == 1);
    if (m_padded[0] != CellOffBoard) m_padded.fill(CellOffBoard);
    const StoneGrid& grid = position.Grid();
    for (int x = 0; x < BoardSize; ++x)
        std::memcpy(&m_padded[PaddedIndex(x, 0)], &grid[CellIndex(x, 0)], BoardSize);
}

void CShapeRater::MarkNearStones(const CPosition& position) {
    constexpr std::uint16_t AllRows = (1u << BoardSize) - 1;
    const StoneGrid& grid = position.Grid();
    std::uint16_t stones[BoardSize + 4] = {};  // two empty columns on either side
    for (int x = 0; x < BoardSize; ++x) {
        std::uint16_t rows = 0;
        for (int y = 0; y < BoardSize; ++y)
            rows |= static_cast<std::uint16_t>((grid[CellIndex(x, y)] != Stone::Empty) << y);
        stones[x + 2] = rows;
        m_emptyRows[x] = static_cast<std::uint16_t>(~rows & AllRows);
    }
    for (int x = 0; x < BoardSize; ++x) {
        const unsigned l2 = stones[x], l1 = stones[x + 1], c = stones[x + 2];
        const unsigned r1 = stones[x + 3], r2 = stones[x + 4];
        m_nearRows[0][x] = static_cast<std::uint16_t>((l1 | l2 | r1 | r2) & AllRows);
        m_nearRows[1][x] =
            static_cast<std::uint16_t>((c << 1 | c >> 1 | c << 2 | c >> 2) & AllRows);
        m_nearRows[2][x] =
            static_cast<std::uint16_t>((l1 << 1 | r1 >> 1 | l2 << 2 | r2 >> 2) & AllRows);
        m_nearRows[3][x] =
            static_cast<std::uint16_t>((r1 << 1 | l1 >> 1 | r2 << 2 | l2 >> 2) & AllRows);
    }
}

// The code of the empty point at padded index `index` along `step` for the rated side `colour`.
ShapeCode CShapeRater::RateLine(int index, int step, int colour, int view) const {
    // A walk goes at most one cell for the shift and the longest useful runs beyond the point.
    static_assert(PaddedFrame >= LongestUsefulRuns + 1);
    return RateLineOn(m_padded.data(), index, step, colour, view);
}

// The eight cells around the point on the line as a table key, white being the rated side.
std::uint32_t CShapeRater::LineKey(int index, int step) const {
    const std::uint8_t* cells = m_padded.data();
    std::uint32_t key = 0;
    for (int k = 0; k < CLineTable::Reach; ++k) {
        const unsigned neg = cells[index - (k + 1) * step], pos = cells[index + (k + 1) * step];
        key |= (neg - (neg >> 2)) << (2 * k) | (pos - (pos >> 2)) << (2 * (CLineTable::Reach + k));
    }
    return key;
}

void CShapeRater::RatePoint(const CPosition& position, int x, int y, Colour colour,
                            ShapeTable& target, int direction, int view) {
    assert(OnBoard(x, y) && direction >= 0 && direction < DirectionCount);
    if (position.At(x, y) != Stone::Empty) return;
    SyncPadded(position);
    const ShapeCode code =
        RateLine(PaddedIndex(x, y), PaddedStep(direction), static_cast<int>(colour), view);
    if (code != NoShape) target[CellIndex(x, y) * DirectionCount + direction] = code;
}

void CShapeRater::RateAll(const CPosition& position, Colour colour, ShapeTable& target, int view) {
    SyncPadded(position);
    MarkNearStones(position);
    for (int x = 0; x < BoardSize; ++x) {
        for (int d = 0; d < DirectionCount; ++d) {
            for (unsigned rows = m_emptyRows[x] & m_nearRows[d][x]; rows != 0; rows &= rows - 1) {
                const int y = std::countr_zero(rows);
                const ShapeCode code =
                    RateLine(PaddedIndex(x, y), PaddedStep(d), static_cast<int>(colour), view);
                if (code != NoShape) target[CellIndex(x, y) * DirectionCount + d] = code;
            }
        }
    }
}

// Both passes at once: the other side's runs win wherever they give a shape, which is what rating
// the own runs first and letting the second pass write over them comes to.
void CShapeRater::RatePosition(const CPosition& position, Colour colour, ShapeTable& target) {
    SyncPadded(position);
    MarkNearStones(position);
    const CLineTable& lines = CLineTable::Get();
    const int own = static_cast<int>(colour);
    const int other = 1 - own;
    const bool ownWhite = colour == Colour::White;
    for (int x = 0; x < BoardSize; ++x) {
        for (int d = 0; d < DirectionCount; ++d) {
            const int step = PaddedStep(d);
            for (unsigned rows = m_emptyRows[x] & m_nearRows[d][x]; rows != 0; rows &= rows - 1) {
                const int y = std::countr_zero(rows);
                const int index = PaddedIndex(x, y);
                const std::uint32_t whiteKey = LineKey(index, step);
                const std::uint32_t blackKey = CLineTable::SwapSides(whiteKey);
                ShapeCode code = lines.Code(0, ownWhite ? blackKey : whiteKey);
                if (code == CLineTable::Unknown) code = RateLine(index, step, other, 0);
                if (code == NoShape) {
                    code = lines.Code(1, ownWhite ? whiteKey : blackKey);
                    if (code == CLineTable::Unknown) code = RateLine(index, step, own, 1);
                }
                if (code != NoShape) target[CellIndex(x, y) * DirectionCount + d] = code;
            }
        }
    }
}
