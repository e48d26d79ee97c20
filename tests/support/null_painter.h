// SPDX-License-Identifier: MIT
// CNullPainter: a board painter that draws nothing, for tests of the game without a window.
#pragma once

#include "session/board_painter.h"

class CNullPainter : public CBoardPainter {
  public:
    void SetPicture(EBoardPicture) override {}
    void PointChanged(int, int, Stone) override {}
    void BoardChanged(const StoneGrid&, const FiveLine*) override {}
};
