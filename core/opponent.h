// SPDX-License-Identifier: MIT
// COpponent: the computer player, whatever way it thinks: asked about a position, it answers later
// or at once, and can be stopped.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/position.h"
#include "core/types.h"

class COpponentListener {
  public:
    virtual ~COpponentListener() = default;
    // The point chosen: an empty point, or (-1, -1) when none is left.
    virtual void Answered(BoardPoint point) = 0;
};

// What a move may cost an opponent that plans its search; 0 means no limit of that kind. The
// shape opponent never comes near any limit and ignores it.
struct COpponentBudget {
    std::int64_t timeMs = 0;
    std::int64_t nodes = 0;
    std::int64_t timeUs = 0;  // when above 0, a finer time limit in timeMs's place
};

// What an opponent that searches tells of the search behind its last answer, for the tools that
// print figures; all zero for one that does not search.
struct COpponentSearch {
    std::int64_t nodes = 0;
    int depth = 0;        // the deepest iteration completed
    bool forced = false;  // the answer needed no search: a five, a block, one defence, a proven win
};

class COpponent {
  public:
    virtual ~COpponent() = default;
    // Starts thinking about the point `colour` plays next on `position`, which is read only and
    // copied by an opponent that keeps it. The answer comes through `listener` once: within this
    // call for an opponent that thinks on the caller's thread, later and on the caller's thread
    // for one that thinks elsewhere. One search at a time.
    virtual void StartThinking(const CPosition& position, Colour colour,
                               COpponentListener& listener) = 0;
    // From any thread while a search runs: it ends within milliseconds. One that thinks on the
    // caller's thread still answers with the best it found; one that thinks elsewhere drops it.
    virtual void StopThinking() = 0;
    // While no search runs: a new game; what earlier searches learnt is forgotten and a stop
    // lifted.
    virtual void NewGame() = 0;
    // The budget of every later move, and the bytes its tables may take.
    virtual void SetBudget(const COpponentBudget& budget) { (void)budget; }
    virtual void SetMemory(std::size_t bytes) { (void)bytes; }
    // The threads the search of every later move may use, 1 by default.
    virtual void SetThreads(int threads) { (void)threads; }
    // The bytes its tables take now; 0 for one without large tables.
    virtual std::size_t MemoryBytes() const { return 0; }
    // While no search runs: the search behind the last answer.
    virtual COpponentSearch LastSearch() const { return {}; }
};
