// SPDX-License-Identifier: MIT
#include "session/position_setup.h"

#include <cassert>

// Checks a position set up by hand and turns it into a list of moves. The constructor guesses the
// side to move from the stone counts, and PlayOrder later tests the counts against the side chosen
// by then, rejects a full board or a standing five, and lays the stones out by turns.
std::optional<Colour> FiveOnGrid(const StoneGrid& grid) {
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            const Stone stone = grid[CellIndex(x, y)];
            if (stone == Stone::Empty) continue;
            const Colour colour = stone == Stone::Black ? Colour::Black : Colour::White;
            for (int line = 0; line < DirectionCount; ++line)
                if (RunThrough(grid, x, y, colour, line).length >= 5) return colour;
        }
    }
    return std::nullopt;
}

Colour SideToMoveOf(const StoneGrid& grid) {
    int black = 0;
    int white = 0;
    for (Stone stone : grid) {
        black += stone == Stone::Black;
        white += stone == Stone::White;
    }
    // More white stones than black also gives Black here; PlayOrder is what refuses such a
    // position.
    return black > white ? Colour::White : Colour::Black;
}

CPositionSetup::CPositionSetup(const StoneGrid& grid)
    : m_grid(grid), m_toMove(SideToMoveOf(grid)) {}

Stone CPositionSetup::Cycle(int x, int y) {
    assert(OnBoard(x, y));
    Stone& cell = m_grid[CellIndex(x, y)];
    cell = cell == Stone::Empty ? Stone::Black : cell == Stone::Black ? Stone::White : Stone::Empty;
    return cell;
}

bool CPositionSetup::PlayOrder(std::vector<BoardPoint>& stones) const {
    std::vector<BoardPoint> black;
    std::vector<BoardPoint> white;
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            const Stone stone = m_grid[CellIndex(x, y)];
            if (stone == Stone::Black) black.push_back({x, y});
            if (stone == Stone::White) white.push_back({x, y});
        }
    }
    const std::size_t ahead = m_toMove == Colour::White ? 1 : 0;
    // Three black and two white stones pass with White to move, as 3 = 2 + 1, and fail with Black
    // to move. On failure the caller's list is left untouched.
    if (black.size() != white.size() + ahead || black.size() + white.size() == PointCount ||
        FiveOnGrid(m_grid))
        return false;
    stones.clear();
    for (std::size_t i = 0; i < black.size(); ++i) {
        stones.push_back(black[i]);
        // With White to move the last black stone has no white one to follow it.
        if (i < white.size()) stones.push_back(white[i]);
    }
    return true;
}
