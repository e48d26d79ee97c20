// SPDX-License-Identifier: MIT
// CFakeGameServices: everything a game without a window is given, each a fake that writes what
// it is asked into one trace, and pauses that end at once.
#pragma once

#include <QString>

#include "session/game.h"
#include "tests/support/fake_cue_player.h"
#include "tests/support/fake_game_clock.h"
#include "tests/support/fake_info_store.h"
#include "tests/support/fake_window_wait.h"
#include "tests/support/null_painter.h"
#include "tests/support/window_trace.h"

struct CFakeGameServices {
    CWindowTrace trace;
    CFakeInfoStore info{trace};
    CFakeCuePlayer cues{trace};
    CFakeWindowWait wait{trace};
    CFakeClock clock;
    CNullPainter painter;

    // The places of a game whose INFO.INI is in `directory` (empty: a game that keeps nothing).
    CGamePlaces Places(const QString& directory = QString()) {
        return CGamePlaces{info, cues, wait, clock, directory};
    }
};
