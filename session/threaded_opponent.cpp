// SPDX-License-Identifier: MIT
#include "session/threaded_opponent.h"

#include <QMetaObject>
#include <cassert>

namespace {

// Runs the inner opponent's blocking search on a worker thread, where CCatch collects the answer,
// and queues it to Finish, which joins the thread and tells the listener. The worker itself
// touches none of m_listener, m_search and m_stopped; they belong to the calling side.
class CCatch : public COpponentListener {
  public:
    void Answered(BoardPoint point) override { answer = point; }
    BoardPoint answer{-1, -1};
};

}  // namespace

CThreadedOpponent::CThreadedOpponent(COpponent& inner, QObject* parent)
    : QObject(parent), m_inner(inner) {}

CThreadedOpponent::~CThreadedOpponent() {
    StopThinking();
}

void CThreadedOpponent::StartThinking(const CPosition& position, Colour colour,
                                      COpponentListener& listener) {
    assert(!Busy());
    if (m_stopped) {
        m_inner.NewGame();
        m_stopped = false;
    }
    m_listener = &listener;
    const std::uint64_t search = ++m_search;
    m_thread = std::thread([this, position, colour, search] {
        CCatch answer;
        m_inner.StartThinking(position, colour, answer);
        // Delivered through this object's thread; the object cannot be gone by then, since its
        // destructor joins this thread first.
        QMetaObject::invokeMethod(
            this, [this, search, point = answer.answer] { Finish(search, point); },
            Qt::QueuedConnection);
    });
}

void CThreadedOpponent::Finish(std::uint64_t search, BoardPoint point) {
    // An answer may already be queued when StopThinking runs: search 3 then arrives while m_search
    // is 4 and is dropped.
    if (search != m_search || !Busy()) return;
    m_thread.join();
    // The thread is joined and the member cleared before the call, so the listener can start the
    // next search from within Answered.
    COpponentListener* listener = m_listener;
    m_listener = nullptr;
    listener->Answered(point);
}

void CThreadedOpponent::StopThinking() {
    if (!Busy()) return;
    // Must come before the join, which would otherwise wait for the full search.
    m_inner.StopThinking();
    m_thread.join();
    ++m_search;
    m_listener = nullptr;
    m_stopped = true;
}

void CThreadedOpponent::NewGame() {
    StopThinking();
    m_inner.NewGame();
    m_stopped = false;
}
