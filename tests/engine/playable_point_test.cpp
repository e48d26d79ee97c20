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
    EXPECT_EQ(PlayablePoint(position, c.chosen), c.expected);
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

}  // namespace
