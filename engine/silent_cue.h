// SPDX-License-Identifier: MIT
// A cue service that plays nothing: the engine's board never sounds.
#pragma once

#include "core/cue_service.h"

class CSilentCue : public CCueService {
  public:
    void PlayCue(ECue) override {}
};
