// SPDX-License-Identifier: MIT
// CFakeWindowServices: every service of the game window as a recording double on one trace.
#pragma once

#include "tests/support/fake_cue_player.h"
#include "tests/support/fake_dialog_runner.h"
#include "tests/support/fake_file_dialogs.h"
#include "tests/support/fake_game_clock.h"
#include "tests/support/fake_info_store.h"
#include "tests/support/fake_link_opener.h"
#include "tests/support/fake_message_service.h"
#include "tests/support/fake_window_wait.h"
#include "tests/support/window_trace.h"
#include "ui/game_dlg.h"

class CFakeWindowServices {
  public:
    CGameServices Services(const QString& appDirectory = QStringLiteral("/game/")) {
        return CGameServices{info,    cues,  wait,         messages, clock,
                             dialogs, links, appDirectory, files,    settingsDirectory};
    }

    CWindowTrace trace;
    CFakeInfoStore info{trace};
    CFakeCuePlayer cues{trace};
    CFakeWindowWait wait{trace};
    CFakeMessages messages{trace};
    CFakeClock clock;
    CFakeDialogs dialogs{trace};
    CFakeLinkOpener links{trace};
    CFakeFileDialogs files{trace};
    // Empty: no game is kept unless a test gives a folder.
    QString settingsDirectory;
};
