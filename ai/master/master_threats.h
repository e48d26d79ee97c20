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
    // A quicker and less thorough Vcf: after its first four, only the fours on the lines of the
    // attacker's last stone. A win it finds is a win; a win it misses may still be there.
    bool QuickVcf(int depth, int& move);
    // Vcf with open threes allowed among the attacking moves; the chains of fours that finish
    // it off are QuickVcf's, of at most `fourDepth`. The cell `first`, when given, is tried
    // before the others: a win known in a position next to this one is likely to hold here.
    bool Vct(int depth, int fourDepth, int& move, int first = -1);
    // Forgets what was proven: positions of an earlier game are no guide.
    void Clear();
    // Asks for what the quick search reads of the position of the key (its own entry and the
    // thorough search's) to be brought into the cache, ahead of the search's move into it.
    void Prefetch(std::uint64_t key) const {
        PrefetchKnown(key ^ QuickSalt);
        PrefetchKnown(key ^ VcfSalt);
    }

  private:
    static constexpr int CacheSize = 1 << 15;
    // Mixed into the position's key by the kind of search.
    static constexpr std::uint64_t VcfSalt = 0x6a09e667f3bcc908ull;
    static constexpr std::uint64_t QuickSalt = 0x3c6ef372fe94f82bull;
    static constexpr std::uint64_t VctSalt = 0xbb67ae8584caa73bull;
    static constexpr std::uint64_t DepthMix = 0x9e3779b97f4a7c15ull;

    // What one kind of search has learnt of a position: no win within `noWin` of the attacker's
    // moves, and a win by `move` within `win`. A search cut short by the clock teaches nothing.
    struct CKnown {
        std::uint64_t key = 0;
        std::int16_t move = -1;
        std::int8_t noWin = -1;
        std::int8_t win = INT8_MAX;
    };

    // The chains of fours of Vcf, and of QuickVcf with `quick`; `last` is the attacker's stone
    // before, or -1 at the start.
    bool Fours(int depth, bool quick, int last, int& move);
    // Whether the cache settles the search of `depth` moves: `win` and `move` then say how.
    bool Recall(std::uint64_t key, int depth, bool& win, int& move) const;
    void PrefetchKnown(std::uint64_t key) const {
        __builtin_prefetch(&m_known[key & (CacheSize - 1)]);
    }
    void RememberNoWin(std::uint64_t key, int depth);
    void RememberWin(std::uint64_t key, int depth, int move);
    // Whether every answer of the defender to the attacker's threat just made still loses.
    bool AllDefencesLose(int depth, int fourDepth);

    CMasterBoard& m_board;
    CMasterClock& m_clock;
    // By position key, with the kind of search mixed in; a depth asked for again is answered by
    // a deeper search that found no win or a shallower one that found a win.
    std::array<CKnown, CacheSize> m_known{};
};
