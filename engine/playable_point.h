// SPDX-License-Identifier: MIT
// Turns the computer's chosen point into one a manager accepts: on the board and empty.
#pragma once

#include <optional>

#include "core/position.h"
#include "core/types.h"

// The chosen point when it is on the board and empty; otherwise the empty point nearest the
// centre (by rings around (7, 7), each ring in scan order); nothing when the board is full.
std::optional<BoardPoint> PlayablePoint(const CPosition& position, BoardPoint chosen);
