// SPDX-License-Identifier: MIT
// The master under the exactly-five and renju rules: its lines, its forbidden points against the
// core's judge, and its play where the rule changes what wins.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "ai/master/master_board.h"
#include "ai/master/master_opponent.h"
#include "core/position.h"

namespace {

// Rows of a picture from (0, 0): X black, O white, anything else empty.
CPosition Picture(GameRule rule, const std::vector<std::string>& rows, int size = BoardSize) {
    CPosition position;
    position.Reset(size);
    position.SetRule(rule);
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            if (rows[y][x] == 'X') position.Put(x, y, Stone::Black);
            if (rows[y][x] == 'O') position.Put(x, y, Stone::White);
        }
    return position;
}

void Load(CMasterBoard& board, const CPosition& position, Colour toMove) {
    board.Reset(position.Size(), position.Rule());
    for (int x = 0; x < position.Size(); ++x)
        for (int y = 0; y < position.Size(); ++y)
            if (position.At(x, y) != Stone::Empty)
                board.PlaceStone(x, y,
                                 position.At(x, y) == Stone::Black ? Colour::Black : Colour::White);
    board.SetSideToMove(toMove);
}

// The master's quick reading of black's forbidden points (the lines, the judge only for double
// threes) gives the core judge's answer on every empty point of many seeded positions, dense
// around the centre where fours and threes cross, on the smallest and the largest board.
TEST(MasterRenju, ForbiddenPointsAgreeWithTheCoreJudge) {
    std::mt19937 random(21);
    CMasterBoard board;
    int forbidden = 0, points = 0;
    for (int game = 0; game < 300; ++game) {
        const int size = game % 2 ? 20 : 15;
        CPosition position;
        position.Reset(size);
        position.SetRule(GameRule::Renju);
        const int spread = 6 + game % 5;
        const int stones = 8 + static_cast<int>(random() % 30);
        for (int i = 0; i < stones; ++i) {
            const int x = size / 2 - spread / 2 + static_cast<int>(random() % spread);
            const int y = size / 2 - spread / 2 + static_cast<int>(random() % spread);
            // Black more often, so that its rows grow long enough to be judged.
            position.Put(x, y, random() % 3 ? Stone::Black : Stone::White);
        }
        Load(board, position, Colour::Black);
        for (int x = 0; x < size; ++x)
            for (int y = 0; y < size; ++y) {
                if (position.At(x, y) != Stone::Empty) continue;
                const bool expected = position.Forbidden(x, y, Colour::Black);
                ASSERT_EQ(board.IsForbidden(Colour::Black, board.Cell(x, y)), expected)
                    << "game " << game << " point " << x << "," << y;
                EXPECT_FALSE(board.IsForbidden(Colour::White, board.Cell(x, y)));
                forbidden += expected;
                ++points;
            }
    }
    // Enough forbidden points among them for the comparison to mean something.
    EXPECT_GT(forbidden, 500) << points;
}

// The points where a side completes a five, read from the master's lines, are those where the
// core's five test under the rule finds one, for both sides under every rule.
TEST(MasterRules, FivePointsAgreeWithTheCoreUnderEveryRule) {
    std::mt19937 random(5);
    CMasterBoard board;
    int fives = 0;
    for (int game = 0; game < 600; ++game) {
        const GameRule rule = game % 3 == 0   ? GameRule::Freestyle
                              : game % 3 == 1 ? GameRule::Standard
                                              : GameRule::Renju;
        const int size = game % 2 ? 20 : 15;
        CPosition position;
        position.Reset(size);
        position.SetRule(rule);
        for (int i = 0; i < 40; ++i) {
            const int x = size / 2 - 4 + static_cast<int>(random() % 8);
            const int y = size / 2 - 4 + static_cast<int>(random() % 8);
            position.Put(x, y, random() % 2 ? Stone::Black : Stone::White);
        }
        Load(board, position, Colour::Black);
        for (int x = 0; x < size; ++x)
            for (int y = 0; y < size; ++y) {
                if (position.At(x, y) != Stone::Empty) continue;
                for (Colour colour : {Colour::White, Colour::Black}) {
                    CPosition played = position;
                    played.Put(x, y, StoneOf(colour));
                    const bool five = played.FindFive(colour, x, y).has_value();
                    ASSERT_EQ(board.Threat(colour, board.Cell(x, y)) == ThreatFive, five)
                        << "game " << game << " point " << x << "," << y;
                    fives += five;
                }
            }
    }
    EXPECT_GT(fives, 500);
}

