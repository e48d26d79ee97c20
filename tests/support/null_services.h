// SPDX-License-Identifier: MIT
// Services for the board that do nothing at all, for tests that look only at the game.
#pragma once

#include "core/cue_service.h"
#include "core/draw_target.h"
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

class CNullTarget : public CDrawTarget {
  public:
    void BitBlt(int, int, int, int, const CSurface&, int, int, RasterOp) override {}
};
