// SPDX-License-Identifier: MIT
// The master opponent: line patterns, sure tactics, wins by fours, legality, seeds and stopping.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ai/master/master_board.h"
#include "ai/master/master_clock.h"
#include "ai/master/master_listener.h"
#include "ai/master/master_opponent.h"
#include "ai/master/master_patterns.h"
#include "ai/master/master_threats.h"
#include "tests/ai/master/four_oracle.h"

namespace {

using Grid = StoneGrid;

// Stones given as "x,y x,y ...".
void PutStones(Grid& grid, const char* points, Stone stone) {
    const char* p = points;
    while (*p) {
        char* end = nullptr;
        const long x = std::strtol(p, &end, 10);
        const long y = std::strtol(end + 1, &end, 10);
        grid[CellIndex(static_cast<int>(x), static_cast<int>(y))] = stone;
        p = end;
        while (*p == ' ') ++p;
    }
}

Grid Position(const char* black, const char* white) {
    Grid grid{};
    PutStones(grid, black, Stone::Black);
    PutStones(grid, white, Stone::White);
    return grid;
}

// A small table keeps the many opponents of these tests cheap to make.
struct CSmallMaster : CMasterOpponent {
    explicit CSmallMaster(std::int64_t nodes, std::uint64_t seed = 0) {
        SetMemory(std::size_t{1} << 20);
        SetLimits({0, nodes});
        SetSeed(seed);
    }
};

// The line through the centre as nine symbols, the centre '?': '.' empty, 'X' black (the side
// rated), 'O' white, '#' off the board.
std::uint16_t LineKey(const std::string& line) {
    std::uint16_t key = 0;
    int slot = 0;
    for (int i = 0; i < 9; ++i) {
        if (i == 4) continue;
        const int cell = line[i] == 'O' ? 1 : line[i] == 'X' ? 2 : line[i] == '#' ? 3 : 0;
        key = static_cast<std::uint16_t>(key | cell << 2 * slot++);
    }
    return key;
}

TEST(MasterPatterns, LineShapesOfFreeStyle) {
    const struct {
        const char* line;
        LinePattern expected;
    } cases[] = {
        {"..XX?XX..", LineFive},     {"XXXX?X...", LineFive},  // six in a row wins as well
        {".XXX?....", LineFour},     {"X.XX?.X..", LineFour},  // two fives on one line
        {"OXXX?....", LineDeadFour}, {"..XX?.X..", LineDeadFour},  {"..X.?X...", LineThree},
        {"O.XX?....", LineThree},    {"##XX?....", LineDeadThree}, {"OX.X?.O..", LineDeadThree},
        {"...X?....", LineTwo},      {"###X?....", LineDeadTwo},   {"OOOO?OOOO", LineNone},
        {"O...?...O", LineNone},
    };
    const CMasterPatterns& patterns = CMasterPatterns::Get();
    for (const auto& c : cases) {
        EXPECT_EQ(patterns.Line(Colour::Black, LineKey(c.line)), c.expected) << c.line;
        // The same line seen by white, with the stones swapped, has the same shape.
        std::string swapped = c.line;
        for (char& ch : swapped) ch = ch == 'X' ? 'O' : ch == 'O' ? 'X' : ch;
        EXPECT_EQ(patterns.Line(Colour::White, LineKey(swapped)), c.expected) << swapped;
    }
}

// Every size the master plays reads its own edges: a line that runs into the edge of a larger
// board is blocked there, and one that runs on past where a smaller board would end is not.
TEST(MasterBoard, ReadsTheEdgesOfEverySize) {
    CMasterBoard board;
    for (int size = 15; size <= CMasterBoard::MaxSize; ++size) {
        board.Reset(size);
        ASSERT_EQ(board.PointCount(), size * size);
        const int last = size - 1;
        for (int x = last - 3; x < last; ++x) board.PlaceStone(x, last, Colour::Black);
        board.SetSideToMove(Colour::Black);
        // Three along the bottom row up to one point from the corner: a four closed by the edge
        // in the corner, an open one at the other end.
        EXPECT_EQ(board.Threat(Colour::Black, board.Cell(last, last)), ThreatDeadFour) << size;
        EXPECT_EQ(board.Line(Colour::Black, board.Cell(last - 4, last), 0), LineFour) << size;
        EXPECT_EQ(board.Line(Colour::Black, board.Cell(last - 4, last), 1), LineNone) << size;
        board.PlaceStone(last - 4, last, Colour::Black);
        EXPECT_EQ(board.ThreatCount(Colour::Black, ThreatFive), 2) << size;
        EXPECT_EQ(board.FindFive(Colour::Black), board.Cell(last - 5, last)) << size;
        EXPECT_EQ(board.CellX(board.Cell(last, 0)), last);
        EXPECT_EQ(board.CellY(board.Cell(0, last)), last);
    }
}

TEST(MasterTactics, MakesOrStopsWhatCannotWait) {
    const struct {
        const char* what;
        Colour colour;
        const char* black;
        const char* white;
        std::vector<BoardPoint> allowed;
    } cases[] = {
        {"takes its own five before blocking one",
         Colour::Black,
         "3,3 4,3 5,3 6,3 9,9",
         "2,3 3,8 4,8 5,8 6,8",
         {{7, 3}}},
        {"takes a five on a diagonal",
         Colour::White,
         "1,1 1,2 1,3 2,2 9,1",
         "5,5 6,6 7,7 8,8 4,10",
         {{4, 4}, {9, 9}}},
        {"blocks the other side's four",
         Colour::Black,
         "7,7 8,8 2,10",
         "3,10 4,10 5,10 6,10",
         {{7, 10}}},
        {"blocks a four with a gap", Colour::White, "5,5 6,5 8,5 9,5 12,12", "7,7 1,1", {{7, 5}}},
        {"stops an open three before it opens to four",
         Colour::Black,
         "0,14",
         "6,7 7,7 8,7 10,10",
         {{5, 7}, {9, 7}, {4, 7}, {10, 7}}},
        {"stops a broken three in its gap or at its ends",
         Colour::White,
         "5,4 7,4 8,4 14,0",
         "0,0 0,14",
         {{6, 4}, {4, 4}, {9, 4}}},
        {"opens its own three to four rather than defend",
         Colour::Black,
         "6,6 7,6 8,6",
         "6,9 7,9 8,9 14,14",
         {{5, 6}, {9, 6}}},
    };
    for (const auto& c : cases) {
        CSmallMaster master(20000);
        const BoardPoint move = master.ChooseMove(Position(c.black, c.white), c.colour);
        bool ok = false;
        for (const BoardPoint& p : c.allowed) ok = ok || p == move;
        EXPECT_TRUE(ok) << c.what << ": played " << move.x << "," << move.y;
    }
}

// Positions met in play where the side to move wins by fours alone, in the number of fours
// given and not fewer (checked here by the plain reading).
struct FourWin {
    Colour colour;
    const char* black;
    const char* white;
    int fours;
};
const FourWin FourWins[] = {
#include "tests/ai/master/four_wins.inc"
};

TEST(MasterThreats, FindsEveryWinByFours) {
    ASSERT_GE(std::size(FourWins), 12u);
    for (const FourWin& w : FourWins) {
        Grid grid = Position(w.black, w.white);
        ASSERT_TRUE(OracleVcf(grid, w.colour, w.fours)) << w.black;
        ASSERT_FALSE(OracleVcf(grid, w.colour, w.fours - 1)) << w.black;
        CSmallMaster master(200000);
        const BoardPoint move = master.ChooseMove(grid, w.colour);
        EXPECT_TRUE(master.LastSearch().forcedWin) << w.black;
        EXPECT_TRUE(OracleVcfStartsAt(grid, w.colour, move, w.fours + 2))
            << w.black << ": played " << move.x << "," << move.y;
    }
}

// The threat searches straight on a board of the position, with the side to move set.
struct CThreatsOn {
    CMasterBoard board;
    CMasterClock clock;
    CMasterThreats threats{board, clock};

