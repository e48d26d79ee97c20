// SPDX-License-Identifier: MIT
#include "sound/cue_file.h"

// Maps each cue to a relative WAV path without checking that the file exists. The switch has no
// default, so a value outside the enumerators ends in the empty string.
QString CueFile(ECue cue) {
    switch (cue) {
        case ECue::Stone:
            return QStringLiteral("dat\\downzi.wav");
        case ECue::Win:
            return QStringLiteral("dat\\win.wav");
        case ECue::Error:
            return QStringLiteral("dat\\error.wav");
        case ECue::Init:
            return QStringLiteral("dat\\init.wav");
        case ECue::Set:
            return QStringLiteral("dat\\set.wav");
        case ECue::Exit:
            return QStringLiteral("dat\\exit.wav");
        case ECue::Tab:
            return QStringLiteral("dat\\tab.wav");
    }
    return {};
}
