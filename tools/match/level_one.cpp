// SPDX-License-Identifier: MIT
#include "tools/match/level_one.h"

#include "ai/opponent_factory.h"

// The one place that knows how the game's own opponent is called: chosen by its level, as the
// window and the brain choose it.
BoardPoint LevelOneMove(const MatchGrid& grid, Colour colour) {
    const std::unique_ptr<COpponent> opponent = MakeOpponent(AiLevel::Normal);
    CPosition position;
    for (int x = 0; x < BoardSize; ++x)
        for (int y = 0; y < BoardSize; ++y) position.Put(x, y, grid[CellIndex(x, y)]);
    return ChooseNow(*opponent, position, colour);
}
