// SPDX-License-Identifier: MIT
// The evaluation's counts: each side's in its own half, from the side to move's view, and the
// combination terms apart where a four of the other side answers them and where none does.
#include "ai/master/master_evaluation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// Stones given as "x,y x,y ...".
void Place(CMasterBoard& board, const char* points, Colour colour) {
    const char* p = points;
    while (*p) {
        char* end = nullptr;
        const long x = std::strtol(p, &end, 10);
        const long y = std::strtol(end + 1, &end, 10);
        board.PlaceStone(static_cast<int>(x), static_cast<int>(y), colour);
        p = end;
        while (*p == ' ') ++p;
    }
}

TEST(MasterEvaluation, CountsEachSideInItsOwnHalf) {
    // Black: an open three in the middle row. White: two stones far from it.
    auto board = std::make_unique<CMasterBoard>();
    board->Reset(15);
    Place(*board, "6,7 7,7 8,7", Colour::Black);
    Place(*board, "1,1 1,2", Colour::White);
    for (Colour mover : {Colour::Black, Colour::White}) {
        board->SetSideToMove(mover);
        const auto terms = CMasterEvaluation::Count(*board);
        const int black = mover == Colour::Black ? 0 : SideTerms;
        const int white = SideTerms - black;
        // Both ends of the three make an open four.
        EXPECT_EQ(terms[black + TermThreatFlexFour], 2);
        EXPECT_EQ(terms[white + TermThreatFlexFour], 0);
        EXPECT_GE(terms[black + TermFour], 2);
        EXPECT_GT(terms[white + TermTwo], 0);
        EXPECT_EQ(terms[TermTheirOpenThree], mover == Colour::White ? 1 : 0);
    }
}

TEST(MasterEvaluation, CombinationsTellWhetherAFourAnswers) {
    const struct {
        const char* black;
        const char* white;
        Colour mover;
        EvalTerm term;
        int expected;
    } cases[] = {
        // Black's open three, to answer: white has no four.
        {"6,7 7,7 8,7", "1,1", Colour::White, TermTheirOpenThree, 1},
        // White has a four of its own along the edge.
        {"6,7 7,7 8,7", "0,0 1,0 2,0", Colour::White, TermTheirOpenThree, 0},
        // Black's double-three point at 7,7, for black to play and for white to stop.
        {"7,5 7,6 5,7 6,7", "1,1", Colour::Black, TermOwnDoubleThree, 1},
        {"7,5 7,6 5,7 6,7", "1,1", Colour::White, TermTheirDoubleThree, 1},
        {"7,5 7,6 5,7 6,7", "0,0 1,0 2,0", Colour::Black, TermOwnDoubleThree, 0},
        {"7,5 7,6 5,7 6,7", "0,0 1,0 2,0", Colour::White, TermTheirDoubleThree, 0},
        // Black's four-three point at 7,7: a closed four down and an open three across.
        {"7,4 7,5 7,6 5,7 6,7", "7,3 1,1", Colour::White, TermTheirFourThree, 1},
        {"7,4 7,5 7,6 5,7 6,7", "7,3 0,0 1,0 2,0", Colour::White, TermTheirFourThree, 0},
        // The same threats where a four answers them, and each side's four itself.
        {"6,7 7,7 8,7", "1,1", Colour::White, TermTheirOpenThreeCountered, 0},
        {"6,7 7,7 8,7", "0,0 1,0 2,0", Colour::White, TermTheirOpenThreeCountered, 1},
        {"7,5 7,6 5,7 6,7", "1,1", Colour::White, TermTheirDoubleThreeCountered, 0},
        {"7,5 7,6 5,7 6,7", "0,0 1,0 2,0", Colour::White, TermTheirDoubleThreeCountered, 1},
        {"7,4 7,5 7,6 5,7 6,7", "7,3 0,0 1,0 2,0", Colour::White, TermTheirDoubleThreeCountered, 1},
        {"7,5 7,6 5,7 6,7", "1,1", Colour::Black, TermOwnDoubleThreeStoppable, 0},
        {"7,5 7,6 5,7 6,7", "0,0 1,0 2,0", Colour::Black, TermOwnDoubleThreeStoppable, 1},
        {"7,5 7,6 5,7 6,7", "0,0 1,0 2,0", Colour::Black, TermOwnFour, 0},
        {"7,5 7,6 5,7 6,7", "0,0 1,0 2,0", Colour::Black, TermTheirFour, 1},
        {"7,5 7,6 5,7 6,7", "0,0 1,0 2,0", Colour::White, TermOwnFour, 1},
    };
    auto board = std::make_unique<CMasterBoard>();
    for (const auto& c : cases) {
        board->Reset(15);
        Place(*board, c.black, Colour::Black);
        Place(*board, c.white, Colour::White);
        board->SetSideToMove(c.mover);
        EXPECT_EQ(CMasterEvaluation::Count(*board)[c.term], c.expected)
            << c.black << " / " << c.white << " term " << c.term;
    }
}

}  // namespace
