// SPDX-License-Identifier: MIT
// CMasterOpponent: the strong computer opponent, a threat and alpha-beta search behind one call.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "ai/master/master_board.h"
#include "ai/master/master_clock.h"
#include "ai/master/master_helpers.h"
#include "ai/master/master_listener.h"
#include "ai/master/master_search.h"
#include "ai/master/master_table.h"
#include "ai/master/master_threats.h"
#include "core/position.h"
#include "core/types.h"

// How much one move may cost; 0 means no limit of that kind. A node limit makes the choice
// depend on nothing but the position, its seed and the calls before it.
struct CMasterLimits {
    std::int64_t timeMs = 1000;
    std::int64_t nodes = 0;
    // A finer time limit for turns of a few milliseconds: when above 0 it takes timeMs's place.
    std::int64_t timeUs = 0;
};

// What the last call of ChooseMove found and spent.
struct CMasterStats {
    BoardPoint move{-1, -1};
    int depth = 0;           // the deepest iteration of the main search completed
    int selectiveDepth = 0;  // the deepest ply its lines reached, forced replies included
    std::int64_t nodes = 0;  // nodes of the main and the threat searches together
    std::int64_t timeMs = 0;
    int score = 0;           // from the mover's side
    bool forcedWin = false;  // the move starts a proven win
    bool forced = false;     // the move was the only sensible one: a five, a block, one defence
};

class CMasterOpponent {
  public:
    static constexpr std::int64_t DefaultTimeMs = 1000;
    static constexpr std::size_t DefaultMemory = std::size_t{32} << 20;
    static constexpr std::size_t MaxMemory = std::size_t{64} << 20;
    // Stones on the board up to which moves rated equal are picked among by its seed.
    static constexpr int VarietyStones = 6;
    static constexpr int MaxThreads = CMasterHelpers::MaxHelpers + 1;

    CMasterOpponent();
    CMasterOpponent(const CMasterOpponent&) = delete;
    CMasterOpponent& operator=(const CMasterOpponent&) = delete;

    void SetLimits(const CMasterLimits& limits) { m_limits = limits; }
    void SetSeed(std::uint64_t seed) { m_seed = seed; }
    // Sizes the transposition table to what the bytes leave once the helper threads' state is
    // paid for, at most MaxMemory bytes. The memory is taken at the next move, so the limits
    // may be set first and a master that never moves costs nothing.
    void SetMemory(std::size_t bytes);
    // The threads of every later search, from 1 to MaxThreads: the main one and helpers that
    // search beside it on the shared table (Lazy SMP). The helpers take at most half the memory
    // set, so a small memory gets fewer of them. A search on a node budget uses one thread
    // whatever is set, so that its move depends on nothing else.
    void SetThreads(int threads);
    // The cores this process may run on: fewer than the machine's under a CPU mask (taskset, a
    // container's quota of cores), at least 1.
    static int UsableCores();
    // The threads a search without a node budget uses.
    int Threads() const { return m_helperCount + 1; }
    // The bytes of the table: as many whole entries as fit in the bytes asked.
    std::size_t TableBytes() const { return m_table.Bytes(); }
    bool TableAllocated() const { return m_table.Allocated(); }
    // The bytes of the helper threads' state, made at the first search with helpers.
    std::size_t HelperBytes() const { return m_helpers.Bytes(); }
    // Forgets everything learnt in earlier searches, and lifts a stop.
    void NewGame();

    // The point for the colour to play in the position, on its board and under its rule: always
    // an empty point, or (-1, -1) when none is left. The master has one strength; its budget
    // comes from SetLimits.
    BoardPoint ChooseMove(const CPosition& position, Colour colour);
    // The same on the game's 15 x 15 board under free-style.
    BoardPoint ChooseMove(const StoneGrid& grid, Colour colour);
    // Safe from any thread: the search running now returns its best move within milliseconds,
    // and so does every later one until NewGame, so a stop asked for just before a search
    // starts is not lost.
    void RequestStop() { m_stop.store(true, std::memory_order_relaxed); }
    const CMasterStats& LastSearch() const { return m_stats; }
    // Told of the progress of every later search, on the searching thread; null for none.
    void SetListener(CMasterListener* listener) {
        m_listener = listener;
        m_search.SetListener(listener);
    }

  private:
    // Searches the board as it has been set up.
    BoardPoint Search(Colour colour);

    CMasterLimits m_limits;
    std::uint64_t m_seed = 0;
    std::atomic<bool> m_stop{false};
    CMasterStats m_stats;
    CMasterListener* m_listener = nullptr;
    std::size_t m_memory = DefaultMemory;
    int m_threadsAsked = 1;
    int m_helperCount = 0;
    CMasterBoard m_board;
    CMasterClock m_clock;
    CMasterTable m_table;
    CMasterThreats m_threats{m_board, m_clock};
    CMasterSearch m_search{m_board, m_clock, m_table, m_threats};
    CMasterHelpers m_helpers{m_table};
};
