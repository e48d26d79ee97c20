// SPDX-License-Identifier: MIT
// CBoardCanvas: where a board is shown; the board says what changed and the canvas draws it.
#pragma once

#include "core/position.h"
#include "core/types.h"

class CBoardCanvas {
  public:
    virtual ~CBoardCanvas() = default;
    // A stone went down on (x, y), or came off it when `stone` is Stone::Empty.
    virtual void PointChanged(int x, int y, Stone stone) = 0;
    // The whole board anew: every stone of `grid` and, when `five` is not null, the winning five
    // marked over its stones.
    virtual void BoardChanged(const StoneGrid& grid, const FiveLine* five) = 0;
};
