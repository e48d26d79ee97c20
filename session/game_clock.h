// SPDX-License-Identifier: MIT
// The game clock's time source: monotonic, so setting the system clock cannot move a game's span.
#pragma once

#include <cstdint>

class CGameClock {
  public:
    virtual ~CGameClock() = default;
    virtual std::int64_t NowMilliseconds() = 0;
};
