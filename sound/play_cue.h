// SPDX-License-Identifier: MIT
// The process-wide cue player, reading the cue files below a folder the program names.
#pragma once

#include <QString>

#include "core/cue.h"

// Names the folder that holds "dat/", ending with '/', for every later cue; an empty one, a
// folder that could not be told, plays nothing. Until it is called, the executable's folder.
// Call it once at start-up, after the application object exists.
void SetCueDirectory(const QString& directory);
// Starts the cue and returns at once; silent and false when it cannot play. Needs a running
// QCoreApplication; without one it plays nothing.
bool PlayCue(ECue cue);
// Plays the cue to its end on the same player, within the cue's length and a short margin.
void PlayCueToEnd(ECue cue);
