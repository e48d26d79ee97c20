// SPDX-License-Identifier: MIT
// CShapePlayer: the shape opponent at one of levels 0 to 2, answering within the call.
#pragma once

#include "ai/shape_opponent.h"
#include "core/opponent.h"

class CShapePlayer : public COpponent {
  public:
    explicit CShapePlayer(AiLevel level) : m_level(level) {}

    void StartThinking(const CPosition& position, Colour colour,
                       COpponentListener& listener) override {
        listener.Answered(m_shape.ChooseMove(position, colour, m_level));
    }
    // A move takes well under a millisecond: there is nothing to stop or forget.
    void StopThinking() override {}
    void NewGame() override {}

  private:
    CShapeOpponent m_shape;
    AiLevel m_level;
};
