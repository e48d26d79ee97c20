// SPDX-License-Identifier: MIT
// CMasterClock: counts search nodes and tells the search when its time, nodes or caller say stop.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

class CMasterClock {
  public:
    // A limit of 0 means none. The stop flag is read, never written.
    void Start(std::int64_t timeUs, std::int64_t nodes, const std::atomic<bool>* stop);

    // Counts one node; true once the search must unwind, for good or for the current cap.
    bool Tick() {
        ++m_nodes;
        if (m_nodeLimit && m_nodes >= m_nodeLimit) m_stopped = true;
        if ((m_nodes & CheckMask) == 0) Check();
        return m_stopped || m_nodes >= m_capNodes || m_capHit;
    }
    // Caps the work of one part of the search at so many more nodes and microseconds.
    void SetCap(std::int64_t nodes, std::int64_t us);
    void ClearCap();

    bool Stopped() const { return m_stopped; }
    bool CapHit() const { return m_capHit || m_nodes >= m_capNodes; }
    std::int64_t Nodes() const { return m_nodes; }
    std::int64_t NodeLimit() const { return m_nodeLimit; }
    std::int64_t TimeLimitUs() const { return m_timeUs; }
    std::int64_t ElapsedUs() const;
    std::int64_t ElapsedMs() const { return ElapsedUs() / 1000; }

  private:
    // The clock and the stop flag are read every 64 nodes, some tens of microseconds: even a
    // turn of one millisecond is kept, and reading the clock costs well under 1% of the time.
    static constexpr std::int64_t CheckMask = 63;
    static constexpr std::int64_t NoCap = INT64_MAX;

    void Check();

    std::chrono::steady_clock::time_point m_start{};
    const std::atomic<bool>* m_stop = nullptr;
    std::int64_t m_timeUs = 0;
    std::int64_t m_nodeLimit = 0;
    std::int64_t m_nodes = 0;
    std::int64_t m_capNodes = NoCap;
    std::int64_t m_capUs = NoCap;
    bool m_capHit = false;
    bool m_stopped = false;
};
