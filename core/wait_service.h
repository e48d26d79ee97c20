// SPDX-License-Identifier: MIT
// The blocking pause that the board makes for every stone, reached through this interface.
#pragma once

class CWaitService {
  public:
    virtual ~CWaitService() = default;
    // Holds the caller for the given time; the window may repaint meanwhile but takes no input.
    virtual void Wait(int milliseconds) = 0;
};
