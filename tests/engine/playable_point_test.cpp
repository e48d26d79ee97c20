// SPDX-License-Identifier: MIT
// The point the engine plays when the computer's choice is not an empty point of the board.
#include "engine/playable_point.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct PlayableCase {
    const char* name;
    std::vector<BoardPoint> stones;
    bool fillAllBut;  // stones lists the empty points instead
    BoardPoint chosen;
    std::optional<BoardPoint> expected;
};

void PrintTo(const PlayableCase& c, std::ostream* os) {
    *os << c.name;
}

class PlayablePointTest : public testing::TestWithParam<PlayableCase> {};

TEST_P(PlayablePointTest, GivesAnEmptyPointOfTheBoard) {
    const PlayableCase& c = GetParam();
    CPosition position;
    for (int x = 0; x < BoardSize; ++x)
        for (int y = 0; y < BoardSize; ++y)
            position.Put(x, y, c.fillAllBut ? Stone::Black : Stone::Empty);
    for (BoardPoint p : c.stones)
        position.Put(p.x, p.y, c.fillAllBut ? Stone::Empty : Stone::White);
    EXPECT_EQ(PlayablePoint(position, c.chosen, Colour::Black), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayablePointTest,
    testing::Values(
        PlayableCase{"EmptyChoiceKept", {{7, 7}}, false, {0, 14}, BoardPoint{0, 14}},
        PlayableCase{
            "OccupiedCentreGivesFirstOfRingOne", {{7, 7}}, false, {7, 7}, BoardPoint{6, 6}},
        PlayableCase{"OccupiedChoiceGivesCentre", {{3, 4}}, false, {3, 4}, BoardPoint{7, 7}},
        PlayableCase{"OffBoardChoiceGivesCentre", {}, false, {15, 3}, BoardPoint{7, 7}},
        PlayableCase{"NegativeChoiceGivesCentre", {}, false, {-1, 0}, BoardPoint{7, 7}},
        PlayableCase{"NearestRingBeatsScanOrder", {{0, 0}, {9, 9}}, true, {7, 7}, BoardPoint{9, 9}},
        PlayableCase{"LastCornerFound", {{14, 14}}, true, {7, 7}, BoardPoint{14, 14}},
        PlayableCase{"FullBoardGivesNothing", {}, true, {7, 7}, std::nullopt}),
    [](const testing::TestParamInfo<PlayableCase>& info) { return info.param.name; });

// Under renju black is never handed a forbidden point, chosen or found; white may play there.
TEST(PlayablePoint, PassesOverBlacksForbiddenPoints) {
    CPosition position;
    position.SetRule(GameRule::Renju);
    // The centre and (6, 6) are black's overline points: 1..6 and 8..13 hold black stones.
    for (int y : {1, 2, 3, 4, 5, 9, 10, 11, 12, 13}) position.Put(7, y, Stone::Black);
    for (int x : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11}) position.Put(x, 6, Stone::Black);
    ASSERT_TRUE(position.Forbidden(7, 7, Colour::Black) && position.Forbidden(6, 6, Colour::Black));
    EXPECT_EQ(PlayablePoint(position, {7, 7}, Colour::Black), (BoardPoint{6, 7}));
    EXPECT_EQ(PlayablePoint(position, {7, 7}, Colour::White), (BoardPoint{7, 7}));
    EXPECT_EQ(PlayablePoint(position, {-1, -1}, Colour::White), (BoardPoint{7, 7}));
}

}  // namespace
