// SPDX-License-Identifier: MIT
#include "app/late_cue_player.h"

#include <utility>

// Keeps at most one early cue until Begin, while Player makes the real player on first need.
void CLateCuePlayer::Begin() {
    m_begun = true;
    if (m_waiting) Player().PlayCue(*std::exchange(m_waiting, std::nullopt));
}

bool CLateCuePlayer::PlayCue(ECue cue) {
    if (m_begun) return Player().PlayCue(cue);
    m_waiting = cue;
    return true;
}

void CLateCuePlayer::PlayCueToEnd(ECue cue) {
    // A cue still waiting is older than this one, so Begin must not play it afterwards.
    m_waiting.reset();
    Player().PlayCueToEnd(cue);
}

CCuePlayer& CLateCuePlayer::Player() {
    if (!m_player) m_player = m_make();
    return *m_player;
}
