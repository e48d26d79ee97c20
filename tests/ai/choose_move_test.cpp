// SPDX-License-Identifier: MIT
// Move choice: immediate fives, the search's reference points and fallbacks, and what it leaves
// alone.
#include <gtest/gtest.h>

#include "ai/shape_opponent.h"
#include "core/position.h"
#include "tests/support/board_fixture.h"

namespace {

// A position and the opponent that chooses on it.
struct CChoice {
    CPosition position;
    // Kept beside the position because the tests read its probe results, shapes and search depth
    // after Choose returns.
    CShapeOpponent opponent;

    // Fills the grid only; no moves are recorded, so the stones need not follow any order of play.
    void Put(Colour colour, const std::vector<BoardPoint>& points) {
        for (BoardPoint p : points) position.Put(p.x, p.y, StoneOf(colour));
    }
    BoardPoint Choose(Colour colour, AiLevel level = AiLevel::Normal) {
        return opponent.ChooseMove(position, colour, level);
    }
};

// One row of the table test: stones of the computer's colour, stones of the other colour, and the
// point the computer must pick.
struct MoveCase {
    const char* what;
    Colour computer;
    std::vector<BoardPoint> mine, theirs;
    BoardPoint expected;
    bool searched;  // whether the probing search ran
};

// Tells a searched move from one played at once, which the chosen point alone cannot show. One
// entry other than ProbeNotRun is enough.
bool AnyProbe(const CShapeOpponent& opponent) {
    for (std::uint8_t r : opponent.ProbeResults())
        if (r != ProbeNotRun) return true;
    return false;
}

TEST(ChooseMove, Cases) {
    // In the first case the human's stones at 3, 5, 6 and 7 on row 7 make five through the gap at
    // 4, and white's stones at 2 and 8 close both ends.
    const MoveCase cases[] = {
        {"lowest code 23 is played at once",
         Colour::White,
         {{2, 7}, {8, 7}},
         {{3, 7}, {5, 7}, {6, 7}, {7, 7}},
         {4, 7},
         false},
        {"lowest code 24 starts the search",
         Colour::Black,
         {{4, 7}, {6, 7}, {7, 7}},
         {},
         {5, 7},
         true},
        {"completing five beats the later-scanned block",
         Colour::Black,
         {{10, 2}, {11, 2}, {12, 2}, {13, 2}},
         {{3, 10}, {4, 10}, {5, 10}, {6, 10}},
         {14, 2},
         false},
        {"a shifted window cut by the edge also reads six",
         Colour::White,
         {{1, 2}, {2, 2}, {3, 2}, {4, 2}},
         {},
         {6, 2},
         false},
        {"(0, 0) holding the best codes falls through to the centre",
         Colour::Black,
         {{1, 0}, {2, 0}, {3, 0}},
         {},
         {7, 7},
         true},
        {"no code anywhere: the centre", Colour::White, {}, {{0, 0}}, {7, 7}, false},
        {"(0, 1) is no candidate but the second pass returns it",
         Colour::Black,
         {{0, 2}, {0, 3}, {0, 4}},
         {},
         {0, 1},
         false},
        {"no stone at all: the centre", Colour::Black, {}, {}, {7, 7}, false},
    };
    for (const MoveCase& c : cases) {
        // A new opponent for each case, so probe results of an earlier case cannot pass for this
        // one's.
        CChoice f;
        f.Put(c.computer, c.mine);
        f.Put(Other(c.computer), c.theirs);
        EXPECT_EQ(f.Choose(c.computer), c.expected) << c.what;
        EXPECT_EQ(AnyProbe(f.opponent), c.searched) << c.what;
    }
}

TEST(ChooseMove, EqualCandidatesAreProbedInScanOrder) {
    // Two crossing threes of the human, the same shape at (4, 4) and (10, 10): the probe of the
    // one scanned first ends ProbeAccept and nothing else is probed.
    CChoice f;
    // The row 5 to 7 and the column 5 to 7 meet at (4, 4), so one stone there would make two fours
    // at once.
    f.Put(Colour::White, {{5, 4}, {6, 4}, {7, 4}, {4, 5}, {4, 6}, {4, 7}});
    // The first shape moved by 6 in both directions, so the two differ in scan order and not in
    // worth.
    f.Put(Colour::White, {{11, 10}, {12, 10}, {13, 10}, {10, 11}, {10, 12}, {10, 13}});
    EXPECT_EQ(f.Choose(Colour::Black), (BoardPoint{4, 4}));
    for (int p = 0; p < PointCount; ++p)
        EXPECT_EQ(f.opponent.ProbeResults()[p], p == CellIndex(4, 4) ? ProbeAccept : ProbeNotRun)
            << p;
}

// The same board is given to one opponent at four levels in a row. The depth must follow the level
// while the point stays the same, and anything left over from one choice that swayed the next
// would show as a different move.
TEST(ChooseMove, TheLevelChangesTheWorkNotThePoint) {
    for (int stones = 0; stones < 40; stones += 3) {
        CChoice f;
        for (int i = 0; i < stones; ++i) {
            // 37 shares no factor with the 225 points, so the stones never fall on the same cell
            // twice: i = 0 gives cell 11, (0, 11), and i = 1 gives cell 48, (3, 3).
            const int cell = (i * 37 + 11) % PointCount;
            f.position.Put(cell / BoardSize, cell % BoardSize,
                           i % 2 == 0 ? Stone::White : Stone::Black);
        }
        BoardPoint moves[4];
        // The last value is no named level; it must search to depth 10, as Normal does.
        const AiLevel levels[4] = {AiLevel::Weak, AiLevel::Normal, AiLevel::Smart,
                                   static_cast<AiLevel>(7)};
        const int depths[4] = {6, 10, 20, 10};
        for (int i = 0; i < 4; ++i) {
            moves[i] = f.Choose(Colour::White, levels[i]);
            EXPECT_EQ(f.opponent.SearchDepth(), depths[i]);
        }
        EXPECT_EQ(moves[0], moves[1]) << stones;
        EXPECT_EQ(moves[0], moves[2]) << stones;
        EXPECT_EQ(moves[0], moves[3]) << stones;
    }
}

TEST(ChooseMove, LeavesTheGameAsItWas) {
    CBoardFixture f;
    f.Start(GameMode::HumanFirst);
    f.board.PlayAt(7, 7);
    f.board.PlayAt(8, 7);
    // Plain auto makes a copy, so the later check does not compare the board's grid with itself.
    const auto grid = f.board.Grid();
    const auto moves = f.board.MoveCount();
    const TurnState turn = f.board.Turn();
    // Takes out what the two moves left in the trace, so the last check sees only what the choice
    // itself causes.
    f.trace.Take();
    f.listener.opponent.ChooseMove(f.board.Position(), Colour::White, AiLevel::Normal);
    EXPECT_TRUE(f.board.Grid() == grid);
    EXPECT_EQ(f.board.MoveCount(), moves);
    EXPECT_EQ(f.board.Turn(), turn);
    EXPECT_TRUE(f.trace.Take().empty());
}

// When the search would leave the computer only an occupied centre, it takes the best-coded empty
// point instead, so that it never loses its turn; a full board still gets the centre.
TEST(ChooseMove, AnOccupiedCentreIsNeverTheAnswer) {
    CChoice f;
    // The same three stones as in the table's (0, 0) case, where the free centre was the answer.
    // With white on (7, 7) the choice must go to (0, 0), which makes them four in a row.
    f.Put(Colour::Black, {{1, 0}, {2, 0}, {3, 0}});
    f.Put(Colour::White, {{7, 7}});
    EXPECT_EQ(f.Choose(Colour::Black), (BoardPoint{0, 0}));

    CChoice full;
    // Every point gets a stone, so there is no empty point to fall back on and a caller must
    // expect an occupied one.
    for (int p = 0; p < PointCount; ++p)
        full.position.Put(p / BoardSize, p % BoardSize,
                          (p / 2 + p / 30) % 2 == 0 ? Stone::White : Stone::Black);
    EXPECT_EQ(full.Choose(Colour::Black), (BoardPoint{7, 7}));
}

TEST(ChooseMove, AnOccupiedCentreWithoutCodesTakesTheNearestEmptyPoint) {
    // Rows top to bottom, 'O' white, 'X' black; the three holes carry no code. (0, 1) comes first
    // in scan order, (3, 13) is nearest the centre.
    const char* rows[BoardSize] = {
        "OXXOOXOXXXXXOXX", ".OXXOOXOXOXXXOX", "OOXXXOXOOOOXOOO", "XXOXXOOXXOOXXXO",
        "OXXXOXOOOXXOOOX", "OOXOOOOXXXOOXOO", "OOOXXOXOOOXOXOX", "XXOOXXXOOOOXOXO",
        "OXXXXOOXXOOXOXO", "OOXOXXXOOXXOXOO", "XXXOXOXOOOXOOXO", "OXOOXXOOXXOXOOO",
        "OXXXOXXOOXXOXXO", "XXX.XOOOXXOXOOO", "XXXXXXOXOXOO.OO",
    };
    CChoice f;
    // A string is a row, so y picks the string and x the character; the hole in the second string
    // is (0, 1), not (1, 0).
    for (int y = 0; y < BoardSize; ++y)
        for (int x = 0; x < BoardSize; ++x)
            f.position.Put(x, y,
                           rows[y][x] == 'O'   ? Stone::White
                           : rows[y][x] == 'X' ? Stone::Black
                                               : Stone::Empty);
    // From (7, 7) the holes (3, 13), (12, 14) and (0, 1) are 4 and 6, 5 and 7, and 7 and 6 away,
    // so (3, 13) is nearest.
    EXPECT_EQ(f.Choose(Colour::Black), (BoardPoint{3, 13}));
    // Confirms that the board really reaches the fallback: a single code would give the opponent
    // another way to choose.
    for (ShapeCode code : f.opponent.Shapes()) EXPECT_EQ(code, NoShape);
}

}  // namespace
