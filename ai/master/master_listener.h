// SPDX-License-Identifier: MIT
// CMasterListener: hears how the master's search goes, after each iteration it completes.
#pragma once

#include <array>
#include <cstdint>

#include "core/types.h"

// How a win was shown to be sure.
enum class EMasterProof : std::uint8_t {
    None,
    Fours,   // continuous fours
    Threes,  // fours and open threes
    Search   // the main search saw every answer lose
};

struct CMasterProgress {
    static constexpr int MaxLine = 32;

    int score = 0;  // from the side to move's view; beyond CMasterSearch::WinThreshold sure
    int depth = 0;  // the iteration completed; 0 when no main search ran
    int selectiveDepth = 0;
    std::int64_t nodes = 0;
    // The best line from the position searched, its side to move's move first.
    std::array<BoardPoint, MaxLine> line{};
    int lineLength = 0;
    // A sure win: the side to move's when winnerToMove, else the other side's.
    EMasterProof proof = EMasterProof::None;
    bool winnerToMove = true;
    // The winner's own moves to the five, the five included; 0 where the proof does not tell.
    int proofMoves = 0;
};

class CMasterListener {
  public:
    virtual ~CMasterListener() = default;
    // On the searching thread: after every completed iteration, and once more at the end of a
    // search that completed none (a forced move, a win by threats) and was not stopped.
    virtual void Progressed(const CMasterProgress& progress) = 0;
};
