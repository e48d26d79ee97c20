// SPDX-License-Identifier: MIT
// Move choice: immediate fives, the search's reference points and fallbacks, and what it leaves alone.
#include <gtest/gtest.h>

#include "tests/core/fake_services.h"

namespace {

struct MoveCase {
    const char* what;
    int computer;
    std::vector<BoardPoint> mine, theirs;
    BoardPoint expected;
    bool searched;  // whether the probing search ran
};

bool AnyProbe(const CBoard& board) {
    for (std::uint8_t r : board.m_probeResults)
        if (r != ProbeNotRun) return true;
    return false;
}

TEST(ChooseMove, Cases) {
    const MoveCase cases[] = {
        {"lowest code 23 is played at once", ColourWhite, {{2, 7}, {8, 7}}, {{3, 7}, {5, 7}, {6, 7}, {7, 7}}, {4, 7}, false},
        {"lowest code 24 starts the search", ColourBlack, {{4, 7}, {6, 7}, {7, 7}}, {}, {5, 7}, true},
        {"completing five beats the later-scanned block", ColourBlack,
         {{10, 2}, {11, 2}, {12, 2}, {13, 2}}, {{3, 10}, {4, 10}, {5, 10}, {6, 10}}, {14, 2}, false},
        {"a shifted window cut by the edge also reads six", ColourWhite, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}, {}, {6, 2}, false},
        {"(0, 0) holding the best codes falls through to the centre", ColourBlack, {{1, 0}, {2, 0}, {3, 0}}, {}, {7, 7}, true},
        {"no code anywhere: the centre", ColourWhite, {}, {{0, 0}}, {7, 7}, false},
        {"no stone at all: the centre", ColourBlack, {}, {}, {7, 7}, false},
    };
    for (const MoveCase& c : cases) {
        CBoardFixture f;
        f.Put(c.computer, c.mine);
        f.Put(1 - c.computer, c.theirs);
        f.board.m_probeResults.fill(ProbeNotRun);
        EXPECT_EQ(f.board.ChooseMove(c.computer), c.expected) << c.what;
        EXPECT_EQ(AnyProbe(f.board), c.searched) << c.what;
    }
}

TEST(ChooseMove, EqualCandidatesAreProbedInScanOrder) {
    // Two open threes of the computer, the same shape: the one scanned first is tried first.
    CBoardFixture f;
    f.Put(ColourBlack, {{2, 3}, {3, 3}, {4, 3}, {10, 11}, {11, 11}, {12, 11}});
    const BoardPoint move = f.board.ChooseMove(ColourBlack);
    EXPECT_EQ(move, (BoardPoint{1, 3}));
}

TEST(ChooseMove, TheLevelChangesTheWorkNotThePoint) {
    for (int stones = 0; stones < 40; stones += 3) {
        CBoardFixture f;
        for (int i = 0; i < stones; ++i) f.board.m_grid[(i * 37 + 11) % PointCount] = StoneOf(i % 2);
        BoardPoint moves[4];
        const int levels[4] = {LevelWeak, LevelNormal, LevelSmart, 7};
        const int depths[4] = {6, 10, 20, 10};
        for (int i = 0; i < 4; ++i) {
            f.board.m_level = levels[i];
            moves[i] = f.board.ChooseMove(ColourWhite);
            EXPECT_EQ(f.board.m_searchDepth, depths[i]);
        }
        EXPECT_EQ(moves[0], moves[1]) << stones;
        EXPECT_EQ(moves[0], moves[2]) << stones;
        EXPECT_EQ(moves[0], moves[3]) << stones;
    }
}

TEST(ChooseMove, LeavesTheGameAsItWas) {
    CBoardFixture f;
    f.Start(ModeHumanFirst);
    f.board.PlayAt(7, 7);
    f.board.PlayAt(8, 7);
    const auto grid = f.board.m_grid;
    const auto moves = f.board.m_moveCount;
    const int turn = f.board.m_turn;
    f.trace.Take();
    f.board.ChooseMove(ColourWhite);
    EXPECT_TRUE(f.board.m_grid == grid);
    EXPECT_EQ(f.board.m_moveCount, moves);
    EXPECT_EQ(f.board.m_turn, turn);
    EXPECT_TRUE(f.trace.Take().empty());
}

// When the search would leave the computer only an occupied centre, it takes the best-coded empty
// point instead, so that it never loses its turn; a full board still gets the centre.
TEST(ChooseMove, AnOccupiedCentreIsNeverTheAnswer) {
    CBoardFixture f;
    f.Put(ColourBlack, {{1, 0}, {2, 0}, {3, 0}});
    f.Put(ColourWhite, {{7, 7}});
    EXPECT_EQ(f.board.ChooseMove(ColourBlack), (BoardPoint{0, 0}));

    CBoardFixture full;
    for (int p = 0; p < PointCount; ++p) full.board.m_grid[p] = StoneOf((p / 2 + p / 30) % 2);
    EXPECT_EQ(full.board.ChooseMove(ColourBlack), (BoardPoint{7, 7}));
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
    CBoardFixture f;
    for (int y = 0; y < BoardSize; ++y)
        for (int x = 0; x < BoardSize; ++x)
            f.board.m_grid[CellIndex(x, y)] = rows[y][x] == 'O' ? StoneWhite : rows[y][x] == 'X' ? StoneBlack : StoneEmpty;
    EXPECT_EQ(f.board.ChooseMove(ColourBlack), (BoardPoint{3, 13}));
    for (ShapeCode code : f.board.m_shapes) EXPECT_EQ(code, NoShape);
}

}  // namespace
