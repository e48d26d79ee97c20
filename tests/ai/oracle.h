// SPDX-License-Identifier: MIT
// COracle: the computer opponent read plainly, string by string and ply by ply, for comparison.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/position.h"
#include "core/types.h"

// Holds its own copy of everything the opponent reads and writes, so that the production board
// can be compared with it table by table.
class COracle {
  public:
    using Table = std::array<std::uint8_t, PointCount * DirectionCount>;

    std::array<std::uint8_t, PointCount> m_grid{};
    std::int32_t m_level = 1;  // 0 weak, 1 normal, 2 smart
    Table m_shapes{};
    Table m_probeShapes{};
    std::array<std::uint8_t, PointCount> m_probeResults{};
    std::int32_t m_searchDepth = 0;

    COracle();
    // Takes the grid of a position, cell by cell as stone values.
    void SetGrid(const CPosition& position);
    void RatePoint(int x, int y, int colour, Table& target, int direction, int view) const;
    void RatePosition(int colour, Table& target) const;
    BoardPoint ChooseMove(int colour);

  private:
    char Symbol(int x, int y, int view, int colour) const;
    bool IsBetter(int x, int y, int rx, int ry, const Table& table) const;
    BoardPoint PickReply() const;
    void Probe(int colour, int ply, BoardPoint result);
    BoardPoint SearchMove(int colour);
};
