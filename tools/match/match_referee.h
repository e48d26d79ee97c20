// SPDX-License-Identifier: MIT
// CMatchReferee: the board of one match game, which refuses illegal stones and sees fives.
#pragma once

#include "core/position.h"
#include "core/types.h"

using MatchGrid = StoneGrid;

class CMatchReferee {
  public:
    enum Verdict { Playing, FiveMade, BoardFull, Illegal };

    explicit CMatchReferee(GameRule rule = GameRule::Freestyle) : m_rule(rule) {}

    // Places the colour's stone; a point off the board, occupied or forbidden by the rule is an
    // illegal move.
    Verdict Play(BoardPoint point, Colour colour);
    const MatchGrid& Grid() const { return m_grid; }
    // The stones as a position under the game's rule, for the players.
    CPosition Position() const;
    GameRule Rule() const { return m_rule; }
    int Moves() const { return m_moves; }

  private:
    bool FiveThrough(int x, int y, Colour colour) const;

    GameRule m_rule;
    MatchGrid m_grid{};
    int m_moves = 0;
};
