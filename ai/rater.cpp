// SPDX-License-Identifier: MIT
// Line shape coding: every empty point gets a shape code per direction for a viewing side.
#include <bit>
#include <cassert>
#include <cstring>

#include "ai/line_table.h"
#include "ai/rate_line.h"
#include "core/board.h"

void CBoard::ClearShapes(ShapeTable& target) {
    target.fill(NoShape);
}

char CBoard::CellSymbol(std::uint8_t cell, int view, int colour) {
    if (cell == StoneEmpty) return '0';
    const bool rated = cell == StoneOf(colour);
    return rated == (view == 1) ? 'H' : 'B';
}

void CBoard::SyncPadded() {
    if (m_padded[0] != PaddedOffBoard) m_padded.fill(PaddedOffBoard);
    for (int x = 0; x < BoardSize; ++x)
        std::memcpy(&m_padded[PaddedIndex(x, 0)], &m_grid[CellIndex(x, 0)], BoardSize);
}

void CBoard::MarkNearStones() {
    constexpr std::uint16_t AllRows = (1u << BoardSize) - 1;
    std::uint16_t stones[BoardSize + 4] = {};  // two empty columns on either side
    for (int x = 0; x < BoardSize; ++x) {
        std::uint16_t rows = 0;
        for (int y = 0; y < BoardSize; ++y)
            rows |= static_cast<std::uint16_t>((m_grid[CellIndex(x, y)] != StoneEmpty) << y);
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
ShapeCode CBoard::RateLine(int index, int step, int colour, int view) const {
    // A walk goes at most one cell for the shift and the longest useful runs beyond the point.
    static_assert(PaddedOffBoard == CellOffBoard && PaddedFrame >= LongestUsefulRuns + 1);
    return RateLineOn(m_padded.data(), index, step, colour, view);
}

// The eight cells around the point on the line as a table key, white being the rated side.
std::uint32_t CBoard::LineKey(int index, int step) const {
    const std::uint8_t* cells = m_padded.data();
    std::uint32_t key = 0;
    for (int k = 0; k < CLineTable::Reach; ++k) {
        const unsigned neg = cells[index - (k + 1) * step], pos = cells[index + (k + 1) * step];
        key |= (neg - (neg >> 2)) << (2 * k) | (pos - (pos >> 2)) << (2 * (CLineTable::Reach + k));
    }
    return key;
}

void CBoard::RatePoint(int x, int y, int colour, ShapeTable& target, int direction, int view) {
    assert(OnBoard(x, y) && direction >= 0 && direction < DirectionCount);
    if (m_grid[CellIndex(x, y)] != StoneEmpty) return;
    SyncPadded();
    const ShapeCode code = RateLine(PaddedIndex(x, y), PaddedStep(direction), colour, view);
    if (code != NoShape) target[CellIndex(x, y) * DirectionCount + direction] = code;
}

void CBoard::RateAll(int colour, ShapeTable& target, int view) {
    SyncPadded();
    MarkNearStones();
    for (int x = 0; x < BoardSize; ++x) {
        for (int d = 0; d < DirectionCount; ++d) {
            for (unsigned rows = m_emptyRows[x] & m_nearRows[d][x]; rows != 0; rows &= rows - 1) {
                const int y = std::countr_zero(rows);
                const ShapeCode code = RateLine(PaddedIndex(x, y), PaddedStep(d), colour, view);
                if (code != NoShape) target[CellIndex(x, y) * DirectionCount + d] = code;
            }
        }
    }
}

// Both passes at once: the other side's runs win wherever they give a shape, which is what rating
// the own runs first and letting the second pass write over them comes to.
void CBoard::RatePosition(int colour, ShapeTable& target) {
    SyncPadded();
    MarkNearStones();
    const CLineTable& lines = CLineTable::Get();
    const int other = 1 - colour;
    for (int x = 0; x < BoardSize; ++x) {
        for (int d = 0; d < DirectionCount; ++d) {
            const int step = PaddedStep(d);
            for (unsigned rows = m_emptyRows[x] & m_nearRows[d][x]; rows != 0; rows &= rows - 1) {
                const int y = std::countr_zero(rows);
                const int index = PaddedIndex(x, y);
                const std::uint32_t whiteKey = LineKey(index, step);
                const std::uint32_t blackKey = CLineTable::SwapSides(whiteKey);
                ShapeCode code = lines.Code(0, other == ColourWhite ? whiteKey : blackKey);
                if (code == CLineTable::Unknown) code = RateLine(index, step, other, 0);
                if (code == NoShape) {
                    code = lines.Code(1, colour == ColourWhite ? whiteKey : blackKey);
                    if (code == CLineTable::Unknown) code = RateLine(index, step, colour, 1);
                }
                if (code != NoShape) target[CellIndex(x, y) * DirectionCount + d] = code;
            }
        }
    }
}
