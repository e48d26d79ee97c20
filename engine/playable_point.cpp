// SPDX-License-Identifier: MIT
// The fallback walks rings around the centre, each ring in scan order.
#include "engine/playable_point.h"

#include <algorithm>
#include <cstdlib>

std::optional<BoardPoint> PlayablePoint(const CPosition& position, BoardPoint chosen) {
    if (position.Contains(chosen.x, chosen.y) && position.At(chosen.x, chosen.y) == Stone::Empty)
        return chosen;
    const int centre = position.Size() / 2;
    for (int ring = 0; ring <= centre; ++ring)
        for (int x = centre - ring; x <= centre + ring; ++x)
            for (int y = centre - ring; y <= centre + ring; ++y)
                if (position.Contains(x, y) &&
                    std::max(std::abs(x - centre), std::abs(y - centre)) == ring &&
                    position.At(x, y) == Stone::Empty)
                    return BoardPoint{x, y};
    return std::nullopt;
}
