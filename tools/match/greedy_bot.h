// SPDX-License-Identifier: MIT
// GreedyMove: a one-ply sparring partner that makes or stops fives, fours and threes.
#pragma once

#include "tools/match/match_referee.h"

// The point with the best count of unbroken runs it makes for the colour and blocks for the other
// side; the first in scan order among equals. It keeps to the position's rule: no forbidden
// point, and no worth in a run longer than five where only exactly five wins.
BoardPoint GreedyMove(const CPosition& position, Colour colour);
