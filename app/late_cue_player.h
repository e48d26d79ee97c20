// SPDX-License-Identifier: MIT
// CLateCuePlayer: the cue player made only once the window is on the screen and a cue is asked for.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "sound/cue_player.h"

// Connecting to the sound server loads a score of libraries on the sound thread, which held up
// the window's first paint; a game with the sound switched off never needs them at all. Until
// Begin, the newest cue asked for waits (each cue cuts off the one before anyway) and plays at
// Begin; a cue played to its end, such as the exit's, plays at once.
class CLateCuePlayer : public CCuePlayer {
  public:
    using Maker = std::function<std::unique_ptr<CCuePlayer>()>;
    explicit CLateCuePlayer(Maker make) : m_make(std::move(make)) {}

    void Begin();
    bool PlayCue(ECue cue) override;
    void PlayCueToEnd(ECue cue) override;

  private:
    CCuePlayer& Player();

    Maker m_make;
    std::unique_ptr<CCuePlayer> m_player;
    bool m_begun = false;
    std::optional<ECue> m_waiting;
};
