// SPDX-License-Identifier: MIT
// The pause that the board makes for every stone: started here, its end heard by a listener.
#pragma once

class CPauseListener {
  public:
    virtual ~CPauseListener() = default;
    virtual void PauseEnded() = 0;
};

class CWaitService {
  public:
    virtual ~CWaitService() = default;
    // Starts a pause and returns at once; the listener hears its end once, unless it is cancelled
    // first. One pause at a time; the window takes input meanwhile.
    virtual void Wait(int milliseconds, CPauseListener& listener) = 0;
    // Ends the running pause, if any, without telling its listener.
    virtual void Cancel() = 0;
};
