// SPDX-License-Identifier: MIT
// The sound cue that the board starts for every stone, reached through this interface.
#pragma once

#include "core/cue.h"

class CCueService {
  public:
    virtual ~CCueService() = default;
    // Starts the cue and returns at once.
    virtual void PlayCue(ECue cue) = 0;
};
