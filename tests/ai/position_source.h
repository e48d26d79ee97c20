// SPDX-License-Identifier: MIT
// Seeded positions for comparing opponents: self-play games and hand-picked kinds of edge
// positions.
#pragma once

#include <cstdint>
#include <random>

#include "core/position.h"
#include "core/types.h"

// A position to choose on, with the side the computer plays and the level.
struct CSample {
    CPosition position;
    Colour colour = Colour::Black;
    AiLevel level = AiLevel::Normal;
};

class CPositionSource {
  public:
    explicit CPositionSource(std::uint32_t seed) : m_random(seed) {}

    // A random board of a given kind: 0 stones near the edges and corners, 1 fours cut by an
    // edge, 2 stones around (0, 0) and (0, 1), 3 a nearly full board, 4 a double threat of one side
    // and a three of the other, 5 a few scattered stones.
    CSample Edge(int kind);
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

  private:
    void Scatter(CSample& p, int count, int near);
    // A stone of white (1) or black (2).
    static Stone StoneValue(int value) { return static_cast<Stone>(value); }
    std::mt19937 m_random;
};
