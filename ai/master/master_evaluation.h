// SPDX-License-Identifier: MIT
// CMasterEvaluation: the static score of a quiet position, a weighed sum of counts on the board.
#pragma once

#include <array>

#include "ai/master/master_board.h"

// The counts the score weighs, from the side to move's view. The line and threat counts come
// once for the side to move and once, at SideTerms further on, for the other side.
enum EvalTerm : int {
    TermDeadTwo = 0,  // lines of empty cells where a stone makes the pattern, up to LineFour
    TermTwo,
    TermDeadThree,
    TermThree,
    TermDeadFour,
    TermFour,
    TermThreatThree,  // empty cells where a stone makes the threat, up to ThreatFlexFour
    TermThreatDoubleThree,
    TermThreatDeadFour,
    TermThreatFourThree,
    TermThreatFlexFour,
    SideTerms,
    // 1 where the side to move has a double-three point and the other side no four to stop it.
    TermOwnDoubleThree = 2 * SideTerms,
    // 1 where the other side has a double-three point, or a four-three point, and we no four.
    TermTheirDoubleThree,
    TermTheirFourThree,
    // 1 where the other side has an open three to answer and we have no four.
    TermTheirOpenThree,
    // 1 where it has three or more open-four points, most often two threes, and we no four.
    TermTheirThrees,
    // 1 always: what the move itself is worth.
    TermTempo,
    // 1 where the side to move has a four to make (with no quick win by fours, which the
    // search has looked for first), and where the other side has one.
    TermOwnFour,
    TermTheirFour,
    // The other side's threats above where we do have a four to answer with: a counter-attack
    // that may hold or may only delay. And our double three that a four of theirs can stop.
    TermTheirOpenThreeCountered,
    TermTheirDoubleThreeCountered,
    TermOwnDoubleThreeStoppable,
    EvalTermCount,
};

class CMasterEvaluation {
  public:
    using Terms = std::array<int, EvalTermCount>;

    // The counts of the board's position for its side to move.
    static Terms Count(const CMasterBoard& board);
    // The weights, in the search's score units.
    static const Terms& Weights();
    // The position's score for its side to move, held within -limit and limit.
    static int Score(const CMasterBoard& board, int limit);
};
