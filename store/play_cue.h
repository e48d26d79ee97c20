// SPDX-License-Identifier: MIT
// The process-wide cue player for the dat folder beside the executable.
#pragma once

#include <QString>

// Starts the cue ("dat\\set.wav") and returns at once; silent and false when it cannot play.
// Needs a running QCoreApplication; without one it plays nothing.
bool PlayCue(const QString& relativePath);
// Plays the cue to its end on the same player, within the cue's length and a short margin.
void PlayCueToEnd(const QString& relativePath);
