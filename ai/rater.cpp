// SPDX-License-Identifier: MIT
// Line shape coding: every empty point gets a shape code per direction for a viewing side.
#include <bit>
#include <cassert>
#include <cstring>

#include "ai/shape_keys.h"
#include "core/board.h"

namespace {

// Direction steps (dx, dy): horizontal, vertical, down to the right, up to the right.
constexpr int DirectionStep[DirectionCount][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};

// Packed symbol of a padded cell value (empty, white, black, -, off board) by the rated side's
// colour and the view flag; 0 for an off-board cell, which adds nothing to a window.
constexpr std::uint8_t CellSymbols[2][2][CBoard::PaddedCellValues] = {
    // rated side white: view 0 (white is 'B'), view 1 (white is 'H')
    {{CShapeKeys::SymbolEmpty, CShapeKeys::SymbolOther, CShapeKeys::SymbolOwn, 0, 0},
     {CShapeKeys::SymbolEmpty, CShapeKeys::SymbolOwn, CShapeKeys::SymbolOther, 0, 0}},
    // rated side black
    {{CShapeKeys::SymbolEmpty, CShapeKeys::SymbolOwn, CShapeKeys::SymbolOther, 0, 0},
     {CShapeKeys::SymbolEmpty, CShapeKeys::SymbolOther, CShapeKeys::SymbolOwn, 0, 0}},
};

// A run longer than this on both sides together makes every window longer than any shape.
constexpr int LongestUsefulRuns = CShapeKeys::MaxLength + 1;

}  // namespace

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
        m_nearRows[1][x] = static_cast<std::uint16_t>((c << 1 | c >> 1 | c << 2 | c >> 2) & AllRows);
        m_nearRows[2][x] = static_cast<std::uint16_t>((l1 << 1 | r1 >> 1 | l2 << 2 | r2 >> 2) & AllRows);
        m_nearRows[3][x] = static_cast<std::uint16_t>((r1 << 1 | l1 >> 1 | r2 << 2 | l2 >> 2) & AllRows);
    }
}

// The code of the empty point at padded index `index` along `step` for the rated side `colour`.
ShapeCode CBoard::RateLine(int index, int step, int colour, int view) const {
    const std::uint8_t* cells = m_padded.data();
    const std::uint8_t own = StoneOf(colour);
    assert(cells[index] == StoneEmpty);

    int centre = index;
    int shift = 0;
    int runNeg = 1;
    int runPos = 1;
    for (;;) {
        runNeg = 1;
        while (runNeg <= LongestUsefulRuns && cells[centre - runNeg * step] == own) ++runNeg;
        runPos = 1;
        while (runPos <= LongestUsefulRuns && cells[centre + runPos * step] == own) ++runPos;
        if (runNeg > 1 || runPos > 1) break;
        if (shift == 2) return NoShape;
        centre = shift == 0 ? index + step : index - step;
        ++shift;
        // An off-board centre stops the rating just as an occupied one does.
        if (cells[centre] != StoneEmpty) return NoShape;
    }
    if (runNeg + runPos > LongestUsefulRuns) return NoShape;

    const std::uint8_t* symbol = CellSymbols[colour][view];

    const int n = runNeg + runPos + 1;
    const int extendNeg = runNeg > 1 && runPos == 1;
    const int extendPos = runPos > 1 && runNeg == 1;
    std::uint32_t keys[4] = {};  // F without its first symbol, K without it, F, K
    int lengths[4] = {};
    const int starts[2] = {centre - (runNeg + extendNeg) * step,
                           centre + (runPos + extendPos) * step};
    const int walks[2] = {step, -step};
    for (int s = 0; s < 2; ++s) {
        std::uint32_t key = 0;
        std::uint32_t first = 0;
        int length = 0;
        for (int i = 0, at = starts[s]; i < n; ++i, at += walks[s]) {
            const std::uint32_t sym = symbol[cells[at]];
            if (length == 0) first = sym;
            key = sym != 0 ? key * 4 + sym : key;
            length += sym != 0;
        }
        keys[2 + s] = key;
        lengths[2 + s] = length;
        lengths[s] = length - 1;
        keys[s] = length > 0 ? key - (first << (2 * (length - 1))) : 0;
    }

    if (shift != 0) {
        for (int c = 0; c < 4; ++c)
            if (ShapeKeys.Rejected(keys[c], lengths[c])) return NoShape;
        const ShapeCode f = ShapeKeys.Code(keys[2], lengths[2]);
        const ShapeCode k = ShapeKeys.Code(keys[3], lengths[3]);
        return f < k ? f : k;
    }
    ShapeCode best = NoShape;
    for (int c = 0; c < 4; ++c) {
        const ShapeCode code = ShapeKeys.Code(keys[c], lengths[c]);
        if (code < best) best = code;
    }
    return best;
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
    const int other = 1 - colour;
    for (int x = 0; x < BoardSize; ++x) {
        for (int d = 0; d < DirectionCount; ++d) {
            const int step = PaddedStep(d);
            for (unsigned rows = m_emptyRows[x] & m_nearRows[d][x]; rows != 0; rows &= rows - 1) {
                const int y = std::countr_zero(rows);
                const int index = PaddedIndex(x, y);
                ShapeCode code = RateLine(index, step, other, 0);
                if (code == NoShape) code = RateLine(index, step, colour, 1);
                if (code != NoShape) target[CellIndex(x, y) * DirectionCount + d] = code;
            }
        }
    }
}
