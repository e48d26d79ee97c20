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

void CMasterHelpers::Allocate(int count) {
    assert(m_running == 0);
    count = std::clamp(count, 0, MaxHelpers);
    for (; m_count < count; ++m_count) m_helpers[m_count] = std::make_unique<CHelper>(m_table);
    for (; m_count > count; --m_count) m_helpers[m_count - 1].reset();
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
    m_stop.store(false, std::memory_order_relaxed);
    m_running = m_count;
    for (int i = 0; i < m_running; ++i) {
        CHelper& helper = *m_helpers[i];
        // Set up here, before the thread starts, while the main search has not yet reordered
        // the root moves.
        helper.board = board;
        helper.clock.Start(timeUs, 0, &m_stop);
        helper.search.SetRoot(rootMoves);
        helper.thread = std::thread([&helper, i] { helper.search.Help(i); });
    }
}

void CMasterHelpers::Stop() {
    m_stop.store(true, std::memory_order_relaxed);
    for (int i = 0; i < m_running; ++i) {
        m_helpers[i]->thread.join();
        m_nodes += m_helpers[i]->clock.Nodes();
    }
    m_running = 0;
}
