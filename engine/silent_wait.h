// SPDX-License-Identifier: MIT
// A wait service that returns at once: the engine's board never pauses.
#pragma once

#include "core/wait_service.h"

class CSilentWait : public CWaitService {
  public:
    void Wait(int) override {}
};
