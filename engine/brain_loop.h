// SPDX-License-Identifier: MIT
// The brain's main loop: commands from one file descriptor, replies to another.
#pragma once

#include "engine/brain.h"

// Reads in bounded chunks and answers every line at once, each reply a line of its own written
// straight through, until END or the end of input (status 0) or a failed read or write (1).
int RunBrain(int input, int output, CBrain& brain);
