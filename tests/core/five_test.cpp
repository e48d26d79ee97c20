// SPDX-License-Identifier: MIT
// The five-in-a-row test: which lines count, where the marked five starts and ends.
#include <gtest/gtest.h>

#include "tests/core/fake_services.h"

namespace {

struct FiveCase {
    const char* what;
    std::vector<BoardPoint> stones;
    int colour;
    BoardPoint at;
    bool five;
    BoardPoint start, end;
};

TEST(BoardCheckFive, LinesRunsAndTheMarkedFive) {
    const FiveCase cases[] = {
        {"horizontal five", {{3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}}, ColourBlack, {7, 7}, true, {3, 7}, {8, 7}},
        {"same stones, other colour", {{3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}}, ColourWhite, {7, 7}, false, {}, {}},
        {"diagonal up to the right", {{2, 9}, {3, 8}, {4, 7}, {5, 6}, {6, 5}}, ColourBlack, {4, 7}, true, {2, 9}, {7, 4}},
        {"six in a row marks the first five", {{2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}}, ColourBlack, {5, 7}, true, {2, 7}, {7, 7}},
        {"no run from one column into the next", {{3, 13}, {3, 14}, {4, 0}, {4, 1}, {4, 2}}, ColourBlack, {4, 0}, false, {}, {}},
        {"against the left edge", {{0, 10}, {1, 10}, {2, 10}, {3, 10}, {4, 10}}, ColourBlack, {0, 10}, true, {0, 10}, {5, 10}},
        {"against the bottom edge", {{9, 10}, {9, 11}, {9, 12}, {9, 13}, {9, 14}}, ColourBlack, {9, 14}, true, {9, 10}, {9, 15}},
        {"gap breaks the run", {{1, 1}, {2, 2}, {3, 3}, {5, 5}, {6, 6}}, ColourBlack, {3, 3}, false, {}, {}},
        {"run need not hold the point", {{8, 2}, {9, 2}, {10, 2}, {11, 2}, {12, 2}}, ColourBlack, {7, 2}, true, {8, 2}, {13, 2}},
        {"more than five away is not seen", {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}, ColourBlack, {11, 2}, false, {}, {}},
        {"two fives, horizontal found first",
         {{3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 3}, {7, 4}, {7, 5}, {7, 6}, {7, 7}}, ColourBlack, {7, 7}, true, {3, 7}, {8, 7}},
        {"two fives, the earlier fifth stone wins",
         {{8, 7}, {9, 7}, {10, 7}, {11, 7}, {7, 3}, {7, 4}, {7, 5}, {7, 6}, {7, 7}}, ColourBlack, {7, 7}, true, {7, 3}, {7, 8}},
        {"diagonal down to the right", {{10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14}}, ColourWhite, {14, 14}, true, {10, 10}, {15, 15}},
    };
    for (const FiveCase& c : cases) {
        CBoardFixture f;
        f.Start(ModeTwoPlayers);
        for (BoardPoint p : c.stones) f.board.m_grid[CellIndex(p.x, p.y)] = StoneBlack;
        if (c.colour == ColourWhite && c.five)
            for (BoardPoint p : c.stones) f.board.m_grid[CellIndex(p.x, p.y)] = StoneWhite;
        f.board.m_winner = 0;
        f.board.m_winStartX = f.board.m_winStartY = f.board.m_winEndX = f.board.m_winEndY = -9;
        EXPECT_EQ(f.board.CheckFive(c.colour, c.at.x, c.at.y), c.five) << c.what;
        if (c.five) {
            EXPECT_EQ(f.board.m_winner, StoneOf(c.colour)) << c.what;
            EXPECT_EQ((BoardPoint{f.board.m_winStartX, f.board.m_winStartY}), c.start) << c.what;
            EXPECT_EQ((BoardPoint{f.board.m_winEndX, f.board.m_winEndY}), c.end) << c.what;
        } else {
            EXPECT_EQ(f.board.m_winner, 0) << c.what;
            EXPECT_EQ(f.board.m_winStartX, -9) << c.what;
            EXPECT_EQ(f.board.m_winEndY, -9) << c.what;
        }
    }
}

}  // namespace
