// SPDX-License-Identifier: MIT
// CTimerWait: the board's pause as a timer of the event loop, which goes on meanwhile.
#pragma once

#include <QTimer>

#include "core/wait_service.h"

class CTimerWait : public CWaitService {
  public:
    CTimerWait();
    void Wait(int milliseconds, CPauseListener& listener) override;
    void Cancel() override;

  private:
    QTimer m_timer;
    CPauseListener* m_listener = nullptr;
};
