// SPDX-License-Identifier: MIT
// CNetOpponent: the player across the network as an opponent: asked about a position, it waits
// for the peer's stone and answers with it once it is the next stone on an empty point.
#pragma once

#include "core/opponent.h"

class CNetOpponent : public COpponent {
  public:
    void StartThinking(const CPosition& position, Colour colour,
                       COpponentListener& listener) override;
    void StopThinking() override { m_listener = nullptr; }
    void NewGame() override { m_listener = nullptr; }

    // The peer's number-th stone of the game on `point`: true, and answered, when a stone is
    // waited for and it is the next one, on an empty point; false for any other.
    bool Deliver(int number, BoardPoint point);
    bool Waiting() const { return m_listener != nullptr; }

  private:
    CPosition m_position;
    COpponentListener* m_listener = nullptr;
};
