// SPDX-License-Identifier: MIT
// Turns the computer's chosen point into one a manager accepts: on the board and empty.
#include "engine/playable_point.h"

#include <algorithm>
#include <cstdlib>

std::optional<BoardPoint> PlayablePoint(const std::array<std::uint8_t, PointCount>& grid,
                                        BoardPoint chosen) {
    if (OnBoard(chosen.x, chosen.y) && grid[CellIndex(chosen.x, chosen.y)] == StoneEmpty)
        return chosen;
    constexpr int centre = BoardSize / 2;
    for (int ring = 0; ring <= centre; ++ring)
        for (int x = centre - ring; x <= centre + ring; ++x)
            for (int y = centre - ring; y <= centre + ring; ++y)
                if (std::max(std::abs(x - centre), std::abs(y - centre)) == ring &&
                    grid[CellIndex(x, y)] == StoneEmpty)
                    return BoardPoint{x, y};
    return std::nullopt;
}
