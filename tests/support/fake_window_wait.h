// SPDX-License-Identifier: MIT
// CFakeWindowWait: records "wait MS" in the window's trace and ends the pause at once, unless a
// test holds it to act while it runs.
#pragma once

#include <utility>

#include "core/wait_service.h"
#include "tests/support/window_trace.h"

class CFakeWindowWait : public CWaitService {
  public:
    explicit CFakeWindowWait(CWindowTrace& trace) : m_trace(trace) {}
    void Wait(int ms, CPauseListener& listener) override {
        m_trace.Add("wait " + QString::number(ms));
        if (hold) {
            m_held = &listener;
            return;
        }
        listener.PauseEnded();
    }
    void Cancel() override { m_held = nullptr; }
    bool Held() const { return m_held != nullptr; }
    // Ends the pause held.
    void End() {
        if (CPauseListener* listener = std::exchange(m_held, nullptr)) listener->PauseEnded();
    }
    bool hold = false;

  private:
    CWindowTrace& m_trace;
    CPauseListener* m_held = nullptr;
};
