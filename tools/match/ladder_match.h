// SPDX-License-Identifier: MIT
// The ladder of levels: one level against another through the opponent factory, or every level
// against its neighbour, from the fixed openings with both colours.
#pragma once

#include "core/types.h"

struct CLadderOptions {
    long masterTimeMs = 0;  // the master's time a move; 0 leaves its default
    int threads = 4;
    int openings = 0;  // 0: all
    bool quiet = false;
};

// One level (the candidate) against another; prints the games and the figures. Returns 0.
int RunLevelMatch(AiLevel candidate, AiLevel rival, const CLadderOptions& options);
// Level 0 and level 2 against level 1, and level 2 against the master, as one table.
int RunLadder(const CLadderOptions& options);
