// SPDX-License-Identifier: MIT
// Levels 0 and 1 under each rule: no forbidden point ever, and the rule's own five made and
// stopped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ai/opponent_factory.h"
#include "ai/shape_opponent.h"

namespace {

// Puts stones on the board without PushMove, so a position set up this way has no moves recorded
// for it, unlike the played games below.
void PutStones(CPosition& position, Colour colour, const std::vector<BoardPoint>& points) {
    for (BoardPoint p : points) position.Put(p.x, p.y, StoneOf(colour));
}

// Each game adds one to games and at most one to fives or forbidden. A game that fills the board
// adds to neither, so fives equals games only when every game was won.
struct Outcome {
    int fives = 0;
    int forbidden = 0;
    int games = 0;
};

// Games between level 0 and level 1 from a few openings, refereed under the rule: the first five
// that wins under it ends a game, and a move on a taken or forbidden point is counted.
Outcome PlayGames(GameRule rule) {
    Outcome outcome;
    const BoardPoint openings[] = {{7, 7}, {6, 8}, {8, 5}, {4, 9}};
    // Six seeds with both colour assignments give twelve games. Seed % 4 runs 1, 2, 3, 0, 1, 2, so
    // every opening is used and the second and third are used twice.
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        for (bool weakBlack : {true, false}) {
            const std::unique_ptr<COpponent> weak = MakeOpponent(AiLevel::Weak, seed);
            const std::unique_ptr<COpponent> normal = MakeOpponent(AiLevel::Normal);
            CPosition position;
            position.SetRule(rule);
            const BoardPoint first = openings[seed % 4];
            // Black's first stone is placed by the test, so the opponents start with White to
            // move.
            position.Put(first.x, first.y, Stone::Black);
            position.PushMove(first.x, first.y, Colour::Black);
            Colour colour = Colour::White;
            ++outcome.games;
            while (position.MoveCount() < PointCount) {
                // Equal truth values pick the weak player: with weakBlack false, White gives false
                // == false and so moves for weak, while Black goes to normal.
                COpponent& mover = (colour == Colour::Black) == weakBlack ? *weak : *normal;
                const BoardPoint move = ChooseNow(mover, position, colour);
                // OnBoard comes first so that an answer off the board never reaches At or
                // Forbidden; it is counted as forbidden too.
                if (!OnBoard(move.x, move.y) || position.At(move.x, move.y) != Stone::Empty ||
                    position.Forbidden(move.x, move.y, colour)) {
                    ++outcome.forbidden;
                    break;
                }
                position.Put(move.x, move.y, StoneOf(colour));
                position.PushMove(move.x, move.y, colour);
                // Looks only for a five through the stone just placed, so it must run after Put
                // and before the colour changes.
                if (position.FindFive(colour, move.x, move.y)) {
                    ++outcome.fives;
                    break;
                }
                colour = Other(colour);
            }
        }
    }
    return outcome;
}

TEST(RuleMoves, LevelsZeroAndOnePlayOnlyAllowedPointsToTheRulesFive) {
    for (GameRule rule : {GameRule::Freestyle, GameRule::Standard, GameRule::Renju}) {
        const Outcome outcome = PlayGames(rule);
        EXPECT_EQ(outcome.forbidden, 0) << "rule " << static_cast<int>(rule);
        // A full board without a winner fails here as well, since no draw is allowed for.
        EXPECT_EQ(outcome.fives, outcome.games) << "rule " << static_cast<int>(rule);
    }
}

