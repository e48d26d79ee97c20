// SPDX-License-Identifier: MIT
// CQuitSignals: SIGTERM, SIGHUP and SIGINT (a desktop logging out, kill, Ctrl+C) as a call in the
// event loop, so the program ends as it would after a close rather than mid-way.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>

class CQuitSignals : public QObject {
  public:
    // The handlers stay installed for the object's life; quit runs in the event loop, once for
    // each signal that comes.
    explicit CQuitSignals(std::function<void()> quit);
    ~CQuitSignals() override;
    CQuitSignals(const CQuitSignals&) = delete;
    CQuitSignals& operator=(const CQuitSignals&) = delete;

  private:
    void OnSignal();

    std::function<void()> m_quit;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
