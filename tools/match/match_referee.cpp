// SPDX-License-Identifier: MIT
#include "tools/match/match_referee.h"

#include "core/renju_judge.h"

CMatchReferee::Verdict CMatchReferee::Play(BoardPoint point, Colour colour) {
    if (!OnBoard(point.x, point.y) || m_grid[CellIndex(point.x, point.y)] != Stone::Empty)
        return Illegal;
    // Black's forbidden points are the core judge's; the master reads overlines and double
    // fours from its own lines, checked against the judge in its tests.
    if (m_rule == GameRule::Renju && colour == Colour::Black &&
        CRenjuJudge(Position()).Forbidden(point.x, point.y))
        return Illegal;
    m_grid[CellIndex(point.x, point.y)] = StoneOf(colour);
    ++m_moves;
    if (FiveThrough(point.x, point.y, colour)) return FiveMade;
    return m_moves == PointCount ? BoardFull : Playing;
}

// Written out apart from the core's five test on purpose: the referee judges the players, the
// game's own rules among them, and a fault in the core must not judge itself.
bool CMatchReferee::FiveThrough(int x, int y, Colour colour) const {
    constexpr int dx[DirectionCount] = {1, 0, 1, 1};
    constexpr int dy[DirectionCount] = {0, 1, 1, -1};
    for (int d = 0; d < DirectionCount; ++d) {
        int run = 1;
        for (int sign : {-1, 1}) {
            int cx = x + sign * dx[d], cy = y + sign * dy[d];
            while (OnBoard(cx, cy) && m_grid[CellIndex(cx, cy)] == StoneOf(colour)) {
                ++run;
                cx += sign * dx[d];
                cy += sign * dy[d];
            }
        }
        // Free-style, and white under renju: six or more in a row wins as well.
        const bool exactly =
            m_rule == GameRule::Standard || (m_rule == GameRule::Renju && colour == Colour::Black);
        if (exactly ? run == 5 : run >= 5) return true;
    }
    return false;
}

CPosition CMatchReferee::Position() const {
    CPosition position;
    position.SetRule(m_rule);
    for (int x = 0; x < BoardSize; ++x)
        for (int y = 0; y < BoardSize; ++y) position.Put(x, y, m_grid[CellIndex(x, y)]);
    return position;
}
