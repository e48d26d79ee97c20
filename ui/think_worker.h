// SPDX-License-Identifier: MIT
// CThinkWorker: runs one search at a time on a thread of its own and hands its answer back to the
// window's thread.
#pragma once

#include <QObject>
#include <cstdint>
#include <thread>

#include "core/position.h"
#include "core/types.h"
#include "ui/thinker.h"

class CThinkWorker : public QObject {
    Q_OBJECT
  public:
    explicit CThinkWorker(CThinker& thinker, QObject* parent = nullptr);
    ~CThinkWorker() override;

    // Starts a search on a copy of the position; only while none runs.
    void Start(const CPosition& position, Colour colour);
    // Stops the running search, waits for it to end and drops its answer.
    void Stop();
    // A new game: stops what runs and lets the thinker forget it.
    void Reset();
    bool Busy() const { return m_thread.joinable(); }

  signals:
    // On the window's thread, once the search has ended.
    void Answered(BoardPoint point);

  private:
    void Finish(std::uint64_t search, BoardPoint point);

    CThinker& m_thinker;
    std::thread m_thread;
    // Each search's number: an answer from one that was stopped is never delivered.
    std::uint64_t m_search = 0;
    bool m_stopped = false;
};
