// SPDX-License-Identifier: MIT
// CFakeDialogs: records "dialog CLASS" for each dialog the window would run, without running it.
#pragma once

#include <QDialog>

#include "tests/support/window_trace.h"
#include "ui/dialog_runner.h"

class CFakeDialogs : public CDialogRunner {
  public:
    explicit CFakeDialogs(CWindowTrace& trace) : m_trace(trace) {}
    void Run(QDialog& dialog) override {
        m_trace.Add(QStringLiteral("dialog ") + dialog.metaObject()->className());
    }

  private:
    CWindowTrace& m_trace;
};
