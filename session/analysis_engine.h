// SPDX-License-Identifier: MIT
// CAnalysisEngine: what thinks about a position for the analysis, and how it is stopped.
#pragma once

#include "ai/master/master_listener.h"
#include "core/position.h"
#include "core/types.h"

class CAnalysisEngine {
  public:
    virtual ~CAnalysisEngine() = default;
    // On the owner's thread while nothing is analysed: the next Analyse starts afresh, a stop
    // lifted.
    virtual void Prepare() = 0;
    // On the analysis's own thread: thinks about the grid with `toMove` to move, telling the
    // listener as it goes, until it has nothing more to find or is stopped.
    virtual void Analyse(const StoneGrid& grid, Colour toMove, CMasterListener& listener) = 0;
    // From any thread: the running Analyse returns within milliseconds, and so does any until the
    // next Prepare.
    virtual void Stop() = 0;
};
