// SPDX-License-Identifier: MIT
// The kept game of a window closed mid-game: a PSQ record whose tail carries the mode, the level,
// the clock, the hint flag and the rule, so that the moves are checked like any record's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "record/psq_record.h"

struct ResumeGame {
    // The stored values of the settings "model" (0 human first, 1 computer first, 2 two players)
    // and "ai" (0 weak, 1 normal, 2 smart) the game was played with.
    std::int32_t mode = 0;
    std::int32_t level = 1;
    // The game clock when the window closed.
    std::int32_t elapsedSeconds = 0;
    // A hint was shown in this game, so it cannot set a record.
    bool hintUsed = false;
    // Written only when not free-style; files without it, as earlier versions wrote them, are
    // free-style games.
    GameRule rule = GameRule::Freestyle;
    // Every stone in the order played, black first; a computer-first game starts with the
    // computer's opening stone on (7, 7).
    std::vector<PsqMove> moves;
    friend bool operator==(const ResumeGame&, const ResumeGame&) = default;
};

enum class EResumeFault : std::int32_t {
    None = 0,
    Missing = 1,     // no kept game
    Unreadable = 2,  // something is there that cannot be read whole: too large, a folder, an error
    NotRecord = 3,   // the moves are not a sound record (truncated, garbage, a point twice...)
    NotResume = 4,   // a record without the kept game's lines, or with lines out of place
    BadValue = 5,    // a value out of its range, or moves that do not fit the mode
};

struct ResumeReadResult {
    EResumeFault fault = EResumeFault::None;
    ResumeGame game;  // meaningful only when Ok()
    bool Ok() const { return fault == EResumeFault::None; }
};

// True when the values are in range and the moves are a position the game itself keeps in its
// mode and level: at least one stone, the computer's opening stone on the centre, the side to
// move the player's (or, at the master's level, the computer's still thinking), no five and no
// stone on a point the rule forbade.
bool ResumeGameValid(const ResumeGame& game);

// The kept file's text; empty when ResumeGameValid refuses the game.
std::string WriteResume(const ResumeGame& game);

// Reads a kept file's text; any damage gives a fault and no game, never a partial one.
ResumeReadResult ReadResume(std::string_view text);