// Black to move in a game of level 1 against level 0 under renju, where the point that level 1
// plays under free-style is forbidden.
TEST(RuleMoves, BlackLeavesTheForbiddenPointLevelOneWouldPlay) {
    const char* moves =
        "7,7 6,6 6,7 5,7 7,6 7,5 4,8 8,4 9,3 8,5 8,7 9,5 6,5 5,4 9,7 10,7 9,8 10,9 9,6 10,8 10,6 "
        "8,2 8,3 10,5 11,5 8,8 7,4 5,6 5,5 10,10 10,11 9,10 11,6 8,6";
    CPosition position;
    Colour colour = Colour::Black;
    for (const char* at = moves; *at != '\0';) {
        char* end = nullptr;
        const int x = static_cast<int>(std::strtol(at, &end, 10));
        // The first strtol stops at the comma, so end + 1 starts the y value. After y, a space is
        // stepped over but the closing null is not, which lets the loop end.
        const int y = static_cast<int>(std::strtol(end + 1, &end, 10));
        position.Put(x, y, StoneOf(colour));
        position.PushMove(x, y, colour);
        colour = Other(colour);
        at = *end == ' ' ? end + 1 : end;
    }
    // The list holds 34 moves, an even number, so the turn is back with Black.
    ASSERT_EQ(colour, Colour::Black);
    CShapeOpponent shape;
    // Asked before SetRule, this proves that 11,3 really is the shape choice here; without it the
    // checks under renju could pass on a position that tempts nobody.
    ASSERT_EQ(shape.ChooseMove(position, Colour::Black, AiLevel::Normal), (BoardPoint{11, 3}));
    position.SetRule(GameRule::Renju);
    ASSERT_TRUE(position.Forbidden(11, 3, Colour::Black));
    for (AiLevel level : {AiLevel::Weak, AiLevel::Normal}) {
        for (std::uint64_t seed = 0; seed < 20; ++seed) {
            const std::unique_ptr<COpponent> player = MakeOpponent(level, seed);
            const BoardPoint move = ChooseNow(*player, position, Colour::Black);
            // Stops the test on an off-board answer before its coordinates are used to read the
            // position.
            ASSERT_TRUE(OnBoard(move.x, move.y));
            EXPECT_EQ(position.At(move.x, move.y), Stone::Empty);
            EXPECT_FALSE(position.Forbidden(move.x, move.y, Colour::Black))
                << "level " << static_cast<int>(level) << " seed " << seed;
        }
    }
}

struct FiveCase {
    const char* what;
    GameRule rule;
    Colour mover;
    // Stones of the mover and of the other side, whichever colours those are.
    std::vector<BoardPoint> own, other;
    BoardPoint expected;
};

// The codes see a five in an overline; the rule may not.
TEST(RuleMoves, TheRulesFiveIsMadeAndStopped) {
    // In the first two cases Black's row 0, 1, 2, 4, 5 on y = 3 would become six at 3,3, which is
    // no win under standard. Black's column 10,5 to 10,8 is the real threat: with White on 10,4
    // only 10,9 completes it, and with both ends open White is expected at 10,4. In the third the
    // same row is White's, and filling 3,3 wins at once, so it comes before stopping Black's open
    // four.
    const FiveCase cases[] = {
        {"an overline point does not win under standard: the real five does",
         GameRule::Standard,
         Colour::Black,
         {{0, 3}, {1, 3}, {2, 3}, {4, 3}, {5, 3}, {10, 5}, {10, 6}, {10, 7}, {10, 8}},
         {{10, 4}, {3, 9}, {5, 9}, {7, 9}, {9, 9}, {12, 12}, {13, 1}, {1, 13}},
         {10, 9}},
        {"the other side's overline point needs no stop under standard, its four does",
         GameRule::Standard,
         Colour::White,
         {{13, 13}, {12, 1}, {1, 12}, {6, 12}},
         {{0, 3}, {1, 3}, {2, 3}, {4, 3}, {5, 3}, {10, 5}, {10, 6}, {10, 7}, {10, 8}},
         {10, 4}},
        {"white wins by an overline under renju",
         GameRule::Renju,
         Colour::White,
         {{0, 3}, {1, 3}, {2, 3}, {4, 3}, {5, 3}},
         {{10, 5}, {10, 6}, {10, 7}, {10, 8}, {13, 13}, {6, 12}},
         {3, 3}},
    };
    for (const FiveCase& c : cases) {
        CPosition position;
        position.SetRule(c.rule);
        PutStones(position, c.mover, c.own);
        PutStones(position, Other(c.mover), c.other);
        CShapeOpponent shape;
        EXPECT_EQ(shape.ChooseMove(position, c.mover, AiLevel::Normal), c.expected) << c.what;
        // The weak level must find the same point, checked with one fixed seed.
        const std::unique_ptr<COpponent> weak = MakeOpponent(AiLevel::Weak, 3);
        EXPECT_EQ(ChooseNow(*weak, position, c.mover), c.expected) << c.what;
    }
}

}  // namespace
