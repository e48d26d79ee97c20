// SPDX-License-Identifier: MIT
#include "ai/master/master_evaluation.h"

#include <algorithm>

namespace {

// Fitted by tools/tune (pelltar_tune fit) to the results of 6,000 self-play games of the master
// with these terms' first fit, on 4,000 to 16,000 nodes a move: 136,000 quiet positions, log loss
// 0.553 -> 0.548 (0.565 -> 0.560 on 15,200 positions held out). The first fit had taken the hand
// weights' log loss from 0.633 to 0.562. The lines and the points of a kind overlap (every
// dead-four point lies on a dead-four line), so read a kind by its sum.
constexpr CMasterEvaluation::Terms TunedWeights = {
    // The side to move: the lines, then the threat points.
    3, 5, 15, 50, 280, 60, -14, -57, -224, 604, 225,
    // The other side.
    -1, -3, -12, 83, 96, 109, -109, -190, -168, -398, -246,
    // The combinations.
    829, -203, -188, -49, -273, -7};

}  // namespace

CMasterEvaluation::Terms CMasterEvaluation::Count(const CMasterBoard& board) {
    Terms terms{};
    const Colour me = board.SideToMove();
    const Colour you = Other(me);
    for (int side = 0; side < 2; ++side) {
        const Colour colour = side == 0 ? me : you;
        int* t = terms.data() + side * SideTerms;
        for (int p = LineDeadTwo; p <= LineFour; ++p)
            t[TermDeadTwo + p - LineDeadTwo] = board.LineCount(colour, static_cast<LinePattern>(p));
        for (int k = ThreatThree; k <= ThreatFlexFour; ++k)
            t[TermThreatThree + k - ThreatThree] =
                board.ThreatCount(colour, static_cast<PointThreat>(k));
    }
    const bool myFour = board.FourCount(me) > 0;
    const bool yourFour = board.FourCount(you) > 0;
    terms[TermOwnDoubleThree] = board.ThreatCount(me, ThreatDoubleThree) > 0 && !yourFour;
    terms[TermTheirDoubleThree] = board.ThreatCount(you, ThreatDoubleThree) > 0 && !myFour;
    terms[TermTheirFourThree] = board.ThreatCount(you, ThreatFourThree) > 0 && !myFour;
    terms[TermTheirOpenThree] = board.ThreatCount(you, ThreatFlexFour) > 0 && !myFour;
    terms[TermTheirThrees] = board.ThreatCount(you, ThreatFlexFour) >= 3 && !myFour;
    terms[TermTempo] = 1;
    return terms;
}

const CMasterEvaluation::Terms& CMasterEvaluation::Weights() {
    return TunedWeights;
}

int CMasterEvaluation::Score(const CMasterBoard& board, int limit) {
    const Terms terms = Count(board);
    int score = 0;
    for (int i = 0; i < EvalTermCount; ++i) score += terms[i] * TunedWeights[i];
    return std::clamp(score, -limit, limit);
}
