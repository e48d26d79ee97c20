// SPDX-License-Identifier: MIT
// The judge puts black's stone on its own copy of the board and reads the rows through it, line
// by line, trying the stones that would make its fours and straight fours.
#include "core/renju_judge.h"

#include <cassert>

namespace {

constexpr int StepOf(int dx, int dy, int stride) {
    return dx * stride + dy;
}

}  // namespace

CRenjuJudge::CRenjuJudge(const CPosition& position) {
    m_cells.fill(Other);
    for (int x = 0; x < position.Size(); ++x)
        for (int y = 0; y < position.Size(); ++y) {
            const Stone stone = position.At(x, y);
            m_cells[CellOf(x, y)] = stone == Stone::Empty   ? Empty
                                    : stone == Stone::Black ? Black
                                                            : Other;
        }
}

CRenjuJudge::EFoul CRenjuJudge::Foul(int x, int y) {
    const int cell = CellOf(x, y);
    assert(x >= 0 && y >= 0 && x < MaxBoardSize && y < MaxBoardSize && m_cells[cell] == Empty);
    m_cells[cell] = Black;
    const EFoul foul = FoulOf(cell, 0);
    m_cells[cell] = Empty;
    return foul;
}

int CRenjuJudge::RowLength(int cell, int step) const {
    int length = 1;
    for (int q = cell + step; m_cells[q] == Black; q += step) ++length;
    for (int q = cell - step; m_cells[q] == Black; q -= step) ++length;
    return length;
}

int CRenjuJudge::RowEnd(int cell, int step) const {
    int q = cell + step;
    while (m_cells[q] == Black) q += step;
    return m_cells[q] == Empty ? q : -1;
}

int CRenjuJudge::FiveEnds(int cell, int step) {
    int ends = 0;
    for (int sign : {-1, 1}) {
        const int end = RowEnd(cell, sign * step);
        if (end < 0) continue;
        m_cells[end] = Black;
        ends += RowLength(cell, step) == 5;
        m_cells[end] = Empty;
    }
    return ends;
}

int CRenjuJudge::FoursThrough(int cell, int step) {
    // Only the first empty point past either end of the row can join it into a five, so a line
    // holds two fours at most; two ends of one unbroken four are its straight four.
    const int ends = FiveEnds(cell, step);
    return ends == 2 && RowLength(cell, step) == 4 ? 1 : ends;
}

bool CRenjuJudge::ThreeThrough(int cell, int step, int depth) {
    for (int sign : {-1, 1}) {
        const int point = RowEnd(cell, sign * step);
        if (point < 0) continue;
        m_cells[point] = Black;
        const bool straight = RowLength(cell, step) == 4 && FiveEnds(cell, step) == 2;
        const bool real =
            straight && (depth >= DeepestLook || FoulOf(point, depth + 1) == EFoul::None);
        m_cells[point] = Empty;
        if (real) return true;
    }
    return false;
}

CRenjuJudge::EFoul CRenjuJudge::FoulOf(int cell, int depth) {
    const int steps[DirectionCount] = {StepOf(1, 0, Stride), StepOf(0, 1, Stride),
                                       StepOf(1, 1, Stride), StepOf(1, -1, Stride)};
    // A five wins, whatever else the stone makes.
    bool overline = false;
    for (int step : steps) {
        const int length = RowLength(cell, step);
        if (length == 5) return EFoul::None;
        overline = overline || length > 5;
    }
    if (overline) return EFoul::Overline;
    int fours = 0;
    bool hasFour[DirectionCount] = {};
    for (int line = 0; line < DirectionCount; ++line) {
        const int found = FoursThrough(cell, steps[line]);
        hasFour[line] = found > 0;
        fours += found;
    }
    if (fours >= 2) return EFoul::DoubleFour;
    int threes = 0;
    for (int line = 0; line < DirectionCount; ++line)
        if (!hasFour[line] && ThreeThrough(cell, steps[line], depth) && ++threes == 2)
            return EFoul::DoubleThree;
    return EFoul::None;
}
