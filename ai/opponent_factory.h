// SPDX-License-Identifier: MIT
// The one choice of the computer opponent by level, for the window, the brain and the match tool.
#pragma once

#include <cstdint>
#include <memory>

#include "core/opponent.h"

// Levels 0 to 2 (and any stored value outside the four, which plays like Normal) give the shape
// opponent, Master the master with its default budget and the seed that picks among its equal
// opening moves.
std::unique_ptr<COpponent> MakeOpponent(AiLevel level, std::uint64_t seed = 0);

// The answer of an opponent that thinks on the caller's thread, as made by MakeOpponent.
BoardPoint ChooseNow(COpponent& opponent, const CPosition& position, Colour colour);
