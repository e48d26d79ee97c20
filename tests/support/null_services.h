// SPDX-License-Identifier: MIT
// Services for the board that do nothing at all, for tests that look only at the game.
#pragma once

#include "core/board_canvas.h"
#include "core/cue_service.h"
#include "core/wait_service.h"

class CNullCue : public CCueService {
  public:
    void PlayCue(ECue) override {}
};

class CNullWait : public CWaitService {
  public:
    void Wait(int, CPauseListener& listener) override { listener.PauseEnded(); }
    void Cancel() override {}
};

class CNullCanvas : public CBoardCanvas {
  public:
    void PointChanged(int, int, Stone) override {}
    void BoardChanged(const StoneGrid&, const FiveLine*) override {}
};
