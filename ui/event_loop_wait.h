// SPDX-License-Identifier: MIT
// CEventLoopWait: the board's pause, during which the window repaints but takes no user input.
#pragma once

#include "core/wait_service.h"

class CEventLoopWait : public CWaitService {
  public:
    // Runs the event loop for the time without user input; input that arrives meanwhile stays
    // queued and is handled after the caller goes on.
    void Wait(int milliseconds) override;
    // True while such a pause runs: the board is within a move, between a stone and the next.
    static bool Pausing();
};
