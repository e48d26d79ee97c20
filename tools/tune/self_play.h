// SPDX-License-Identifier: MIT
// Self-play games of the master on a node budget, from the match's openings, one line a game.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "core/types.h"

struct CSelfPlayOptions {
    int games = 100;
    int threads = 4;
    // Each side's budget a move is drawn between these, per game.
    std::int64_t minNodes = 3000;
    std::int64_t maxNodes = 12000;
    // Random stones after the opening, alternately, within the centre's 7 x 7: positions off
    // the master's own lines.
    int randomMoves = 2;
    std::uint64_t seed = 1;
};

// A played game: its stones from black's first, and who won.
struct CPlayedGame {
    std::vector<BoardPoint> moves;
    int winner = 0;  // 1 black, -1 white, 0 a full board
};

// Plays the games on as many threads and writes each as a line when it ends.
void PlaySelfGames(const CSelfPlayOptions& options, std::ostream& out);
// "B", "W" or "D", then the stones as x,y: what PlaySelfGames writes.
std::string FormatGame(const CPlayedGame& game);
// False for a line that is no game.
bool ParseGame(const std::string& line, CPlayedGame& game);
