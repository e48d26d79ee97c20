// SPDX-License-Identifier: MIT
// LevelOneMove: the game's own opponent at level 1.
#pragma once

#include "tools/match/match_referee.h"

// The position carries the rule.
BoardPoint LevelOneMove(const CPosition& position, Colour colour);
