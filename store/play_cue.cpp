// SPDX-License-Identifier: MIT
// One cue player for the whole process, living exactly as long as the application object.
#include "store/play_cue.h"

#include <QCoreApplication>

#include "store/app_directory.h"
#include "store/sound_cue_player.h"

namespace {

CSoundCuePlayer* g_player = nullptr;

// Sound effects must go before the application object does, so the player goes with it.
void DropPlayer() {
    delete g_player;
    g_player = nullptr;
}

CSoundCuePlayer* Player() {
    if (QCoreApplication::instance() == nullptr) return nullptr;
    if (g_player == nullptr) {
        g_player = new CSoundCuePlayer(AppDirectory());
        qAddPostRoutine(DropPlayer);
    }
    return g_player;
}

}  // namespace

bool PlayCue(const QString& relativePath) {
    CSoundCuePlayer* player = Player();
    return player != nullptr && player->PlayFile(relativePath);
}

void PlayCueToEnd(const QString& relativePath) {
    if (CSoundCuePlayer* player = Player()) player->PlayFileToEnd(relativePath);
}
