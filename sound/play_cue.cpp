// SPDX-License-Identifier: MIT
// One cue player for the whole process, living exactly as long as the application object.
#include "sound/play_cue.h"

#include <QCoreApplication>
#include <optional>

#include "sound/sound_cue_player.h"

namespace {

CSoundCuePlayer* g_player = nullptr;
std::optional<QString> g_directory;

// The sound output must go before the application object does, so the player goes with it.
void DropPlayer() {
    delete g_player;
    g_player = nullptr;
}

CSoundCuePlayer* Player() {
    if (QCoreApplication::instance() == nullptr) return nullptr;
    if (g_player == nullptr) {
        if (!g_directory) g_directory = QCoreApplication::applicationDirPath() + u'/';
        g_player = new CSoundCuePlayer(*g_directory);
        qAddPostRoutine(DropPlayer);
    }
    return g_player;
}

}  // namespace

void SetCueDirectory(const QString& directory) {
    g_directory = directory;
    // A player made for the old folder is dropped; the next cue makes one for the new folder.
    if (g_player != nullptr) {
        qRemovePostRoutine(DropPlayer);
        DropPlayer();
    }
}

bool PlayCue(ECue cue) {
    CSoundCuePlayer* player = Player();
    return player != nullptr && player->PlayCue(cue);
}

void PlayCueToEnd(ECue cue) {
    if (CSoundCuePlayer* player = Player()) player->PlayCueToEnd(cue);
}
