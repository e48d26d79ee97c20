// SPDX-License-Identifier: MIT
// The master's time for a move and memory for its table, from what the manager said in INFO.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The manager's limits as last given; -1 for one never given. Every sum and product on them
// saturates, so no value a manager may send overflows.
struct CManagerLimits {
    std::int64_t timeoutTurn = -1;   // ms a move, 0 for as fast as possible
    std::int64_t timeoutMatch = -1;  // ms a game, 0 for no limit
    std::int64_t timeLeft = -1;      // ms left of the game
    std::int64_t maxMemory = -1;     // bytes for the whole brain, 0 for no limit
    std::int64_t threadNum = -1;     // threads the brain may use
};

// Microseconds the master may think on its next move: what is left of the turn once the reply's
// own way back to the manager is paid for.
std::int64_t MasterMoveTimeUs(const CManagerLimits& limits);
// Bytes of the master's transposition table, and of its helper threads' state when it has more
// than one thread: the memory limit less what the rest of the brain takes.
std::size_t MasterTableBytes(const CManagerLimits& limits);
// The master's threads: one unless the manager allows more, and no more than the machine's cores.
int MasterThreads(const CManagerLimits& limits);
// A MESSAGE line for the manager when the memory limit keeps the master below its full strength
// or cannot be kept at all; "" otherwise.
std::string MasterMemoryMessage(const CManagerLimits& limits);
