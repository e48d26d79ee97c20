// SPDX-License-Identifier: MIT
// CMasterHelpers: the helper threads of a search on several threads, each with a board, clock,
// threat search and move-ordering statistics of its own, all on the one shared table. The threads
// are made with their state and wait between searches, so a move starts none.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <utility>

#include "ai/master/master_board.h"
#include "ai/master/master_clock.h"
#include "ai/master/master_search.h"
#include "ai/master/master_table.h"
#include "ai/master/master_threats.h"

class CMasterHelpers {
  public:
    static constexpr int MaxHelpers = 63;

    explicit CMasterHelpers(CMasterTable& table) : m_table(table) {}
    CMasterHelpers(const CMasterHelpers&) = delete;
    CMasterHelpers& operator=(const CMasterHelpers&) = delete;
    ~CMasterHelpers();

    // What one helper's state and the stack of its thread take.
    static std::size_t BytesEach();
    // Makes the state and the thread of so many helpers, up to MaxHelpers, keeping what exists
    // and ending any more; none searches.
    void Allocate(int count);
    int Count() const { return m_count; }
    // The bytes of the helpers' state made so far.
    std::size_t Bytes() const { return static_cast<std::size_t>(m_count) * BytesEach(); }
    // Forgets the move-ordering statistics and proofs of earlier games.
    void Clear();

    // Starts every helper made on the board's position with its root moves, each for at most
    // `timeUs` (0 for no limit) or until Stop.
    void Start(const CMasterBoard& board, std::span<const std::int16_t> rootMoves,
               std::int64_t timeUs);
    // Stops the helpers running and waits for them: within a few tens of microseconds.
    void Stop();
    // The nodes the helpers searched since the last call, once stopped.
    std::int64_t TakeNodes() { return std::exchange(m_nodes, 0); }

  private:
    struct CHelper {
        explicit CHelper(CMasterTable& table) : search(board, clock, table, threats) {}
        CMasterBoard board;
        CMasterClock clock;
        CMasterThreats threats{board, clock};
        CMasterSearch search;
        std::thread thread;
        // Guarded by m_mutex: a search to run, or the thread to end.
        bool go = false;
        bool quit = false;
    };

    // The thread of helper i: one search each time Start says go.
    void Serve(int i);
    // Ends the threads of the helpers from `count` on and frees them.
    void Shrink(int count);

    CMasterTable& m_table;
    std::array<std::unique_ptr<CHelper>, MaxHelpers> m_helpers;
    int m_count = 0;
    int m_running = 0;
    std::atomic<bool> m_stop{false};
    std::int64_t m_nodes = 0;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    // Guarded by m_mutex: the helpers of the running search that have not yet finished.
    int m_busy = 0;
};
