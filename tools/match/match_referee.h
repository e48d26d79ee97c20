// SPDX-License-Identifier: MIT
// CMatchReferee: the board of one match game, which refuses illegal stones and sees fives.
#pragma once

#include "core/position.h"
#include "core/types.h"

using MatchGrid = StoneGrid;

class CMatchReferee {
  public:
    enum Verdict { Playing, FiveMade, BoardFull, Illegal };

    // Places the colour's stone; a point off the board or occupied is an illegal move.
    Verdict Play(BoardPoint point, Colour colour);
    const MatchGrid& Grid() const { return m_grid; }
    int Moves() const { return m_moves; }

  private:
    bool FiveThrough(int x, int y, Colour colour) const;

    MatchGrid m_grid{};
    int m_moves = 0;
};
