// SPDX-License-Identifier: MIT
// CFakeFileDialogs: records "open record" and "save record" and answers with the path set.
#pragma once

#include "tests/support/window_trace.h"
#include "ui/file_dialogs.h"

class CFakeFileDialogs : public CFileDialogs {
  public:
    explicit CFakeFileDialogs(CWindowTrace& trace) : m_trace(trace) {}
    QString OpenRecordPath(QWidget*) override {
        m_trace.Add(QStringLiteral("open record"));
        return path;
    }
    QString SaveRecordPath(QWidget*) override {
        m_trace.Add(QStringLiteral("save record"));
        return path;
    }
    QString OpenEnginePath(QWidget*) override {
        m_trace.Add(QStringLiteral("open engine"));
        return path;
    }

    // The answer of the next dialog; empty is Cancel.
    QString path;

  private:
    CWindowTrace& m_trace;
};
