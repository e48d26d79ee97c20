// SPDX-License-Identifier: MIT
// Move choice of the computer opponent.
#include "core/board.h"

BoardPoint CBoard::ChooseMove(int) {
    for (int r = 0; r < BoardSize; ++r)
        for (int x = 7 - r; x <= 7 + r; ++x)
            for (int y = 7 - r; y <= 7 + r; ++y)
                if (OnBoard(x, y) && m_grid[CellIndex(x, y)] == StoneEmpty) return {x, y};
    return {7, 7};
}

void CBoard::ClearShapes(ShapeTable& target) { target.fill(NoShape); }
