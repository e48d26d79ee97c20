// SPDX-License-Identifier: MIT
#include "ui/think_worker.h"

#include <QMetaObject>
#include <cassert>

CThinkWorker::CThinkWorker(CThinker& thinker, QObject* parent)
    : QObject(parent), m_thinker(thinker) {}

CThinkWorker::~CThinkWorker() {
    Stop();
}

void CThinkWorker::Start(const CPosition& position, Colour colour) {
    assert(!Busy());
    if (m_stopped) {
        m_thinker.Reset();
        m_stopped = false;
    }
    const std::uint64_t search = ++m_search;
    m_thread = std::thread([this, position, colour, search] {
        const BoardPoint point = m_thinker.Think(position, colour);
        // Delivered through this object's thread; dropped if the worker is gone by then, which
        // it cannot be before this thread is joined.
        QMetaObject::invokeMethod(
            this, [this, search, point] { Finish(search, point); }, Qt::QueuedConnection);
    });
}

void CThinkWorker::Finish(std::uint64_t search, BoardPoint point) {
    if (search != m_search || !Busy()) return;
    m_thread.join();
    emit Answered(point);
}

void CThinkWorker::Stop() {
    if (!Busy()) return;
    m_thinker.Stop();
    m_thread.join();
    ++m_search;
    m_stopped = true;
}

void CThinkWorker::Reset() {
    Stop();
    m_thinker.Reset();
    m_stopped = false;
}
