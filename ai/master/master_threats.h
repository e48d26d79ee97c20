// SPDX-License-Identifier: MIT
// CMasterThreats: proves wins by continuous fours (VCF) and by fours and threes (VCT).
#pragma once

#include <array>
#include <cstdint>

#include "ai/master/master_board.h"
#include "ai/master/master_clock.h"

class CMasterThreats {
  public:
    CMasterThreats(CMasterBoard& board, CMasterClock& clock) : m_board(board), m_clock(clock) {}

    // Whether the side to move wins by fours alone within `depth` of its own moves; `move`
    // receives the first. The board is left as it was. False also when the clock ran out.
    bool Vcf(int depth, int& move);
    // The same with open threes allowed among the attacking moves; `fourDepth` bounds the chains
    // of fours that finish it off.
    bool Vct(int depth, int fourDepth, int& move);
    // Forgets what was proven: positions of an earlier game are no guide.
    void Clear();

  private:
    static constexpr int CacheSize = 1 << 16;

    bool Failed(std::uint64_t key) const { return m_failed[key & (CacheSize - 1)] == key; }
    void MarkFailed(std::uint64_t key) { m_failed[key & (CacheSize - 1)] = key; }
    // Whether every answer of the defender to the attacker's threat just made still loses.
    bool AllDefencesLose(int depth, int fourDepth);

    CMasterBoard& m_board;
    CMasterClock& m_clock;
    // Keys of positions (with the depth and kind of search mixed in) known to hold no win.
    std::array<std::uint64_t, CacheSize> m_failed{};
};
