// SPDX-License-Identifier: MIT
// The five test walks the four lines point by point, counting runs, as the player reads them.
#include "core/position.h"

namespace {

// The four lines through a point, in the order the five test tries them.
constexpr int LineStep[DirectionCount][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};

}  // namespace

LineRun RunThrough(const StoneGrid& grid, int x, int y, Colour colour, int line) {
    assert(OnBoard(x, y) && line >= 0 && line < DirectionCount);
    LineRun run{1, 0};
    for (int sign : {-1, 1}) {
        int cx = x + sign * LineStep[line][0], cy = y + sign * LineStep[line][1];
        while (OnBoard(cx, cy) && grid[CellIndex(cx, cy)] == StoneOf(colour)) {
            ++run.length;
            cx += sign * LineStep[line][0];
            cy += sign * LineStep[line][1];
        }
        run.openEnds += OnBoard(cx, cy) && grid[CellIndex(cx, cy)] == Stone::Empty;
    }
    return run;
}

std::optional<FiveLine> CPosition::FindFive(Colour colour, int x, int y) const {
    const Stone stone = StoneOf(colour);
    int run[DirectionCount] = {};
    int runStart[DirectionCount] = {};
    for (int i = -5; i <= 5; ++i) {
        for (int line = 0; line < DirectionCount; ++line) {
            const int px = x + i * LineStep[line][0];
            const int py = y + i * LineStep[line][1];
            if (!OnBoard(px, py) || m_grid[CellIndex(px, py)] != stone) {
                run[line] = 0;
                continue;
            }
            if (++run[line] == 1) runStart[line] = i;
            if (run[line] == 5) {
                const int s = runStart[line];
                return FiveLine{{x + s * LineStep[line][0], y + s * LineStep[line][1]},
                                {x + (s + 5) * LineStep[line][0], y + (s + 5) * LineStep[line][1]}};
            }
        }
    }
    return std::nullopt;
}

void CPosition::PushMove(int x, int y, Colour colour) {
    assert(m_moveCount < PointCount && OnBoard(x, y));
    m_moves[m_moveCount] = {1, colour, x, y};
    ++m_moveCount;
}

MoveRecord CPosition::PopMove() {
    assert(m_moveCount > 0);
    MoveRecord& record = m_moves[--m_moveCount];
    m_grid[CellIndex(record.x, record.y)] = Stone::Empty;
    record.used = 0;
    return record;
}

void CPosition::Clear() {
    m_grid.fill(Stone::Empty);
    for (MoveRecord& record : m_moves) record.used = 0;
    m_moveCount = 0;
}
