// SPDX-License-Identifier: MIT
#include "ai/master/master_evaluation.h"

#include <algorithm>

namespace {

// Fitted by tools/tune (pelltar_tune fit) to the results of 6,000 self-play games of the master
// with its quick search by fours at the horizon, on 4,000 to 16,000 nodes a move: 127,500 quiet
// positions where that search found no win, log loss 0.557 -> 0.554 (0.568 -> 0.566 on 14,600
// positions held out). The lines and the points of a kind overlap (every dead-four point lies on
// a dead-four line), and so do the combinations with the counts, so read a kind by its sum.
constexpr CMasterEvaluation::Terms TunedWeights = {
    // The side to move: the lines, then the threat points.
    1, 7, 14, -112, 79, 60, 158, 151, -31, 209, 225,
    // The other side.
    0, -5, -15, -58, 58, 45, 23, 98, -130, -318, -193,
    // The combinations.
    1066, -127, -84, -111, -537, 43, 80, 74, -145, -31, 92};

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
    terms[TermOwnFour] = myFour;
    terms[TermTheirFour] = yourFour;
    terms[TermTheirOpenThreeCountered] = board.ThreatCount(you, ThreatFlexFour) > 0 && myFour;
    terms[TermTheirDoubleThreeCountered] = (board.ThreatCount(you, ThreatDoubleThree) > 0 ||
                                            board.ThreatCount(you, ThreatFourThree) > 0) &&
                                           myFour;
    terms[TermOwnDoubleThreeStoppable] = board.ThreatCount(me, ThreatDoubleThree) > 0 && yourFour;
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
