// SPDX-License-Identifier: MIT
// The master's time for a move and memory for its table, from what the manager said in INFO.
#pragma once

#include <cstddef>
#include <cstdint>

// The manager's limits as last given; -1 for one never given.
struct CManagerLimits {
    std::int64_t timeoutTurn = -1;   // ms a move, 0 for as fast as possible
    std::int64_t timeoutMatch = -1;  // ms a game, 0 for no limit
    std::int64_t timeLeft = -1;      // ms left of the game
    std::int64_t maxMemory = -1;     // bytes for the whole brain, 0 for no limit
};

// Milliseconds the master may think on its next move.
std::int64_t MasterMoveTime(const CManagerLimits& limits);
// Bytes of the master's transposition table.
std::size_t MasterTableBytes(const CManagerLimits& limits);
