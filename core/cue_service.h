// SPDX-License-Identifier: MIT
// The sound cue that the board starts for every stone, reached through this interface.
#pragma once

class CCueService {
  public:
    virtual ~CCueService() = default;
    // Starts the cue named relative to the program's folder ("dat\downzi.wav") and returns at once.
    virtual void PlayCue(const char* relativePath) = 0;
};
