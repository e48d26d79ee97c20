// SPDX-License-Identifier: MIT
// The five-in-a-row test: which lines count, where the marked five starts and ends.
#include <gtest/gtest.h>

#include "tests/support/board_fixture.h"

namespace {

// `start` is the first stone of the marked five and `end` lies one step past its last stone, so
// stones 3..7 on row 7 give {3, 7} and {8, 7}. `end` may therefore be off the board, as {9, 15}
// is. Both are read only when `five` is true.
struct FiveCase {
    const char* what;
    std::vector<BoardPoint> stones;
    Colour colour;
    BoardPoint at;
    bool five;
    BoardPoint start, end;
};

TEST(BoardCheckFive, LinesRunsAndTheMarkedFive) {
    const FiveCase cases[] = {
        {"horizontal five",
         {{3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}},
         Colour::Black,
         {7, 7},
         true,
         {3, 7},
         {8, 7}},
        {"same stones, other colour",
         {{3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}},
         Colour::White,
         {7, 7},
         false,
         {},
         {}},
        {"diagonal up to the right",
         {{2, 9}, {3, 8}, {4, 7}, {5, 6}, {6, 5}},
         Colour::Black,
         {4, 7},
         true,
         {2, 9},
         {7, 4}},
        {"six in a row marks the first five",
         {{2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}},
         Colour::Black,
         {5, 7},
         true,
         {2, 7},
         {7, 7}},
        {"no run from one column into the next",
         {{3, 13}, {3, 14}, {4, 0}, {4, 1}, {4, 2}},
         Colour::Black,
         {4, 0},
         false,
         {},
         {}},
        {"against the left edge",
         {{0, 10}, {1, 10}, {2, 10}, {3, 10}, {4, 10}},
         Colour::Black,
         {0, 10},
         true,
         {0, 10},
         {5, 10}},
        {"against the bottom edge",
         {{9, 10}, {9, 11}, {9, 12}, {9, 13}, {9, 14}},
         Colour::Black,
         {9, 14},
         true,
         {9, 10},
         {9, 15}},
        {"gap breaks the run",
         {{1, 1}, {2, 2}, {3, 3}, {5, 5}, {6, 6}},
         Colour::Black,
         {3, 3},
         false,
         {},
         {}},
        {"run need not hold the point",
         {{8, 2}, {9, 2}, {10, 2}, {11, 2}, {12, 2}},
         Colour::Black,
         {7, 2},
         true,
         {8, 2},
         {13, 2}},
        {"more than five away is not seen",
         {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}},
         Colour::Black,
         {11, 2},
         false,
         {},
         {}},
        {"two fives, horizontal found first",
         {{3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 3}, {7, 4}, {7, 5}, {7, 6}, {7, 7}},
         Colour::Black,
         {7, 7},
         true,
         {3, 7},
         {8, 7}},
        {"two fives, the earlier fifth stone wins",
         {{8, 7}, {9, 7}, {10, 7}, {11, 7}, {7, 3}, {7, 4}, {7, 5}, {7, 6}, {7, 7}},
         Colour::Black,
         {7, 7},
         true,
         {7, 3},
         {7, 8}},
        {"diagonal down to the right",
         {{10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14}},
         Colour::White,
         {14, 14},
         true,
         {10, 10},
         {15, 15}},
    };
    // An earlier five whose stones are gone again: a miss must leave its record as it was.
    const FiveLine earlier{{10, 0}, {15, 0}};
    for (const FiveCase& c : cases) {
        // Each case gets its own board, so no stones or winner carry over from the case before.
        CBoardFixture f;
        f.Start(GameMode::TwoPlayers);
        f.Put(Colour::White, {{10, 0}, {11, 0}, {12, 0}, {13, 0}, {14, 0}});
        // This call is what records white as winner and 10..14 on row 0 as the line. The checks
        // for a miss compare against that record, hence the assertion.
        ASSERT_TRUE(f.board.CheckFive(Colour::White, 12, 0));
        // Emptying the points does not touch the recorded winner or line, which the next assertion
        // confirms.
        for (int x = 10; x < 15; ++x) f.board.PutStone(x, 0, Stone::Empty);
        ASSERT_EQ(f.board.WinLine(), earlier);
        // White stones are laid only for a white case that expects a five. The white case
        // expecting none asks about white over black stones, which shows that colour matters.
        f.Put(c.colour == Colour::White && c.five ? Colour::White : Colour::Black, c.stones);
        EXPECT_EQ(f.board.CheckFive(c.colour, c.at.x, c.at.y), c.five) << c.what;
        // The position's search must agree with the board's check, although it runs after the
        // check has updated the board's record.
        EXPECT_EQ(f.board.Position().FindFive(c.colour, c.at.x, c.at.y).has_value(), c.five)
            << c.what;
        if (c.five) {
            EXPECT_EQ(f.board.Winner(), StoneOf(c.colour)) << c.what;
            EXPECT_EQ(f.board.WinLine().start, c.start) << c.what;
            EXPECT_EQ(f.board.WinLine().end, c.end) << c.what;
        } else {
            // The winner here is the one from the earlier five, even when the case asked about
            // black.
            EXPECT_EQ(f.board.Winner(), Stone::White) << c.what;
            EXPECT_EQ(f.board.WinLine(), earlier) << c.what;
        }
    }
}

// The run through a point that the greedy sparring bot rates: the point itself counts, the ends
// are empty points on the board or not.
TEST(RunThrough, LengthAndOpenEndsAlongEachLine) {
    // The asked point (4, 7) stays empty on purpose: RunThrough counts it as if the given colour
    // stood there, joining 2, 3 and 5 into a run of four.
    CPosition position;
    for (int x : {2, 3, 5}) position.Put(x, 7, Stone::Black);
    position.Put(6, 7, Stone::White);
    for (int y : {0, 1}) position.Put(0, y, Stone::Black);
    struct Case {
        int x, y, line;
        LineRun run;
    } const cases[] = {
        {4, 7, 0, {4, 1}},                       // 2..5 black, 1 empty, 6 white
        {4, 7, 1, {1, 2}},   {0, 2, 1, {3, 1}},  // the edge above closes the run
        {14, 14, 2, {1, 1}}, {0, 14, 3, {1, 1}},
    };
    for (const Case& c : cases) {
        const LineRun run = RunThrough(position.Grid(), c.x, c.y, Colour::Black, c.line);
        EXPECT_EQ(run.length, c.run.length) << c.x << "," << c.y << " line " << c.line;
        EXPECT_EQ(run.openEnds, c.run.openEnds) << c.x << "," << c.y << " line " << c.line;
    }
}

}  // namespace
