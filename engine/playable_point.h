// SPDX-License-Identifier: MIT
// Turns the computer's chosen point into one a manager accepts: on the board, empty and allowed
// by the rule.
#pragma once

#include <optional>

#include "core/position.h"
#include "core/types.h"

// The chosen point when it is on the board, empty and not forbidden to `colour`; otherwise the
// nearest such point to the centre (by rings around it, each ring in scan order); nothing when
// there is none.
std::optional<BoardPoint> PlayablePoint(const CPosition& position, BoardPoint chosen,
                                        Colour colour);
