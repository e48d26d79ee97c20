// SPDX-License-Identifier: MIT
// CCueAdapter: the board's stone cue played through the program's cue player.
#pragma once

#include "core/cue_service.h"
#include "store/cue_player.h"

class CCueAdapter : public CCueService {
  public:
    explicit CCueAdapter(CCuePlayer& player) : m_player(player) {}
    void PlayCue(const char* relativePath) override {
        m_player.PlayCue(QString::fromUtf8(relativePath));
    }

  private:
    CCuePlayer& m_player;
};
