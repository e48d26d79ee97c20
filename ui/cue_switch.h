// SPDX-License-Identifier: MIT
// CCueSwitch: the sound switch of the settings, in front of the cue player: off, every cue is
// silence at once.
#pragma once

#include "sound/cue_player.h"

class CCueSwitch : public CCuePlayer {
  public:
    explicit CCueSwitch(CCuePlayer& cues) : m_cues(cues) {}

    void SetOn(bool on) { m_on = on; }
    bool On() const { return m_on; }

    bool PlayCue(ECue cue) override { return m_on && m_cues.PlayCue(cue); }
    void PlayCueToEnd(ECue cue) override {
        if (m_on) m_cues.PlayCueToEnd(cue);
    }

  private:
    CCuePlayer& m_cues;
    bool m_on = true;
};
