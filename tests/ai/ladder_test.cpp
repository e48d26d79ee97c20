// SPDX-License-Identifier: MIT
// The ladder of levels: level 1 as recorded before the ladder, and levels 0 and 2 replayable
// under a seed and different from level 1 where they are meant to be.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ai/beginner_player.h"
#include "ai/opponent_factory.h"

namespace {

// The stones of a game, black first, as "x,y x,y ..."; the side to move follows from their number.
CPosition PositionOf(const std::string& moves, Colour& toMove) {
    CPosition position;
    // Starts as black and flips with each stone, so after 10 stones black is to move and after 7
    // white is.
    toMove = Colour::Black;
    for (std::size_t at = 0; at < moves.size();) {
        int x = 0, y = 0, used = 0;
        // %n stores how many characters were read and is not counted in the result, hence 2. For
        // "9,7 8,6" it gives 3, the step to the space that follows.
        EXPECT_EQ(std::sscanf(moves.c_str() + at, "%d,%d%n", &x, &y, &used), 2) << moves;
        position.Put(x, y, StoneOf(toMove));
        // The stone on the grid and the entry in the move list are set by separate calls, so a
        // replayed game needs both.
        position.PushMove(x, y, toMove);
        toMove = Other(toMove);
        at += static_cast<std::size_t>(used);
        while (at < moves.size() && moves[at] == ' ') ++at;
    }
    return position;
}

struct ReferenceCase {
    const char* moves;
    BoardPoint move;
};

// Positions of games between levels 0 and 1, with the move level 1 made on each, recorded by the
// build from before the ladder.
const ReferenceCase LevelOneReferences[] = {
    {"7,7 9,7 5,5 8,6 6,6 8,8 4,4 3,3 4,5 8,7", {8, 5}},
    {"7,7 9,7 5,5 8,6 6,6 8,8 4,4 3,3 4,5 8,7 8,5 7,5 3,5 6,4 10,8", {5, 3}},
    {"7,7 8,7 5,6 7,6 6,5 8,6 7,4 4,7", {8, 3}},
    {"7,7 8,7 5,6 7,6 6,5 8,6 7,4 4,7 8,3 9,2 6,6 8,5 8,8", {5, 5}},
    {"7,7 8,7 5,6 7,6 6,5 8,6 7,4 4,7 8,3 9,2 6,6 8,5 8,8 5,5 6,7 6,4 7,8 4,5", {6, 8}},
    {"7,7 9,7 6,5 8,6 7,6 7,5", {6, 4}},
    {"7,7 9,7 6,5 8,6 7,6 7,5 6,4 10,8 11,9 9,8 6,7", {6, 6}},
    {"7,7 9,7 6,5 8,6 7,6 7,5 6,4 10,8 11,9 9,8 6,7 6,6 5,4 8,7 7,4 8,4", {8, 5}},
    {"7,7 9,9 8,8 8,9 7,8 7,9 6,9 10,9 11,9", {9, 8}},
    {"7,7 9,9 8,8 8,9 7,8 7,9 6,9 10,9 11,9 9,8 8,7 9,6 9,7 10,7", {7, 10}},
    {"7,7 9,9 8,8 8,9 7,8 7,9 6,9 10,9 11,9 9,8 8,7 9,6 9,7 10,7 7,10 10,8 10,10 11,8 8,5",
     {8, 10}},
    {"7,7 9,9 8,8 8,9 7,8 7,9 6,9 10,9 11,9 9,8 8,7 9,6 9,7 10,7 7,10 10,8 10,10 11,8 8,5 8,10 "
     "7,11 8,11 9,10 9,11",
     {6, 8}},
    {"7,7 9,9 8,8 8,9 7,8 7,9 6,9 10,9 11,9 9,8 8,7 9,6 9,7 10,7 7,10 10,8 10,10 11,8 8,5 8,10 "
     "7,11 8,11 9,10 9,11 6,8 10,6 10,5 11,6 12,5",
     {8, 6}},
    {"7,7 9,9 5,5 8,8 7,8 8,9 7,9", {7, 10}},
    {"7,7 9,9 5,5 8,8 7,8 8,9 7,9 7,10 7,6 7,5 8,7 9,8", {10, 7}},
    {"7,7 9,9 5,5 8,8 7,8 8,9 7,9 7,10 7,6 7,5 8,7 9,8 10,7 9,7 9,6 6,9 8,6", {6, 6}},
    {"7,7 9,9 5,5 8,8 7,8 8,9 7,9 7,10 7,6 7,5 8,7 9,8 10,7 9,7 9,6 6,9 8,6 6,6 8,5 11,8 6,8 5,9",
     {4, 6}},
    {"7,7 9,9 5,5 8,8 7,8 8,9 7,9 7,10 7,6 7,5 8,7 9,8 10,7 9,7 9,6 6,9 8,6 6,6 8,5 11,8 6,8 5,9 "
     "4,6 5,7 8,4 8,3 9,4",
     {6, 7}},
    {"7,7 9,9 5,5 8,8 7,8 8,9 7,9 7,10 7,6 7,5 8,7 9,8 10,7 9,7 9,6 6,9 8,6 6,6 8,5 11,8 6,8 5,9 "
     "4,6 5,7 8,4 8,3 9,4 6,7 6,4 7,4 7,3 8,2",
     {3, 7}},
    {"7,7 9,8 7,8 8,7 7,6 7,5 7,9 7,10 6,8 8,9", {10, 7}},
    {"7,7 9,8 7,8 8,7 7,6 7,5 7,9 7,10 6,8 8,9 10,7 8,8 8,6 5,9 9,6", {6, 6}},
    {"7,7 9,8 7,8 8,7 7,6 7,5 7,9 7,10 6,8 8,9 10,7 8,8 8,6 5,9 9,6 8,10 8,11 6,6 8,5 11,8",
     {5, 8}},
    {"7,7 9,8 7,8 8,7 7,6 7,5 7,9 7,10 6,8 8,9 10,7 8,8 8,6 5,9 9,6 8,10 8,11 6,6 8,5 11,8 5,8 6,7 "
     "9,5 10,4 9,3",
     {9, 4}},
    {"7,7 9,8 7,8 8,7 7,6 7,5 7,9 7,10 6,8 8,9 10,7 8,8 8,6 5,9 9,6 8,10 8,11 6,6 8,5 11,8 5,8 6,7 "
     "9,5 10,4 9,3 9,4 10,6 11,6 11,7 10,5",
     {8, 4}},
    {"7,7 8,7 6,7 7,6 6,6 6,5 5,4 9,8", {10, 9}},
    {"7,7 8,7 6,7 7,6 6,6 6,5 5,4 9,8 10,9 8,8 6,8 8,9 8,6", {5, 9}},
    {"7,7 8,7 6,7 7,6 6,6 6,5 5,4 9,8 10,9 8,8 6,8 8,9 8,6 5,9 6,9 6,10 9,5 10,4", {5, 7}},
    {"7,7 8,7 6,7 7,6 6,6 6,5 5,4 9,8 10,9 8,8 6,8 8,9 8,6 5,9 6,9 6,10 9,5 10,4 5,7 7,9 9,7 7,10 "
     "10,7",
     {7, 11}},
    {"7,7 8,7 6,7 7,6 6,6 6,5 5,4 9,8 10,9 8,8 6,8 8,9 8,6 5,9 6,9 6,10 9,5 10,4 5,7 7,9 9,7 7,10 "
     "10,7 7,11 4,8 7,8 7,12 7,5",
     {10, 8}},
    {"7,7 8,7 6,7 7,6 6,6 6,5 5,4 9,8 10,9 8,8 6,8 8,9 8,6 5,9 6,9 6,10 9,5 10,4 5,7 7,9 9,7 7,10 "
     "10,7 7,11 4,8 7,8 7,12 7,5 10,8 10,6 4,7 3,7 4,5",
     {4, 6}},
    {"7,7 8,7 6,7 7,6 6,6 6,5 5,4 9,8 10,9 8,8 6,8 8,9 8,6 5,9 6,9 6,10 9,5 10,4 5,7 7,9 9,7 7,10 "
     "10,7 7,11 4,8 7,8 7,12 7,5 10,8 10,6 4,7 3,7 4,5 4,6 3,6 2,7 1,4 2,5",
     {11, 9}},
    {"7,7 8,7 6,7 7,6 6,6 6,5 5,4 9,8 10,9 8,8 6,8 8,9 8,6 5,9 6,9 6,10 9,5 10,4 5,7 7,9 9,7 7,10 "
     "10,7 7,11 4,8 7,8 7,12 7,5 10,8 10,6 4,7 3,7 4,5 4,6 3,6 2,7 1,4 2,5 11,9 12,10 12,9 13,9 "
     "11,8",
     {13, 10}},
};

// One opponent answers all the positions in turn, so the test also fails if something it keeps
// from one game changes its move in another.
TEST(LevelOne, PlaysTheRecordedMoveOnEveryReferencePosition) {
    const std::unique_ptr<COpponent> opponent = MakeOpponent(AiLevel::Normal);
    for (const ReferenceCase& c : LevelOneReferences) {
        Colour toMove;
        // Sets toMove as well, so it has to be a statement of its own before toMove is read.
        const CPosition position = PositionOf(c.moves, toMove);
        EXPECT_EQ(ChooseNow(*opponent, position, toMove), c.move) << c.moves;
    }
}

// Three stones near the centre, black, white, black: a few of the match tool's openings.
constexpr BoardPoint Openings[][3] = {
    {{7, 7}, {8, 7}, {7, 6}}, {{7, 7}, {8, 8}, {7, 6}}, {{7, 7}, {8, 7}, {7, 5}},
    {{7, 7}, {8, 8}, {7, 9}}, {{7, 7}, {9, 8}, {9, 7}}, {{7, 7}, {9, 8}, {6, 5}},
    {{7, 7}, {9, 7}, {9, 9}}, {{7, 7}, {8, 7}, {8, 8}}, {{7, 7}, {8, 8}, {5, 5}},
    {{7, 7}, {8, 8}, {6, 6}}, {{7, 7}, {9, 9}, {7, 9}}, {{7, 7}, {9, 9}, {9, 5}},
};

// The moves of one game of a level against level 1 from one of the openings, until a five or 40
// moves.
std::vector<int> GameAgainstLevelOne(COpponent& player, int opening, Colour playerColour) {
    // A new level 1 for each game, so that only the player passed in can carry anything over from
    // one game to the next.
    const std::unique_ptr<COpponent> normal = MakeOpponent(AiLevel::Normal);
    CPosition position;
    Colour colour = Colour::Black;
    // Black, white, black: the loop leaves white to move, so a player given white makes the first
    // free move.
    for (BoardPoint p : Openings[opening]) {
        position.Put(p.x, p.y, StoneOf(colour));
        position.PushMove(p.x, p.y, colour);
        colour = Other(colour);
    }
    // The player is told of the new game but not made anew, so what it keeps across games, such as
    // where its random numbers stand, can still shape this one.
    player.NewGame();
    std::vector<int> moves;
    for (int ply = 0; ply < 40; ++ply) {
        // The player moves on its own colour and level 1 on the other; both see the same position
        // and move list.
        const BoardPoint m = ChooseNow(colour == playerColour ? player : *normal, position, colour);
        // OnBoard is tested first because At may only be asked about points of the board. An
        // illegal move fails the test and ends the game, and the moves so far are still returned.
        if (!OnBoard(m.x, m.y) || position.At(m.x, m.y) != Stone::Empty) {
            ADD_FAILURE() << "an illegal move";
            break;
        }
        // Moves of both sides are recorded but not the three opening stones, so two results are
        // equal only if the whole games were.
        moves.push_back(CellIndex(m.x, m.y));
        position.Put(m.x, m.y, StoneOf(colour));
        position.PushMove(m.x, m.y, colour);
        // Checked before the colour flips, since only the side that has just moved can have made a
        // new five.
        if (position.FindFive(colour, m.x, m.y)) break;
        colour = Other(colour);
    }
    return moves;
}

TEST(Ladder, LevelsZeroAndTwoReplayEveryGameUnderTheirSeed) {
    for (AiLevel level : {AiLevel::Weak, AiLevel::Smart}) {
        // Two separate opponents with one seed: each plays its own games, and neither draws from
        // the other's random numbers.
        const std::unique_ptr<COpponent> first = MakeOpponent(level, 77);
        const std::unique_ptr<COpponent> second = MakeOpponent(level, 77);
        // Two games each: the second game of one opponent replays the second of the other.
        for (int opening : {3, 11}) {
            // One game with each colour: with white the level makes the first free move, with
            // black it answers level 1's.
            const Colour colour = opening == 3 ? Colour::White : Colour::Black;
            EXPECT_EQ(GameAgainstLevelOne(*first, opening, colour),
                      GameAgainstLevelOne(*second, opening, colour))
                << "level " << static_cast<int>(level) << " opening " << opening;
        }
    }
}

TEST(Ladder, LevelsZeroAndTwoPlayOtherGamesThanLevelOne) {
    // Stands in the level's place to give the game to compare with, in which level 1 plays both
    // sides.
    const std::unique_ptr<COpponent> normal = MakeOpponent(AiLevel::Normal);
    for (AiLevel level : {AiLevel::Weak, AiLevel::Smart}) {
        const std::unique_ptr<COpponent> player = MakeOpponent(level, 5);
        int differing = 0;
        for (int opening = 0; opening < 6; ++opening)
            differing += GameAgainstLevelOne(*player, opening, Colour::White) !=
                         GameAgainstLevelOne(*normal, opening, Colour::White);
        // At least half of the 6 games must differ. Asking for all would be too strict, as a level
        // may find the same moves as level 1 in some of them.
        EXPECT_GE(differing, 3) << "level " << static_cast<int>(level);
    }
}

// Looks for one differing game of each sort in up to 8 tries, because two games can turn out the
// same by chance.
TEST(Ladder, TheBeginnersGamesVaryWithTheSeedAndFromGameToGame) {
    CBeginnerPlayer one(1), other(2);
    // This is the first game of one, and all later games are compared with it. They start from the
    // same opening and colour, so a difference can come only from the seed or from what the player
    // carried over.
    const std::vector<int> firstGame = GameAgainstLevelOne(one, 0, Colour::White);
    bool bySeed = false, byGame = false;
    for (int game = 0; game < 8; ++game) {
        // Once a difference is found, || skips the call, so no more games are played for that
        // question.
        bySeed = bySeed || GameAgainstLevelOne(other, 0, Colour::White) != firstGame;
        byGame = byGame || GameAgainstLevelOne(one, 0, Colour::White) != firstGame;
    }
    EXPECT_TRUE(bySeed);
    EXPECT_TRUE(byGame);
}

// A position and the share of seeds, in percent, on which the beginner must agree with level 1.
// The range has an upper end too, so a beginner that never overlooks a threat fails as well.
struct BeginnerCase {
    const char* what;
    const char* moves;
    BoardPoint normal;  // level 1's point
    int leastPercent;   // of all seeds tried, those on which the beginner plays it
    int mostPercent;
};

// Over many seeds: the beginner makes its own five always, stops a four nearly always and an open
// three mostly, but not always.
TEST(Ladder, TheBeginnerOverlooksThreatsAtTimesButNeverItsOwnFive) {
    // In the second case white has 3 to 6 on column 3 and black holds (3, 2), so (3, 7) is the
    // only block. In the third, (3, 2) and (3, 6) both touch the three, but only level 1's (3, 2)
    // is counted.
    const BeginnerCase cases[] = {
        {"own five", "7,7 0,0 8,7 0,2 9,7 0,4 10,7 14,14 1,1 14,12", {11, 7}, 100, 100},
        {"the other's four", "7,7 3,3 3,2 3,4 8,8 3,5 1,12 3,6", {3, 7}, 85, 99},
        {"the other's open three", "7,7 3,3 8,9 3,4 11,12 3,5", {3, 2}, 65, 95},
    };
    for (const BeginnerCase& c : cases) {
        Colour toMove;
        const CPosition position = PositionOf(c.moves, toMove);
        // Checks the table itself first: if level 1 chose another point, the shares below would
        // measure the wrong move.
        EXPECT_EQ(ChooseNow(*MakeOpponent(AiLevel::Normal), position, toMove), c.normal) << c.what;
        int same = 0;
        constexpr int Seeds = 400;
        for (int seed = 0; seed < Seeds; ++seed) {
            // A new beginner for each seed, so each try is a first move and no try depends on the
            // one before.
            CBeginnerPlayer beginner(static_cast<std::uint64_t>(seed));
            same += beginner.ChooseMove(position, toMove) == c.normal;
        }
        // Both sides are multiplied out to avoid rounding: with 400 seeds, 85 percent means at
        // least 340 and 99 percent at most 396.
        EXPECT_GE(same * 100, c.leastPercent * Seeds) << c.what;
        EXPECT_LE(same * 100, c.mostPercent * Seeds) << c.what;
    }
}

}  // namespace
