// SPDX-License-Identifier: MIT
// Line shape coding: every empty point gets a shape code per direction for a viewing side.
#include <cassert>

#include "ai/shape_keys.h"
#include "core/board.h"

namespace {

// Direction steps (dx, dy): horizontal, vertical, down to the right, up to the right.
constexpr int DirectionStep[DirectionCount][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};

// A run longer than this on both sides together makes every window longer than any shape.
constexpr int LongestUsefulRuns = CShapeKeys::MaxLength + 1;

}  // namespace

void CBoard::ClearShapes(ShapeTable& target) { target.fill(NoShape); }

char CBoard::CellSymbol(std::uint8_t cell, int view, int colour) {
    if (cell == StoneEmpty) return '0';
    const bool rated = cell == StoneOf(colour);
    return rated == (view == 1) ? 'H' : 'B';
}

void CBoard::SyncPadded() {
    if (m_padded[0] != PaddedOffBoard) m_padded.fill(PaddedOffBoard);
    for (int x = 0; x < BoardSize; ++x)
        for (int y = 0; y < BoardSize; ++y) m_padded[PaddedIndex(x, y)] = m_grid[CellIndex(x, y)];
}

void CBoard::MarkNearStones() {
    m_nearStones.fill(0);
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            if (m_grid[CellIndex(x, y)] == StoneEmpty) continue;
            for (int d = 0; d < DirectionCount; ++d) {
                for (int k : {-2, -1, 1, 2}) {
                    const int nx = x + k * DirectionStep[d][0], ny = y + k * DirectionStep[d][1];
                    if (OnBoard(nx, ny)) m_nearStones[CellIndex(nx, ny)] |= static_cast<std::uint8_t>(1 << d);
                }
            }
        }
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

    // Symbols by cell value: empty, white, black; off-board cells add nothing.
    std::uint32_t symbol[3] = {CShapeKeys::SymbolEmpty, 0, 0};
    const std::uint32_t rated = view == 1 ? CShapeKeys::SymbolOwn : CShapeKeys::SymbolOther;
    const std::uint32_t other = view == 1 ? CShapeKeys::SymbolOther : CShapeKeys::SymbolOwn;
    symbol[StoneWhite] = own == StoneWhite ? rated : other;
    symbol[StoneBlack] = own == StoneBlack ? rated : other;

    const int n = runNeg + runPos + 1;
    const int extendNeg = runNeg > 1 && runPos == 1;
    const int extendPos = runPos > 1 && runNeg == 1;
    std::uint32_t keys[4] = {};  // F without its first symbol, K without it, F, K
    int lengths[4] = {};
    const int starts[2] = {centre - (runNeg + extendNeg) * step, centre + (runPos + extendPos) * step};
    const int walks[2] = {step, -step};
    for (int s = 0; s < 2; ++s) {
        std::uint32_t key = 0;
        std::uint32_t first = 0;
        int length = 0;
        for (int i = 0, at = starts[s]; i < n; ++i, at += walks[s]) {
            const std::uint8_t cell = cells[at];
            if (cell == PaddedOffBoard) continue;
            if (length == 0) first = symbol[cell];
            key = key * 4 + symbol[cell];
            ++length;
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
    for (int p = 0; p < PointCount; ++p) {
        if (m_grid[p] != StoneEmpty || m_nearStones[p] == 0) continue;
        const int index = PaddedIndex(p / BoardSize, p % BoardSize);
        for (int d = 0; d < DirectionCount; ++d) {
            if (!(m_nearStones[p] >> d & 1)) continue;
            const ShapeCode code = RateLine(index, PaddedStep(d), colour, view);
            if (code != NoShape) target[p * DirectionCount + d] = code;
        }
    }
}

// Both passes at once: the other side's runs win wherever they give a shape, which is what rating
// the own runs first and letting the second pass write over them comes to.
void CBoard::RatePosition(int colour, ShapeTable& target) {
    SyncPadded();
    MarkNearStones();
    const int other = 1 - colour;
    for (int p = 0; p < PointCount; ++p) {
        if (m_grid[p] != StoneEmpty || m_nearStones[p] == 0) continue;
        const int index = PaddedIndex(p / BoardSize, p % BoardSize);
        for (int d = 0; d < DirectionCount; ++d) {
            if (!(m_nearStones[p] >> d & 1)) continue;
            ShapeCode code = RateLine(index, PaddedStep(d), other, 0);
            if (code == NoShape) code = RateLine(index, PaddedStep(d), colour, 1);
            if (code != NoShape) target[p * DirectionCount + d] = code;
        }
    }
}
