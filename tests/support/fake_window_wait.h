// SPDX-License-Identifier: MIT
// CFakeWindowWait: records "wait MS" in the window's trace and returns at once.
#pragma once

#include "core/wait_service.h"
#include "tests/support/window_trace.h"

class CFakeWindowWait : public CWaitService {
  public:
    explicit CFakeWindowWait(CWindowTrace& trace) : m_trace(trace) {}
    void Wait(int ms) override { m_trace.Add("wait " + QString::number(ms)); }

  private:
    CWindowTrace& m_trace;
};
