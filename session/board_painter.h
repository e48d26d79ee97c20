// SPDX-License-Identifier: MIT
// CBoardPainter: the window's drawing of the board as the game drives it.
#pragma once

#include "core/board_canvas.h"
#include "session/board_options.h"

// The board tells it what changed; the game tells it which picture lies under the stones, before
// the board is drawn anew on it.
class CBoardPainter : public CBoardCanvas {
  public:
    virtual void SetPicture(EBoardPicture picture) = 0;
};
