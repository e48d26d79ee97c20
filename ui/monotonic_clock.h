// SPDX-License-Identifier: MIT
// CMonotonicClock: the game clock's time from the system's monotonic clock.
#pragma once

#include <QElapsedTimer>

#include "session/game_clock.h"

class CMonotonicClock : public CGameClock {
  public:
    CMonotonicClock() { m_timer.start(); }
    std::int64_t NowMilliseconds() override { return m_timer.elapsed(); }

  private:
    QElapsedTimer m_timer;
};
