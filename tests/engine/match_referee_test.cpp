// SPDX-License-Identifier: MIT
// The match referee under each rule: which rows win and which stones are illegal.
#include <gtest/gtest.h>

#include <vector>

#include "tools/match/match_referee.h"

namespace {

// Runs a table of positions through the referee, with a fresh CMatchReferee for each case. All of
// a side's stones but the last are laid down in turn with the other side's, and each of these must
// leave the game Playing. The last stone must then bring the case's verdict. The same three shapes
// recur under different rules and colours, so a changed verdict can come only from those two.
struct RefereeCase {
    const char* what;
    GameRule rule;
    Colour colour;
    // The side's stones first, the last of them the one judged.
    std::vector<BoardPoint> stones;
    CMatchReferee::Verdict verdict;
};

TEST(MatchReferee, JudgesTheLastStoneByTheRule) {
    // The stone at x = 5 comes last and joins 2..4 to 6..7, so the row grows from three straight
    // to six and is never a five on the way.
    const std::vector<BoardPoint> six = {{2, 7}, {3, 7}, {4, 7}, {6, 7}, {7, 7}, {5, 7}};
    const std::vector<BoardPoint> five = {{3, 7}, {4, 7}, {6, 7}, {7, 7}, {5, 7}};
    // Two open threes crossing on (7, 7).
    const std::vector<BoardPoint> doubleThree = {{5, 7}, {6, 7}, {7, 5}, {7, 6}, {7, 7}};
    const RefereeCase cases[] = {
        {"six wins in free-style", GameRule::Freestyle, Colour::Black, six,
         CMatchReferee::FiveMade},
        {"six is no five in standard", GameRule::Standard, Colour::White, six,
         CMatchReferee::Playing},
        {"six is forbidden to black in renju", GameRule::Renju, Colour::Black, six,
         CMatchReferee::Illegal},
        {"six wins for white in renju", GameRule::Renju, Colour::White, six,
         CMatchReferee::FiveMade},
        {"five wins in standard", GameRule::Standard, Colour::Black, five, CMatchReferee::FiveMade},
        {"five wins for black in renju", GameRule::Renju, Colour::Black, five,
         CMatchReferee::FiveMade},
        {"a double three is forbidden to black", GameRule::Renju, Colour::Black, doubleThree,
         CMatchReferee::Illegal},
        {"a double three is white's to play", GameRule::Renju, Colour::White, doubleThree,
         CMatchReferee::Playing},
        {"a double three is black's in free-style", GameRule::Freestyle, Colour::Black, doubleThree,
         CMatchReferee::Playing},
    };
    for (const RefereeCase& c : cases) {
        CMatchReferee referee(c.rule);
        // The other side's stones far off, one for each of the side's.
        for (std::size_t i = 0; i + 1 < c.stones.size(); ++i) {
            ASSERT_EQ(referee.Play(c.stones[i], c.colour), CMatchReferee::Playing) << c.what;
            // These land on (0, 14), (2, 14), (4, 14) and so on, with a gap between neighbours, so
            // they never make a row of their own.
            ASSERT_EQ(referee.Play({static_cast<int>(i) * 2, 14}, Other(c.colour)),
                      CMatchReferee::Playing)
                << c.what;
        }
        EXPECT_EQ(referee.Play(c.stones.back(), c.colour), c.verdict) << c.what;
        if (c.verdict == CMatchReferee::Illegal) {
            const BoardPoint last = c.stones.back();
            // A refused stone must also be left off the grid.
            EXPECT_EQ(referee.Grid()[CellIndex(last.x, last.y)], Stone::Empty) << c.what;
        }
    }
}

}  // namespace
