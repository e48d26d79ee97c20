// SPDX-License-Identifier: MIT
// CCueAdapter: the board's stone cue played through the program's cue player.
#pragma once

#include "core/cue_service.h"
#include "sound/cue_player.h"

class CCueAdapter : public CCueService {
  public:
    explicit CCueAdapter(CCuePlayer& player) : m_player(player) {}
    void PlayCue(ECue cue) override { m_player.PlayCue(cue); }

  private:
    CCuePlayer& m_player;
};
