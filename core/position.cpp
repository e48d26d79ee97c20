// SPDX-License-Identifier: MIT
// The five test walks the four lines point by point, counting runs, as the player reads them.
#include "core/position.h"

#include "core/renju_judge.h"

namespace {

// The four lines through a point, in the order the five test tries them.
constexpr int LineStep[DirectionCount][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};

}  // namespace

// Walks outward from the point both ways without reading the point itself, so a caller can ask
// about a stone not yet placed.
LineRun RunThrough(const StoneGrid& grid, int x, int y, Colour colour, int line) {
    assert(OnBoard(x, y) && line >= 0 && line < DirectionCount);
    LineRun run{1, 0};
    for (int sign : {-1, 1}) {
        int cx = x + sign * LineStep[line][0], cy = y + sign * LineStep[line][1];
        // The bounds test must come first: on 15 x 15, (0, 15) would index cell 15, which is (1,
        // 0).
        while (OnBoard(cx, cy) && grid[CellIndex(cx, cy)] == StoneOf(colour)) {
            ++run.length;
            cx += sign * LineStep[line][0];
            cy += sign * LineStep[line][1];
        }
        run.openEnds += OnBoard(cx, cy) && grid[CellIndex(cx, cy)] == Stone::Empty;
    }
    return run;
}

// Each line keeps its own running count as the offset goes from -5 to 5, so a five is reported at
// its last stone.
std::optional<FiveLine> CPosition::FindFive(Colour colour, int x, int y) const {
    const Stone stone = StoneOf(colour);
    const bool exact =
        m_rule == GameRule::Standard || (m_rule == GameRule::Renju && colour == Colour::Black);
    const auto holds = [&](int line, int i) {
        const int px = x + i * LineStep[line][0];
        const int py = y + i * LineStep[line][1];
        return Contains(px, py) && m_grid[CellIndex(px, py, m_size)] == stone;
    };
    int run[DirectionCount] = {};
    for (int i = -5; i <= 5; ++i) {
        for (int line = 0; line < DirectionCount; ++line) {
            if (!holds(line, i)) {
                // A gap or the board's edge restarts the count, so only unbroken stones add up.
                run[line] = 0;
                continue;
            }
            if (++run[line] < 5 || (run[line] > 5 && !exact)) continue;
            // With stones at offsets -2 to 2, the count reaches 5 at i = 2, giving s = -2 and an
            // end at offset 3.
            const int s = i - run[line] + 1;
            // An exact five is one that does not go on past either end.
            if (exact && (run[line] > 5 || holds(line, s - 1) || holds(line, i + 1))) continue;
            return FiveLine{{x + s * LineStep[line][0], y + s * LineStep[line][1]},
                            {x + (s + 5) * LineStep[line][0], y + (s + 5) * LineStep[line][1]}};
        }
    }
    return std::nullopt;
}

bool CPosition::Forbidden(int x, int y, Colour colour) const {
    assert(Contains(x, y) && At(x, y) == Stone::Empty);
    if (m_rule != GameRule::Renju || colour != Colour::Black) return false;
    // The judge tries its stones on a copy, built anew for each call.
    return CRenjuJudge(*this).Forbidden(x, y);
}

// The grid is untouched; the stone itself goes down through Put.
void CPosition::PushMove(int x, int y, Colour colour) {
    assert(m_moveCount < m_size * m_size && Contains(x, y));
    m_moves[m_moveCount] = {1, colour, x, y};
    ++m_moveCount;
}

MoveRecord CPosition::PopMove() {
    assert(m_moveCount > 0);
    MoveRecord& record = m_moves[--m_moveCount];
    m_grid[CellIndex(record.x, record.y, m_size)] = Stone::Empty;
    // The returned copy therefore has used at 0, with colour and point intact.
    record.used = 0;
    return record;
}

void CPosition::Clear() {
    m_grid.fill(Stone::Empty);
    for (MoveRecord& record : m_moves) record.used = 0;
    m_moveCount = 0;
}

void CPosition::Reset(int size) {
    assert(size >= BoardSize && size <= MaxBoardSize);
    m_size = size;
    // Cell indices depend on the size: (1, 0) moves from 15 to 20, so old stones cannot stay.
    Clear();
}
