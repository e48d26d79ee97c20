// SPDX-License-Identifier: MIT
// Where each cue's sound lives, relative to the program's folder: the one map from cue to file.
#pragma once

#include <QString>

#include "core/cue.h"

// "dat\\downzi.wav" and the like, with the backslash of the game's own naming.
QString CueFile(ECue cue);