    CThreatsOn(const Grid& grid, Colour colour) {
        board.Reset(BoardSize);
        for (int x = 0; x < BoardSize; ++x)
            for (int y = 0; y < BoardSize; ++y)
                if (const Stone s = grid[CellIndex(x, y)]; s != Stone::Empty)
                    board.PlaceStone(x, y, s == Stone::Black ? Colour::Black : Colour::White);
        board.SetSideToMove(colour);
        clock.Start(0, 0, nullptr);
    }
    BoardPoint PointOf(int cell) const { return {board.CellX(cell), board.CellY(cell)}; }
};

// The fewest of its own fours the master's search needs for the win, on a cache of its own (an
// open four ends the chain without counting, so it may be one less than the fours given).
int FoursNeeded(const Grid& grid, Colour colour) {
    CThreatsOn t(grid, colour);
    int move = -1;
    int depth = 1;
    while (depth < 12 && !t.threats.Vcf(depth, move)) ++depth;
    return depth;
}

TEST(MasterThreats, WhatIsKnownOfAPositionAnswersOnlyTheDepthsItCovers) {
    for (const FourWin& w : FourWins) {
        Grid grid = Position(w.black, w.white);
        const int fours = FoursNeeded(grid, w.colour);
        ASSERT_LT(fours, 12) << w.black;
        CThreatsOn t(grid, w.colour);
        int move = -1;
        // No win one four short must not answer for the depth that has it, nor a win found at
        // one depth for a shallower one.
        EXPECT_FALSE(t.threats.Vcf(fours - 1, move)) << w.black;
        EXPECT_TRUE(t.threats.Vcf(fours, move)) << w.black;
        EXPECT_TRUE(OracleVcfStartsAt(grid, w.colour, t.PointOf(move), w.fours)) << w.black;
        EXPECT_FALSE(t.threats.Vcf(fours - 1, move)) << w.black;
        EXPECT_TRUE(t.threats.Vcf(fours + 4, move)) << w.black;
        EXPECT_TRUE(OracleVcfStartsAt(grid, w.colour, t.PointOf(move), w.fours)) << w.black;
    }
}

TEST(MasterThreats, TheQuickSearchFindsOnlyRealWinsAndMissesNoneForTheThoroughOne) {
    int found = 0;
    for (const FourWin& w : FourWins) {
        Grid grid = Position(w.black, w.white);
        const int fours = FoursNeeded(grid, w.colour);
        CThreatsOn t(grid, w.colour);
        int move = -1;
        EXPECT_FALSE(t.threats.QuickVcf(fours - 1, move)) << w.black;
        if (t.threats.QuickVcf(fours + 2, move)) {
            ++found;
            EXPECT_TRUE(OracleVcfStartsAt(grid, w.colour, t.PointOf(move), w.fours + 2)) << w.black;
        }
        // Whatever the quick search missed, the thorough one still finds.
        EXPECT_TRUE(t.threats.Vcf(fours, move)) << w.black;
        EXPECT_TRUE(OracleVcfStartsAt(grid, w.colour, t.PointOf(move), w.fours)) << w.black;
    }
    // Wins met in play mostly follow their last stone.
    EXPECT_GE(found * 4, static_cast<int>(std::size(FourWins)) * 3) << found;

    // Black wins by fours where a four must come that the last one did not make possible.
    const FourWin missed[] = {
        {Colour::Black, "3,8 5,9 8,4 8,6 9,5 9,7 9,9 10,5 11,10",
         "3,9 3,11 4,8 6,4 7,9 8,5 8,7 9,10 11,7", 0},
        {Colour::Black, "4,3 5,6 6,6 6,8 6,10 7,4 7,7 10,3 10,10",
         "3,8 5,7 7,6 7,8 7,9 8,3 8,6 10,6 11,4", 0},
    };
    for (const FourWin& w : missed) {
        Grid grid = Position(w.black, w.white);
        const int fours = FoursNeeded(grid, w.colour);
        CThreatsOn t(grid, w.colour);
        int move = -1;
        ASSERT_FALSE(t.threats.QuickVcf(fours + 4, move)) << w.black;
        EXPECT_TRUE(t.threats.Vcf(fours, move)) << w.black;
        EXPECT_TRUE(OracleVcfStartsAt(grid, w.colour, t.PointOf(move), fours + 1)) << w.black;
    }
}

// Black to move makes a three that white can answer only with a four: the block of the four
// makes nothing for black, and the win goes on through it.
TEST(MasterThreats, AWinByThreesGoesOnThroughTheBlockOfAFour) {
    const struct {
        const char* what;
        const char* black;
        const char* white;
        int depth;
        BoardPoint win;  // (-1, -1): none
    } cases[] = {
        {"a double three outlasts a closed four on the top row",
         "5,7 6,7 7,5 7,6 9,1",
         "10,1 11,1 12,1 13,13 1,13",
         2,
         {7, 7}},
        {"a single open three does not",
         "5,7 6,7 7,5 7,6 9,1",
         "7,8 10,1 11,1 12,1 13,13 1,13",
         2,
         {-1, -1}},
        // A game lost as white to level 1: before white's fourth stone, black to move as if white
        // had passed; white's four down the column only delays the attack.
        {"the attack white left in the game outlasts its closed four",
         "7,7 5,6 6,6 9,8",
         "9,9 9,10 9,11",
         4,
         {5, 5}},
    };
    for (const auto& c : cases) {
        CThreatsOn t(Position(c.black, c.white), Colour::Black);
        t.clock.Start(0, 100000, nullptr);
        int move = -1;
        const bool wins = c.win.x >= 0;
        EXPECT_EQ(t.threats.Vct(c.depth, 12, move), wins) << c.what;
        EXPECT_FALSE(t.clock.Stopped()) << c.what;
        if (wins) {
            EXPECT_EQ(t.PointOf(move), c.win) << c.what;
        }
    }
}

TEST(MasterLegality, PlaysOnlyEmptyPoints) {
    std::mt19937 random(11);
    CSmallMaster master(3000);
    for (int game = 0; game < 12; ++game) {
        Grid grid{};
        master.NewGame();
        const int stones = 1 + static_cast<int>(random() % 60);
        for (int i = 0; i < stones; ++i)
            grid[random() % PointCount] = random() % 2 ? Stone::Black : Stone::White;
        for (Colour colour : {Colour::White, Colour::Black}) {
            const BoardPoint move = master.ChooseMove(grid, colour);
            ASSERT_TRUE(OnBoard(move.x, move.y));
            EXPECT_EQ(grid[CellIndex(move.x, move.y)], Stone::Empty) << "game " << game;
        }
    }
}

TEST(MasterLegality, FindsTheLastEmptyPointAndReportsAFullBoard) {
    Grid grid{};
    for (int x = 0; x < BoardSize; ++x)
        for (int y = 0; y < BoardSize; ++y)
            grid[CellIndex(x, y)] = (x + 2 * y) % 4 < 2 ? Stone::Black : Stone::White;
    grid[CellIndex(13, 4)] = Stone::Empty;
    CSmallMaster master(3000);
    EXPECT_EQ(master.ChooseMove(grid, Colour::White), (BoardPoint{13, 4}));
    grid[CellIndex(13, 4)] = Stone::Black;
    EXPECT_EQ(master.ChooseMove(grid, Colour::White), (BoardPoint{-1, -1}));
}

std::vector<BoardPoint> SelfPlay(std::uint64_t seed, int moves) {
    CSmallMaster master(4000, seed);
    Grid grid = Position("7,7 8,6", "8,7");
    std::vector<BoardPoint> played;
    Colour colour = Colour::White;
    for (int i = 0; i < moves; ++i) {
        const BoardPoint p = master.ChooseMove(grid, colour);
        if (p.x < 0) break;
        played.push_back(p);
        grid[CellIndex(p.x, p.y)] = StoneOf(colour);
        colour = Other(colour);
    }
    return played;
}

TEST(MasterSeed, SameSeedSameGame) {
    const std::vector<BoardPoint> first = SelfPlay(5, 16);
    EXPECT_EQ(first, SelfPlay(5, 16));
    EXPECT_EQ(first.size(), 16u);
}

TEST(MasterSeed, SeedsVaryTheOpeningAmongEqualMoves) {
    const Grid grid = Position("7,7", "");
    std::set<int> moves;
    for (std::uint64_t seed = 0; seed < 16; ++seed) {
        CSmallMaster master(20000, seed);
        const BoardPoint p = master.ChooseMove(grid, Colour::White);
        ASSERT_EQ(grid[CellIndex(p.x, p.y)], Stone::Empty);
        moves.insert(CellIndex(p.x, p.y));
    }
    EXPECT_GE(moves.size(), 2u);
}

TEST(MasterLimits, KeepsToItsNodeBudget) {
    const Grid grid = Position("7,7 8,6 6,8", "8,7 6,6");
    for (std::int64_t nodes : {1000, 25000}) {
        CSmallMaster master(nodes);
        master.ChooseMove(grid, Colour::White);
        EXPECT_LE(master.LastSearch().nodes, nodes + 64);
        EXPECT_GT(master.LastSearch().depth, 0);
    }
}

TEST(MasterLimits, TableKeepsWithinTheMemoryGiven) {
    CMasterOpponent master;
    EXPECT_EQ(master.TableBytes(), CMasterOpponent::DefaultMemory);
    for (std::size_t bytes : {std::size_t{20} << 20, std::size_t{1} << 20, std::size_t{1} << 30}) {
        master.SetMemory(bytes);
        EXPECT_LE(master.TableBytes(), std::min(bytes, CMasterOpponent::MaxMemory));
        EXPECT_GT(master.TableBytes() * 2, std::min(bytes, CMasterOpponent::MaxMemory));
    }
}

TEST(MasterLimits, StopFromAnotherThreadEndsAnUnlimitedSearch) {
    CSmallMaster master(0);
    master.SetLimits({0, 0});
    const Grid grid = Position("7,7 8,6 6,8 9,9", "8,7 6,6 5,5");
    std::atomic<bool> done{false};
    BoardPoint move{-1, -1};
    std::thread search([&] {
        move = master.ChooseMove(grid, Colour::White);
        done = true;
    });
    master.RequestStop();
    search.join();
    ASSERT_TRUE(done);
    ASSERT_TRUE(OnBoard(move.x, move.y));
    EXPECT_EQ(grid[CellIndex(move.x, move.y)], Stone::Empty);

    // The stop holds for the searches after it, until a new game lifts it: each returns at once,
    // before a first iteration, with the same empty point. (The first search may have run a few
    // nodes before it saw the stop, so its move can differ.)
    const BoardPoint stopped = master.ChooseMove(grid, Colour::White);
    EXPECT_EQ(master.LastSearch().depth, 0);
    ASSERT_TRUE(OnBoard(stopped.x, stopped.y));
    EXPECT_EQ(grid[CellIndex(stopped.x, stopped.y)], Stone::Empty);
    EXPECT_EQ(master.ChooseMove(grid, Colour::White), stopped);
    EXPECT_EQ(master.LastSearch().depth, 0);
    master.NewGame();
    master.SetLimits({0, 5000});
    master.ChooseMove(grid, Colour::White);
    EXPECT_GT(master.LastSearch().depth, 0);
}

// Keeps every report of the searches it listens to.
struct CProgressLog : CMasterListener {
    void Progressed(const CMasterProgress& progress) override { reports.push_back(progress); }
    std::vector<CMasterProgress> reports;
};

// Plays the report's line on the grid from the colour to move: each stone on an empty point.
// The colour of the last stone, or nothing when a stone was illegal.
std::optional<Colour> PlayLine(Grid& grid, Colour colour, const CMasterProgress& progress) {
    Colour mover = colour;
    for (int i = 0; i < progress.lineLength; ++i) {
        const BoardPoint p = progress.line[i];
        if (!OnBoard(p.x, p.y) || grid[CellIndex(p.x, p.y)] != Stone::Empty) return std::nullopt;
        grid[CellIndex(p.x, p.y)] = StoneOf(mover);
        mover = Other(mover);
    }
    return Other(mover);
}

bool MakesFive(const Grid& grid, BoardPoint p, Colour colour) {
    for (int line = 0; line < DirectionCount; ++line)
        if (RunThrough(grid, p.x, p.y, colour, line).length >= 5) return true;
    return false;
}

TEST(MasterProgress, ReportsEveryIterationWithALegalLineLedByTheMove) {
    const Grid grid = Position("7,7 8,6 6,8 9,9", "8,7 6,6 5,5");
    CSmallMaster master(30000);
    CProgressLog log;
    master.SetListener(&log);
    const BoardPoint move = master.ChooseMove(grid, Colour::White);
    ASSERT_EQ(static_cast<int>(log.reports.size()), master.LastSearch().depth);
    for (std::size_t i = 0; i < log.reports.size(); ++i) {
        const CMasterProgress& r = log.reports[i];
        EXPECT_EQ(r.depth, static_cast<int>(i) + 1);
        EXPECT_GE(r.lineLength, 1);
        EXPECT_GT(r.nodes, i ? log.reports[i - 1].nodes : 0);
        Grid played = grid;
        EXPECT_TRUE(PlayLine(played, Colour::White, r)) << "iteration " << r.depth;
    }
    const CMasterProgress& last = log.reports.back();
    EXPECT_EQ(last.line[0], move);
    EXPECT_EQ(last.score, master.LastSearch().score);
    EXPECT_EQ(last.proof, EMasterProof::None);
    // Deeper iterations read longer lines from the table.
    EXPECT_GE(last.lineLength, 3);

    master.SetListener(nullptr);
    master.ChooseMove(grid, Colour::White);
    EXPECT_EQ(log.reports.size(), static_cast<std::size_t>(last.depth));
}

TEST(MasterProgress, AWinByFoursIsPlayedOutToTheFive) {
    for (const FourWin& w : FourWins) {
        const Grid grid = Position(w.black, w.white);
        CSmallMaster master(200000);
        CProgressLog log;
        master.SetListener(&log);
        // The line shown is the shortest, which need not begin with the move played.
        master.ChooseMove(grid, w.colour);
        ASSERT_EQ(log.reports.size(), 1u) << w.black;
        const CMasterProgress& r = log.reports[0];
        EXPECT_EQ(r.proof, EMasterProof::Fours) << w.black;
        EXPECT_TRUE(r.winnerToMove);
        EXPECT_EQ(r.proofMoves, w.fours + 1) << w.black;
        // The winner's fours and the forced blocks between them, ending in its five.
        EXPECT_EQ(r.lineLength, 2 * r.proofMoves - 1) << w.black;
        Grid played = grid;
        ASSERT_EQ(PlayLine(played, w.colour, r), w.colour) << w.black;
        const BoardPoint five = r.line[r.lineLength - 1];
        EXPECT_TRUE(MakesFive(played, five, w.colour)) << w.black;
    }
}

}  // namespace
