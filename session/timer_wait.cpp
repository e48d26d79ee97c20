// SPDX-License-Identifier: MIT
#include "session/timer_wait.h"

#include <cassert>

// Turns a single-shot timer into a pause that reports its end to one listener at a time.
CTimerWait::CTimerWait() {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        CPauseListener* listener = m_listener;
        // Cleared before the call, so PauseEnded can begin another Wait without tripping its
        // assert.
        m_listener = nullptr;
        if (listener != nullptr) listener->PauseEnded();
    });
}

void CTimerWait::Wait(int milliseconds, CPauseListener& listener) {
    assert(m_listener == nullptr);
    m_listener = &listener;
    m_timer.start(milliseconds);
}

void CTimerWait::Cancel() {
    m_timer.stop();
    m_listener = nullptr;
}
