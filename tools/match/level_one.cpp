// SPDX-License-Identifier: MIT
#include "tools/match/level_one.h"

#include "ai/shape_opponent.h"

// The one place that knows how the game's own opponent is called.
BoardPoint LevelOneMove(const MatchGrid& grid, Colour colour) {
    CShapeOpponent opponent;
    CPosition position;
    for (int x = 0; x < BoardSize; ++x)
        for (int y = 0; y < BoardSize; ++y) position.Put(x, y, grid[CellIndex(x, y)]);
    return opponent.ChooseMove(position, colour, AiLevel::Normal);
}
