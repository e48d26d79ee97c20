// SPDX-License-Identifier: MIT
#include "ai/master/master_helpers.h"

#include <algorithm>
#include <cassert>

namespace {

// A helper's recursion goes at most a few hundred bytes a ply deep, yet its stack is counted
// generously: the pages it touches stay well within this.
constexpr std::size_t StackBytes = std::size_t{256} << 10;

}  // namespace

std::size_t CMasterHelpers::BytesEach() {
    return sizeof(CHelper) + StackBytes;
}

CMasterHelpers::~CMasterHelpers() {
    // Shrink joins the threads, and a helper sees `quit` only after its search returns, so a
    // search without a time limit has to be stopped first.
    Stop();
    Shrink(0);
}

void CMasterHelpers::Allocate(int count) {
    assert(m_running == 0);
    count = std::clamp(count, 0, MaxHelpers);
    Shrink(count);
    for (; m_count < count; ++m_count) {
        m_helpers[m_count] = std::make_unique<CHelper>(m_table);
        // A copy for the lambda, as m_count moves on while the thread runs. The slot is filled
        // before the thread starts, since Serve reads it at once.
        const int i = m_count;
        m_helpers[i]->thread = std::thread([this, i] { Serve(i); });
    }
}

void CMasterHelpers::Shrink(int count) {
    if (count >= m_count) return;
    {
        const std::lock_guard lock(m_mutex);
        // Set under the mutex, so a thread between testing its condition and falling asleep cannot
        // miss the wake-up.
        for (int i = count; i < m_count; ++i) m_helpers[i]->quit = true;
    }
    m_wake.notify_all();
    // Joined without the lock, which Serve needs to leave its wait.
    for (; m_count > count; --m_count) {
        m_helpers[m_count - 1]->thread.join();
        m_helpers[m_count - 1].reset();
    }
}

void CMasterHelpers::Serve(int i) {
    CHelper& helper = *m_helpers[i];
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return helper.go || helper.quit; });
        if (helper.quit) return;
        helper.go = false;
        // The lock is dropped for the search, or the helpers would run one at a time and Stop
        // could not get in to wait.
        lock.unlock();
        helper.search.Help(i);
        lock.lock();
        if (--m_busy == 0) m_done.notify_one();
    }
}

void CMasterHelpers::Clear() {
    assert(m_running == 0);
    for (int i = 0; i < m_count; ++i) {
        m_helpers[i]->threats.Clear();
        m_helpers[i]->search.Clear();
    }
}

void CMasterHelpers::Start(const CMasterBoard& board, std::span<const std::int16_t> rootMoves,
                           std::int64_t timeUs) {
    assert(m_running == 0);
    // Lowered before the clocks start, because CMasterClock::Start reads the flag and would stop
    // the new search at once.
    m_stop.store(false, std::memory_order_relaxed);
    m_running = m_count;
    {
        const std::lock_guard lock(m_mutex);
        m_busy = m_running;
        for (int i = 0; i < m_running; ++i) {
            CHelper& helper = *m_helpers[i];
            // Set up here, while the main search has not yet reordered the root moves.
            helper.board = board;
            helper.clock.Start(timeUs, 0, &m_stop);
            helper.search.SetRoot(rootMoves);
            helper.go = true;
        }
    }
    m_wake.notify_all();
}

void CMasterHelpers::Stop() {
    if (m_running == 0) return;
    m_stop.store(true, std::memory_order_relaxed);
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [&] { return m_busy == 0; });
    // With m_busy at 0 no helper is counting any more. The sums pile up in m_nodes until
    // TakeNodes.
    for (int i = 0; i < m_running; ++i) m_nodes += m_helpers[i]->clock.Nodes();
    m_running = 0;
}
