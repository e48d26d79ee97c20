// SPDX-License-Identifier: MIT
// The sound cues as the windows see them.
#pragma once

#include "core/cue.h"

class CCuePlayer {
  public:
    virtual ~CCuePlayer() = default;
    // Starts the cue and returns at once; a new cue stops the one playing. Missing files, folders
    // or sound devices give silence and false, never a wait.
    virtual bool PlayCue(ECue cue) = 0;
    // Plays the cue to its end, holding the caller at most the cue's length and a short margin,
    // and never more than a few seconds; returns at once when nothing can be heard, and plays
    // without holding the caller a cue whose length cannot be told.
    virtual void PlayCueToEnd(ECue cue) = 0;
};
