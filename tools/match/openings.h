// SPDX-License-Identifier: MIT
// The fixed three-stone openings of the match: black, white, black, with white to move.
#pragma once

#include <array>
#include <span>

#include "core/types.h"

using Opening = std::array<BoardPoint, 3>;

std::span<const Opening> MatchOpenings();
