// SPDX-License-Identifier: MIT
// CSoundOutput: the one sound a cue player has going, behind an interface that tests replace.
#pragma once

#include <QString>

class CSoundOutput {
  public:
    virtual ~CSoundOutput() = default;
    // Whether the system offers any audio output at all.
    virtual bool HasDevice() = 0;
    // Stops the current sound and starts the wave file at the full path; false if it cannot.
    virtual bool Start(const QString& fullPath) = 0;
    virtual void Stop() = 0;
    // Holds the caller until the current sound ends, but never longer than the bound.
    virtual void WaitWhilePlaying(int boundMs) = 0;
};
