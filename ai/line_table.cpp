// SPDX-License-Identifier: MIT
// Builds the eight-cell table by rating every such line once, watching how far each rating reads.
#include "ai/line_table.h"

namespace {

// A line of cells around the point at Middle, recording whether a rating read past the table's
// reach on a side whose outermost known cell is on the board.
struct CWatchedLine {
    static constexpr int Middle = 20;
    std::uint8_t cells[2 * Middle + 1] = {};
    bool openNeg = true, openPos = true;
    mutable bool beyond = false;

    std::uint8_t operator[](int i) const {
        if ((i < Middle - CLineTable::Reach && openNeg) ||
            (i > Middle + CLineTable::Reach && openPos))
            beyond = true;
        return cells[i];
    }
};

}  // namespace

const CLineTable& CLineTable::Get() {
    static const CLineTable table;
    return table;
}

CLineTable::CLineTable() {
    constexpr int White = static_cast<int>(Colour::White);  // keys are made with white rated
    constexpr std::uint8_t ClassValue[4] = {CellEmpty, CellWhite, CellBlack, CellOffBoard};
    for (std::uint32_t key = 0; key < KeyCount; ++key) {
        CWatchedLine line;
        for (int k = 0; k < Reach; ++k) {
            line.cells[CWatchedLine::Middle - 1 - k] = ClassValue[key >> (2 * k) & 3];
            line.cells[CWatchedLine::Middle + 1 + k] = ClassValue[key >> (2 * (Reach + k)) & 3];
        }
        // Past an off-board cell everything is off the board too.
        line.openNeg = line.cells[CWatchedLine::Middle - Reach] != CellOffBoard;
        line.openPos = line.cells[CWatchedLine::Middle + Reach] != CellOffBoard;
        for (int i = 0; i < CWatchedLine::Middle - Reach; ++i)
            if (!line.openNeg) line.cells[i] = CellOffBoard;
        for (int i = CWatchedLine::Middle + Reach + 1; i <= 2 * CWatchedLine::Middle; ++i)
            if (!line.openPos) line.cells[i] = CellOffBoard;
        for (int view = 0; view < 2; ++view) {
            line.beyond = false;
            const ShapeCode code = RateLineOn(line, CWatchedLine::Middle, 1, White, view);
            m_codes[view][key] = line.beyond ? Unknown : code;
        }
    }
}
