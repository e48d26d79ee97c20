// SPDX-License-Identifier: MIT
// The brain's main loop: commands from one file descriptor, replies to another.
#pragma once

#include "engine/brain.h"

// Answers every line in order, each reply a line of its own written straight through, until
// END or the end of input (status 0) or a failed read or write (1). Input is read on a thread of
// its own, in bounded chunks, so END and RESTART are seen while the brain thinks: they give the
// search up at once.
int RunBrain(int input, int output, CBrain& brain);
