// SPDX-License-Identifier: MIT
// The playing time of a wave file, read from its header, for bounding a wait on it.
#pragma once

#include <QString>

// Milliseconds of sound in the RIFF/WAVE file, counting only the data really in the file;
// -1 when it is no wave file with a format and a data chunk.
int WavDurationMs(const QString& path);
