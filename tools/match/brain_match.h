// SPDX-License-Identifier: MIT
// The candidate-against-baseline match: two Gomocup brains played against each other in pairs
// of games from the fixed openings, until the SPRT decides or the game cap is reached.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CBrainMatchOptions {
    std::string candidate;  // the brain of this build
    std::string baseline;   // the brain it is measured against
    std::vector<std::string> candidateArgs{"--level", "3"};
    std::vector<std::string> baselineArgs{"--level", "3"};
    long timeMs = 300;         // INFO timeout_turn for both
    long maxMemory = 0;        // INFO max_memory for both, when above 0
    int candidateThreads = 1;  // INFO thread_num for the candidate, when above 1
    int baselineThreads = 1;   // and for the baseline
    int concurrency = 4;       // games at once
    int maxGames = 1000;
    int openings = 0;  // 0: all
    double elo0 = 0;
    double elo1 = 10;
    double alpha = 0.05;
    double beta = 0.05;
    bool quiet = false;
};

// Plays the match and prints its games, the SPRT, the Elo and every side's reply times; the exit
// status is 0 once it ran, 1 when a brain could not be started.
int RunBrainMatch(const CBrainMatchOptions& options);
