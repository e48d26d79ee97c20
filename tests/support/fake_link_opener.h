// SPDX-License-Identifier: MIT
// CFakeLinkOpener: records "desktop TARGET", "browser command" and "start PROGRAM|ARG..."; each
// kind of call is answered with the next scripted result, then with the last one again.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <deque>
#include <utility>
#include <vector>

#include "tests/support/window_trace.h"
#include "ui/link_opener.h"

class CFakeLinkOpener : public CLinkOpener {
  public:
    explicit CFakeLinkOpener(CWindowTrace& trace) : m_trace(trace) {}

    // Answers at once, or with deferDesktop set only when FinishDesktop is called, the way the
    // desktop's handler reports when it exits.
    void OpenWithDesktop(const QString& target, QObject* context, CFinished finished) override {
        m_trace.Add("desktop " + target);
        const int result = Next(desktopResults, kOpened);
        if (!deferDesktop) {
            finished(result);
            return;
        }
        m_pending.push_back({QPointer<QObject>(context), std::move(finished), result});
    }
    QString BrowserCommand() override {
        m_trace.Add("browser command");
        return browserCommand;
    }
    int StartProgram(const QString& program, const QStringList& arguments) override {
        m_trace.Add("start " + (QStringList{program} + arguments).join('|'));
        return Next(startResults, kOpened);
    }

    // Reports every deferred open whose context still lives; returns how many were pending.
    int FinishDesktop() {
        auto pending = std::exchange(m_pending, {});
        for (auto& open : pending)
            if (open.context) open.finished(open.result);
        return static_cast<int>(pending.size());
    }

    std::deque<int> desktopResults;
    std::deque<int> startResults;
    QString browserCommand;
    bool deferDesktop = false;

  private:
    struct CPending {
        QPointer<QObject> context;
        CFinished finished;
        int result;
    };
    static int Next(std::deque<int>& results, int fallback) {
        if (results.empty()) return fallback;
        const int result = results.front();
        if (results.size() > 1) results.pop_front();
        return result;
    }

    CWindowTrace& m_trace;
    std::vector<CPending> m_pending;
};
