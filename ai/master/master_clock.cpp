// SPDX-License-Identifier: MIT
#include "ai/master/master_clock.h"

void CMasterClock::Start(std::int64_t timeMs, std::int64_t nodes, const std::atomic<bool>* stop) {
    m_start = std::chrono::steady_clock::now();
    m_stop = stop;
    m_timeMs = timeMs;
    m_nodeLimit = nodes;
    m_nodes = 0;
    m_stopped = false;
    ClearCap();
    // A stop asked for before the start holds from the first node.
    Check();
}

void CMasterClock::SetCap(std::int64_t nodes, std::int64_t ms) {
    m_capNodes = m_nodes + nodes;
    m_capMs = ms > 0 ? ElapsedMs() + ms : NoCap;
    m_capHit = false;
}

void CMasterClock::ClearCap() {
    m_capNodes = NoCap;
    m_capMs = NoCap;
    m_capHit = false;
}

std::int64_t CMasterClock::ElapsedMs() const {
    const auto elapsed = std::chrono::steady_clock::now() - m_start;
    return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

void CMasterClock::Check() {
    if (m_stop && m_stop->load(std::memory_order_relaxed)) m_stopped = true;
    if (m_timeMs <= 0 && m_capMs == NoCap) return;
    const std::int64_t elapsed = ElapsedMs();
    if (m_timeMs > 0 && elapsed >= m_timeMs) m_stopped = true;
    if (elapsed >= m_capMs) m_capHit = true;
}
