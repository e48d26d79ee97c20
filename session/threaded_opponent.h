// SPDX-License-Identifier: MIT
// CThreadedOpponent: an opponent that thinks on the caller's thread, run on a thread of its own so
// that the window goes on; its answer comes back through the event loop.
#pragma once

#include <QObject>
#include <cstdint>
#include <thread>

#include "core/opponent.h"

class CThreadedOpponent : public QObject, public COpponent {
    Q_OBJECT
  public:
    // The inner opponent is not owned and outlives this one.
    explicit CThreadedOpponent(COpponent& inner, QObject* parent = nullptr);
    ~CThreadedOpponent() override;

    // The search runs on a copy of the position; the answer is delivered on this object's thread.
    void StartThinking(const CPosition& position, Colour colour,
                       COpponentListener& listener) override;
    // Stops the running search, waits for it to end and drops its answer.
    void StopThinking() override;
    // Stops what runs and lets the inner opponent forget the game.
    void NewGame() override;
    bool Busy() const { return m_thread.joinable(); }

  private:
    void Finish(std::uint64_t search, BoardPoint point);

    COpponent& m_inner;
    COpponentListener* m_listener = nullptr;
    std::thread m_thread;
    // Each search's number: an answer from one that was stopped is never delivered.
    std::uint64_t m_search = 0;
    // A stopped inner opponent stays stopped until its next new game.
    bool m_stopped = false;
};
