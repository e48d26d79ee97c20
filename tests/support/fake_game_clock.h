// SPDX-License-Identifier: MIT
// CFakeClock: the game clock's time, moved by the test.
#pragma once

#include <cstdint>

#include "session/game_clock.h"

class CFakeClock : public CGameClock {
  public:
    std::int64_t NowMilliseconds() override { return now; }
    std::int64_t now = 1000000;
};
