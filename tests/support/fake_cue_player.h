// SPDX-License-Identifier: MIT
// CFakeCuePlayer: records "cue FILE" and "cue to end FILE" and never makes a sound.
#pragma once

#include "store/cue_file.h"
#include "store/cue_player.h"
#include "tests/support/window_trace.h"

class CFakeCuePlayer : public CCuePlayer {
  public:
    explicit CFakeCuePlayer(CWindowTrace& trace) : m_trace(trace) {}
    bool PlayCue(ECue cue) override {
        m_trace.Add("cue " + CueFile(cue));
        return true;
    }
    void PlayCueToEnd(ECue cue) override { m_trace.Add("cue to end " + CueFile(cue)); }

  private:
    CWindowTrace& m_trace;
};
