// SPDX-License-Identifier: MIT
// Builds the seeded edge positions used by the opponent's comparison tests.
#include "tests/ai/position_source.h"

// Builds random boards of a chosen kind from one seeded generator: Edge lays out the shape that
// marks the kind, and Scatter throws stones over it. Every draw advances the shared generator, so
// adding, dropping or reordering a Below call changes all later samples of a seed. Scatter
// overwrites what it hits, so its count is only an upper limit on the stones added.
void CPositionSource::Scatter(CSample& p, int count, int near) {
    for (int i = 0; i < count; ++i) {
        int x = Below(BoardSize), y = Below(BoardSize);
        if (near == 1) {  // hug an edge
            // Only one coordinate is pulled to within three cells of an edge, 0 to 2 or 12 to 14.
            // The other stays anywhere on the board.
            if (Below(2))
                x = Below(2) ? Below(3) : BoardSize - 1 - Below(3);
            else
                y = Below(2) ? Below(3) : BoardSize - 1 - Below(3);
        } else if (near == 2) {  // the top-left corner
            x = Below(5);
            y = Below(5);
        }
        p.position.Put(x, y, StoneValue(1 + Below(2)));
    }
}

CSample CPositionSource::Edge(int kind) {
    CSample p;
    p.colour = static_cast<Colour>(Below(2));
    p.level = static_cast<AiLevel>(Below(3));
    switch (kind) {
        case 0:
            Scatter(p, 2 + Below(14), 1);
            break;
        case 1: {
            // A run of three or four against an edge, along a line or a diagonal.
            const int length = 3 + Below(2);
            const int stone = 1 + Below(2);
            const int steps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
            const int d = Below(4);
            const int gap = Below(3);
            // Direction 3 climbs from the corner at x = 0 and the largest y: a gap of 1 starts at
            // (1, 13) and goes on to (2, 12).
            int x = d == 1 ? Below(BoardSize) : gap;
            int y = d == 0 ? Below(BoardSize) : d == 3 ? BoardSize - 1 - gap : gap;
            if (d == 1) y = gap;
            // Below comes first in the condition, so the draw is used up for diagonals too. A row
            // of four with gap 1 then starts at 10 and ends at 13, leaving column 14 free.
            if (Below(2) && d < 2) {  // the far edge instead
                if (d == 0)
                    x = BoardSize - gap - length;
                else
                    y = BoardSize - gap - length;
            }
            for (int i = 0; i < length; ++i) {
                const int sx = x + i * steps[d][0], sy = y + i * steps[d][1];
                if (OnBoard(sx, sy)) p.position.Put(sx, sy, StoneValue(stone));
            }
            Scatter(p, Below(10), 0);
            break;
        }
        case 2:
            Scatter(p, 2 + Below(8), 2);
            break;
        case 3: {
            Scatter(p, 260 + Below(200), 0);
            // Repeated throws hit the same cells, so the fill varies. Clearing at least one cell
            // ensures that a move exists.
            const int holes = 1 + Below(12);
            for (int i = 0; i < holes; ++i) {
                const int cell = Below(PointCount);
                p.position.Put(cell / BoardSize, cell % BoardSize, Stone::Empty);
            }
            break;
        }
        case 4: {
            // A double threat for one side around an empty point, a single three of the other
            // side elsewhere, and a few loose stones.
            const int steps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
            // Both coordinates lie in 4 to 10, so the arms, at most four cells long, stay on the
            // board.
            const int x = 4 + Below(7), y = 4 + Below(7);
            const int stone = 1 + Below(2);
            // Adding 1 to 3 modulo 4 makes the second direction differ from the first.
            const int first = Below(4), second = (first + 1 + Below(3)) % 4;
            for (int d : {first, second}) {
                const int sign = Below(2) ? 1 : -1;
                const int skip = Below(4) == 0 ? 1 + Below(2) : 0;  // a gap now and then
                const int count = 2 + (Below(4) != 0);
                // A skipped cell does not count as placed: skip 1 with three stones fills
                // distances 1, 3 and 4.
                for (int i = 1, placed = 0; placed < count; ++i) {
                    if (i == skip + 1 && skip != 0) continue;
                    const int sx = x + sign * i * steps[d][0], sy = y + sign * i * steps[d][1];
                    if (OnBoard(sx, sy)) p.position.Put(sx, sy, StoneValue(stone));
                    ++placed;
                }
            }
            const int d = Below(4), ox = 2 + Below(9), oy = 4 + Below(7);
            for (int i = 0; i < 3; ++i) {
                const int sx = ox + i * steps[d][0], sy = oy + i * steps[d][1];
                if (OnBoard(sx, sy) && p.position.At(sx, sy) == Stone::Empty)
                    p.position.Put(sx, sy, StoneValue(3 - stone));
            }
            // The three may have crossed the shared point, so it is emptied again. The loose
            // stones thrown afterwards can still land on it.
            p.position.Put(x, y, Stone::Empty);
            Scatter(p, Below(5), 0);
            break;
        }
        default:
            Scatter(p, 1 + Below(30), 0);
            break;
    }
    return p;
}
