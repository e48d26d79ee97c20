// SPDX-License-Identifier: MIT
// The fallback walks rings around the centre, each ring in scan order.
#include "engine/playable_point.h"

#include <algorithm>
#include <cstdlib>

// Keeps the chosen point if it passes the test, or else searches outwards from the centre for the
// first point that does.
std::optional<BoardPoint> PlayablePoint(const CPosition& position, BoardPoint chosen,
                                        Colour colour) {
    const auto playable = [&](int x, int y) {
        return position.Contains(x, y) && position.At(x, y) == Stone::Empty &&
               !position.Forbidden(x, y, colour);
    };
    if (playable(chosen.x, chosen.y)) return chosen;
    const int centre = position.Size() / 2;
    // Size 15 gives centre 7, so rings 0 to 7 reach every point; for an even size the last ring
    // overhangs the board and Contains drops that part.
    for (int ring = 0; ring <= centre; ++ring)
        for (int x = centre - ring; x <= centre + ring; ++x)
            for (int y = centre - ring; y <= centre + ring; ++y)
                if (std::max(std::abs(x - centre), std::abs(y - centre)) == ring && playable(x, y))
                    return BoardPoint{x, y};
    return std::nullopt;
}
