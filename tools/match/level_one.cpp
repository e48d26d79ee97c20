// SPDX-License-Identifier: MIT
#include "tools/match/level_one.h"

#include "ai/opponent_factory.h"

// The one place that knows how the game's own opponent is called: chosen by its level, as the
// window and the brain choose it.
BoardPoint LevelOneMove(const CPosition& position, Colour colour) {
    const std::unique_ptr<COpponent> opponent = MakeOpponent(AiLevel::Normal);
    return ChooseNow(*opponent, position, colour);
}
