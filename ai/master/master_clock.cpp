// SPDX-License-Identifier: MIT
#include "ai/master/master_clock.h"

#include <algorithm>

// Keeps a search within its time, its nodes and a temporary cap. Start sets the limits; Check
// turns a passed deadline or a raised stop flag into m_stopped, which holds until the next Start,
// while an expired cap sets only m_capHit.
void CMasterClock::Start(std::int64_t timeUs, std::int64_t nodes, const std::atomic<bool>* stop) {
    m_start = std::chrono::steady_clock::now();
    m_stop = stop;
    m_timeUs = std::max<std::int64_t>(timeUs, 0);
    m_nodeLimit = std::max<std::int64_t>(nodes, 0);
    m_nodes = 0;
    m_stopped = false;
    ClearCap();
    // A stop asked for before the start holds from the first node.
    Check();
}

void CMasterClock::SetCap(std::int64_t nodes, std::int64_t us) {
    // Compared by subtraction, so the sum cannot overflow. At node 1000, 500 more caps at 1500; 0
    // nodes is a cap already hit, whereas 0 us below means no time cap.
    m_capNodes = nodes >= NoCap - m_nodes ? NoCap : m_nodes + nodes;
    m_capUs = us > 0 && us < NoCap - ElapsedUs() ? ElapsedUs() + us : NoCap;
    m_capHit = false;
}

void CMasterClock::ClearCap() {
    m_capNodes = NoCap;
    m_capUs = NoCap;
    m_capHit = false;
}

std::int64_t CMasterClock::ElapsedUs() const {
    const auto elapsed = std::chrono::steady_clock::now() - m_start;
    return std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count();
}

void CMasterClock::Check() {
    if (m_stop && m_stop->load(std::memory_order_relaxed)) m_stopped = true;
    if (m_timeUs <= 0 && m_capUs == NoCap) return;
    const std::int64_t elapsed = ElapsedUs();
    if (m_timeUs > 0 && elapsed >= m_timeUs) m_stopped = true;
    if (elapsed >= m_capUs) m_capHit = true;
}
