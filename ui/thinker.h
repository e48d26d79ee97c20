// SPDX-License-Identifier: MIT
// CThinker: a search for a move that runs on a worker thread and can be stopped from the window.
#pragma once

#include "core/position.h"
#include "core/types.h"

class CThinker {
  public:
    virtual ~CThinker() = default;
    // On the worker thread: the point `colour` plays next on `position`.
    virtual BoardPoint Think(const CPosition& position, Colour colour) = 0;
    // From the window's thread while Think runs: it returns within milliseconds.
    virtual void Stop() = 0;
    // From the window's thread while nothing runs: a new game, and later searches take their full
    // time again after a stop.
    virtual void Reset() = 0;
};
