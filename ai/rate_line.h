// SPDX-License-Identifier: MIT
// The shape code of one empty point along one line, over any view of the cells around it.
#pragma once

#include <cassert>
#include <cstdint>

#include "ai/shape_code.h"
#include "ai/shape_keys.h"

// Cell values as the rater reads them: the stone values, and a bit of its own for a cell off the
// board, so that one mask tells stones from empty and off-board cells.
constexpr std::uint8_t CellEmpty = static_cast<std::uint8_t>(Stone::Empty);
constexpr std::uint8_t CellWhite = static_cast<std::uint8_t>(Stone::White);
constexpr std::uint8_t CellBlack = static_cast<std::uint8_t>(Stone::Black);
constexpr std::uint8_t CellOffBoard = 4;
constexpr int CellValueCount = CellOffBoard + 1;

// Packed symbol of a cell value by the rated side's colour and the view flag; 0 for a cell off the
// board, which adds nothing to a window.
inline constexpr std::uint8_t CellSymbols[2][2][CellValueCount] = {
    // rated side white: view 0 (white is 'B'), view 1 (white is 'H')
    {{CShapeKeys::SymbolEmpty, CShapeKeys::SymbolOther, CShapeKeys::SymbolOwn, 0, 0},
     {CShapeKeys::SymbolEmpty, CShapeKeys::SymbolOwn, CShapeKeys::SymbolOther, 0, 0}},
    // rated side black
    {{CShapeKeys::SymbolEmpty, CShapeKeys::SymbolOwn, CShapeKeys::SymbolOther, 0, 0},
     {CShapeKeys::SymbolEmpty, CShapeKeys::SymbolOther, CShapeKeys::SymbolOwn, 0, 0}},
};

// A run longer than this on both sides together makes every window longer than any shape.
constexpr int LongestUsefulRuns = CShapeKeys::MaxLength + 1;

// `cells[i]` gives the value of cell i; the point is cell `index`, the line goes in steps of
// `step`, and the cells are framed so that every walk stays inside (ten cells either side do).
// `colour` is the rated side's number (0 white, 1 black).
template <typename Cells>
ShapeCode RateLineOn(const Cells& cells, int index, int step, int colour, int view) {
    const std::uint8_t own = static_cast<std::uint8_t>(colour + 1);
    assert(cells[index] == CellEmpty);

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
        if (cells[centre] != CellEmpty) return NoShape;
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
