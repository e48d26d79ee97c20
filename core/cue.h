// SPDX-License-Identifier: MIT
// The seven sound cues of the game, named by what they mean; the sound layer maps them to files.
#pragma once

#include <cstdint>

enum class ECue : std::int32_t {
    Stone = 0,  // a stone is placed
    Win = 1,    // the player won
    Error = 2,  // a refused action or a lost game
    Init = 3,   // a new game or a new board
    Set = 4,    // a button or an option confirmed
    Exit = 5,   // the program closes
    Tab = 6,    // focus moves with Tab
};
