// SPDX-License-Identifier: MIT
// CLineTable: the code of a point read from the eight cells around it on the line, where they
// suffice.
#pragma once

#include <array>
#include <cstdint>

#include "ai/rate_line.h"

// The eight cells P-4..P-1, P+1..P+4 pack two bits each, nearest first on each side, as classes
// 0 empty, 1 a stone of the rated side, 2 one of the other side, 3 off the board. For a window
// the full rating would read beyond those cells, the table holds Unknown.
class CLineTable {
  public:
    static constexpr int Reach = 4;
    static constexpr std::uint32_t KeyCount = 1u << (4 * Reach);
    static constexpr ShapeCode Unknown = 254;

    static const CLineTable& Get();

    ShapeCode Code(int view, std::uint32_t key) const { return m_codes[view][key]; }

    // Turns a key made with white as the rated side into the key with black as the rated side.
    static constexpr std::uint32_t SwapSides(std::uint32_t key) {
        const std::uint32_t lone = (key ^ (key >> 1)) & 0x5555u;
        return key ^ (lone | lone << 1);
    }

  private:
    CLineTable();
    std::array<std::array<ShapeCode, KeyCount>, 2> m_codes;
};
