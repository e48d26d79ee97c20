// SPDX-License-Identifier: MIT
// CPositionSetup: a position set up by hand, stone by stone, with the side to move chosen.
#pragma once

#include <optional>
#include <vector>

#include "core/position.h"
#include "core/types.h"

class CPositionSetup {
  public:
    // Starts from the stones of `grid`, the side to move as their numbers tell it.
    explicit CPositionSetup(const StoneGrid& grid);

    // A click on a point: an empty point takes a black stone, a black one turns white, a white
    // one is taken off. Returns what the point holds now.
    Stone Cycle(int x, int y);
    void SetToMove(Colour colour) { m_toMove = colour; }
    Colour ToMove() const { return m_toMove; }
    const StoneGrid& Grid() const { return m_grid; }
    // The stones in an order a game could have played them, black first and by turns, leaving
    // the side chosen to move: false when the numbers of the stones do not allow that (black
    // has as many as white with black to move, one more with white to move), when a five
    // already stands or when no point is left.
    bool PlayOrder(std::vector<BoardPoint>& stones) const;

  private:
    StoneGrid m_grid{};
    Colour m_toMove = Colour::Black;
};

// The side to move on a position of a game played by turns: black when both have as many stones.
Colour SideToMoveOf(const StoneGrid& grid);
// The side with five or more in a row on the grid, the first found; none while nobody has.
std::optional<Colour> FiveOnGrid(const StoneGrid& grid);
