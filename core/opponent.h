// SPDX-License-Identifier: MIT
// COpponent: the computer player as the board's turns see it, whatever way it thinks.
#pragma once

#include "core/position.h"
#include "core/types.h"

class COpponent {
  public:
    virtual ~COpponent() = default;
    // The point `colour` plays next on `position`, at the game's `level`. It reads the grid only;
    // the position stays as it was. Searches with a budget of their own take it from their own
    // setup, not from here.
    virtual BoardPoint ChooseMove(const CPosition& position, Colour colour, AiLevel level) = 0;
};