TEST(MasterRules, AnOverlineIsNoFiveWhereExactlyFiveWins) {
    // Black's row X X X X . X: the gap makes six.
    const std::vector<std::string> rows = {"", "", "", "", "", "", "", "...XXXX.X", ""};
    const struct {
        GameRule rule;
        Colour colour;
        bool five;
    } cases[] = {
        {GameRule::Freestyle, Colour::Black, true}, {GameRule::Standard, Colour::Black, false},
        {GameRule::Renju, Colour::Black, false},    {GameRule::Freestyle, Colour::White, true},
        {GameRule::Standard, Colour::White, false}, {GameRule::Renju, Colour::White, true},
    };
    CMasterBoard board;
    for (const auto& c : cases) {
        std::vector<std::string> picture = rows;
        if (c.colour == Colour::White)
            for (char& ch : picture[7]) ch = ch == 'X' ? 'O' : ch;
        Load(board, Picture(c.rule, picture), c.colour);
        const int gap = board.Cell(7, 7);
        EXPECT_EQ(board.Threat(c.colour, gap) == ThreatFive, c.five)
            << static_cast<int>(c.rule) << " " << static_cast<int>(c.colour);
        // The other end of the four still makes exactly five.
        EXPECT_EQ(board.Threat(c.colour, board.Cell(2, 7)), ThreatFive);
        EXPECT_EQ(board.IsForbidden(c.colour, gap),
                  c.rule == GameRule::Renju && c.colour == Colour::Black);
    }
}

// Stones given as "x,y x,y ...".
void PutStones(CPosition& position, const char* points, Stone stone) {
    const char* p = points;
    while (*p) {
        char* end = nullptr;
        const long x = std::strtol(p, &end, 10);
        const long y = std::strtol(end + 1, &end, 10);
        position.Put(static_cast<int>(x), static_cast<int>(y), stone);
        p = end;
        while (*p == ' ') ++p;
    }
}

struct PlayCase {
    const char* what;
    GameRule rule;
    Colour colour;
    const char* black;
    const char* white;
    // The moves that are right; when none is given, any move but the refused one.
    std::vector<BoardPoint> allowed;
    BoardPoint refused{-1, -1};
};

void PrintTo(const PlayCase& c, std::ostream* os) {
    *os << c.what;
}

class MasterRulePlay : public testing::TestWithParam<PlayCase> {};

TEST_P(MasterRulePlay, PlaysWhatTheRuleAllows) {
    const PlayCase& c = GetParam();
    CPosition position;
    position.SetRule(c.rule);
    PutStones(position, c.black, Stone::Black);
    PutStones(position, c.white, Stone::White);
    CMasterOpponent master;
    master.SetMemory(std::size_t{1} << 20);
    master.SetLimits({0, 20000});
    const BoardPoint move = master.ChooseMove(position, c.colour);
    ASSERT_TRUE(position.Contains(move.x, move.y));
    ASSERT_EQ(position.At(move.x, move.y), Stone::Empty);
    EXPECT_FALSE(position.Forbidden(move.x, move.y, c.colour));
    if (c.allowed.empty()) {
        EXPECT_NE(move, c.refused);
        return;
    }
    bool ok = false;
    for (const BoardPoint& p : c.allowed) ok = ok || p == move;
    EXPECT_TRUE(ok) << "played " << move.x << "," << move.y;
}

// Black's row 3..6 and 8 on row 7: (7, 7) makes six, (2, 7) exactly five. White's four on row 10
// waits to be blocked on (4, 10).
INSTANTIATE_TEST_SUITE_P(
    Rules, MasterRulePlay,
    testing::Values(
        PlayCase{"freestyle wins by six as well",
                 GameRule::Freestyle,
                 Colour::Black,
                 "3,7 4,7 5,7 6,7 8,7",
                 "0,10 1,10 2,10 3,10",
                 {{7, 7}, {2, 7}}},
        PlayCase{"standard wins by the exact five",
                 GameRule::Standard,
                 Colour::Black,
                 "3,7 4,7 5,7 6,7 8,7",
                 "0,10 1,10 2,10 3,10",
                 {{2, 7}}},
        PlayCase{"standard blocks rather than make six",
                 GameRule::Standard,
                 Colour::Black,
                 "3,7 4,7 5,7 6,7 8,7",
                 "2,7 0,10 1,10 2,10 3,10",
                 {{4, 10}}},
        PlayCase{"renju white wins by six",
                 GameRule::Renju,
                 Colour::White,
                 "2,7 0,10 1,10 2,10 3,10",
                 "3,7 4,7 5,7 6,7 8,7",
                 {{7, 7}}},
        // Two closed fours crossing on (7, 7): a win in free-style, forbidden to black in renju.
        PlayCase{"freestyle takes the double four",
                 GameRule::Freestyle,
                 Colour::Black,
                 "4,7 5,7 6,7 7,4 7,5 7,6",
                 "3,7 7,3",
                 {{7, 7}}},
        PlayCase{"renju black never plays its double four",
                 GameRule::Renju,
                 Colour::Black,
                 "4,7 5,7 6,7 7,4 7,5 7,6",
                 "3,7 7,3",
                 {},
                 {7, 7}},
        // Black's (5, 7) would make six: white's four through it cannot be blocked there.
        PlayCase{"renju white makes a four black may not block",
                 GameRule::Renju,
                 Colour::White,
                 "2,7 3,7 4,7 6,7 7,7 5,3",
                 "5,4 5,5 5,6 12,12 12,13",
                 {{5, 8}}}),
    [](const testing::TestParamInfo<PlayCase>& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

}  // namespace
