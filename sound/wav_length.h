// SPDX-License-Identifier: MIT
// The playing time of a wave file, read from its header, for bounding a wait on it.
#pragma once

#include <QString>

// Milliseconds of sound in the RIFF/WAVE file, counting only the whole frames of data really in
// the file; -1 when it is no wave file with a format and a data chunk, or when its format does
// not add up (a byte rate that is not the frame rate times the frame size), so cannot be timed.
int WavDurationMs(const QString& path);
