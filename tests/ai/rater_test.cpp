// SPDX-License-Identifier: MIT
// Line shape coding: the worked examples on one row and the edge cases of the rater.
#include <gtest/gtest.h>

#include <set>

#include "ai/shape_patterns.h"
#include "ai/shape_rater.h"
#include "core/position.h"
#include "tests/ai/position_source.h"

namespace {

// Checks CShapeRater against codes worked out by hand, by placing stones in a CRating, rating into
// a ShapeTable and reading single entries through Entry. Tables are cleared before rating because
// the rater leaves an entry alone where it finds no shape. Own is rated with view 1 and the other
// side with view 0, and RatePosition joins the two passes. The later tests check that joining on
// generated boards, then the symbols and the pattern list themselves.
constexpr Colour Own = Colour::Black;  // the viewing side in these cases
// Hides the global function of the same name within this namespace, so the function has to be
// called as ::Other.
constexpr Colour Other = Colour::White;

// A position and the rater that reads it.
struct CRating {
    CPosition position;
    CShapeRater rater;

    void Put(Colour colour, const std::vector<BoardPoint>& points) {
        for (BoardPoint p : points) position.Put(p.x, p.y, StoneOf(colour));
    }
};

ShapeCode Entry(const ShapeTable& t, int x, int y, int d) {
    return t[CellIndex(x, y) * DirectionCount + d];
}

// With otherPass set, the other side's runs are rated, still seen from Own, so Own's stones read
// as H and the other's as B.
struct RowCase {
    std::vector<int> own, other;  // columns on row 7
    bool otherPass;
    int code;  // NoShape for none
};

// Direction 0 at (5, 7), every cell not named empty.
TEST(RatePoint, WorkedExamplesOnOneRow) {
    // COracle's string reading explains the codes. For own stones on 7 and 8 nothing touches
    // column 5, so the window moves to column 6 and reads 00HH0, code 29. For 7, 8, 9 with the
    // other side on 10 it reads 00HHHB, which a moved window rejects.
    const RowCase cases[] = {
        {{6, 7, 8, 9}, {}, false, 6},
        {{3, 4, 6, 7}, {}, false, 8},
        {{6, 7, 8}, {}, false, 25},
        {{4, 6, 7}, {}, false, 24},
        {{6}, {}, false, 36},
        {{7, 8}, {}, false, 29},
        {{2, 3}, {}, false, 29},
        {{7}, {}, false, NoShape},
        {{7, 8, 9}, {10}, false, NoShape},
        {{10}, {7, 8, 9}, true, 39},
        {{}, {6, 7, 8, 9}, true, 15},
        {{1, 2, 3}, {6}, false, NoShape},  // the other side at P+d stops the shift at once
    };
    for (const RowCase& c : cases) {
        CRating f;
        for (int x : c.own) f.Put(Own, {{x, 7}});
        for (int x : c.other) f.Put(Other, {{x, 7}});
        ShapeTable table;
        CShapeRater::ClearShapes(table);
        if (c.otherPass)
            f.rater.RatePoint(f.position, 5, 7, Other, table, 0, 0);
        else
            f.rater.RatePoint(f.position, 5, 7, Own, table, 0, 1);
        EXPECT_EQ(Entry(table, 5, 7, 0), c.code)
            << "case with " << c.own.size() << " own stones, code " << c.code;
        // RatePoint may write only the entry of the point and direction it was given.
        for (int i = 0; i < PointCount * DirectionCount; ++i) {
            if (i != CellIndex(5, 7) * DirectionCount) {
                EXPECT_EQ(table[i], NoShape);
            }
        }
    }
}

// Beside the edge the line reads HHHH0 one way and 00HHHH the other, with no empty cell beyond the
// far end, so 0HHHH0 never appears. Inside the board that cell exists.
TEST(RatePoint, FourAgainstTheEdgeIsCutWhileTheSameFourInsideGivesSix) {
    CRating f;
    f.Put(Own, {{0, 7}, {1, 7}, {2, 7}, {3, 7}});
    ShapeTable table;
    CShapeRater::ClearShapes(table);
    f.rater.RatePoint(f.position, 4, 7, Own, table, 0, 1);
    EXPECT_EQ(Entry(table, 4, 7, 0), NoShape);

    CRating g;
    g.Put(Own, {{6, 7}, {7, 7}, {8, 7}, {9, 7}});
    CShapeRater::ClearShapes(table);
    g.rater.RatePoint(g.position, 5, 7, Own, table, 0, 1);
    EXPECT_EQ(Entry(table, 5, 7, 0), 6);
}

struct PointCase {
    const char* what;
    std::vector<BoardPoint> own, other;
    BoardPoint at;
    int direction;
    int code;
};

// In the overwriting case the own pass reads 0HHHH0, code 6. The other pass then finds the single
// stone on x = 4, reads 00B0 and leaves 47, so the later pass wins even with the higher code.
TEST(RatePosition, EdgeCases) {
    const PointCase cases[] = {
        {"occupied point is never rated", {{5, 5}, {6, 5}}, {}, {5, 5}, 0, NoShape},
        {"single own stone two away", {{7, 5}}, {}, {5, 5}, 0, NoShape},
        {"single own stone next to it", {{6, 5}}, {}, {5, 5}, 0, 36},
        {"single other stone next to it", {}, {{6, 5}}, {5, 5}, 0, 47},
        {"other's 00B0 overwrites own 6",
         {{6, 5}, {7, 5}, {8, 5}, {9, 5}},
         {{4, 5}},
         {5, 5},
         0,
         47},
        {"vertical four", {{5, 6}, {5, 7}, {5, 8}, {5, 9}}, {}, {5, 5}, 1, 6},
        {"diagonal down-right four", {{6, 6}, {7, 7}, {8, 8}, {9, 9}}, {}, {5, 5}, 2, 6},
        {"diagonal up-right four", {{6, 4}, {7, 3}, {8, 2}, {9, 1}}, {}, {5, 5}, 3, 6},
        {"P+d off the right edge: P-d is not tried", {{12, 7}, {11, 7}}, {}, {14, 7}, 0, NoShape},
        {"P+d off the top edge: P-d is not tried", {{2, 2}, {1, 3}}, {}, {4, 0}, 3, NoShape},
        {"P-d off the left edge, run after P", {{1, 7}, {2, 7}}, {}, {0, 7}, 0, 29},
        {"a five standing beside the point",
         {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}},
         {},
         {6, 5},
         0,
         0},
        {"a five against the edge is cut",
         {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}},
         {},
         {5, 5},
         0,
         NoShape},
    };
    for (const PointCase& c : cases) {
        CRating f;
        f.Put(Own, c.own);
        f.Put(Other, c.other);
        ShapeTable table;
        CShapeRater::ClearShapes(table);
        f.rater.RatePosition(f.position, Own, table);
        EXPECT_EQ(Entry(table, c.at.x, c.at.y, c.direction), c.code) << c.what;
    }
}

// Next to the corner stone the row reads 00H from one side and H0 from the other. Both are cut
// short of 00H0 by the edge.
TEST(RatePosition, EmptyBoardAndALoneCornerStoneGiveNoCodes) {
    for (bool corner : {false, true}) {
        CRating f;
        if (corner) f.Put(Own, {{14, 0}});
        ShapeTable table;
        CShapeRater::ClearShapes(table);
        f.rater.RatePosition(f.position, Own, table);
        for (ShapeCode code : table) EXPECT_EQ(code, NoShape) << (corner ? "corner" : "empty");
    }
}

// The same four at three distances from the edge; which points of the row get 6.
TEST(RatePosition, FourNearTheEdgeAndTheShiftedWindow) {
    struct Case {
        int first;
        std::set<int> sixes;
    };
    // With the four on 1 to 4, column 6 also gets 6: its window moves back to column 5, where the
    // cell at -1 drops out and the whole string is 0HHHH0. With the four on 2 to 5, the same move
    // from column 7 reads 00HHHH0, which is no pattern, and a moved window is not tried without
    // its first cell.
    const Case cases[] = {{1, {0, 5, 6}}, {2, {1, 6}}, {5, {4, 9}}};
    for (const Case& c : cases) {
        CRating f;
        for (int x = c.first; x < c.first + 4; ++x) f.Put(Own, {{x, 7}});
        ShapeTable table;
        CShapeRater::ClearShapes(table);
        f.rater.RatePosition(f.position, Own, table);
        std::set<int> sixes;
        for (int x = 0; x < BoardSize; ++x)
            if (Entry(table, x, 7, 0) == 6) sixes.insert(x);
        EXPECT_EQ(sixes, c.sixes) << "four from x = " << c.first;
    }
}

TEST(RatePosition, KeepsEntriesWhereNeitherPassFindsAShape) {
    CRating f;
    f.Put(Own, {{6, 5}});
    ShapeTable table;
    // The codes end at 61, so a 77 left in the table shows that nothing was written there.
    table.fill(77);
    f.rater.RatePosition(f.position, Own, table);
    EXPECT_EQ(Entry(table, 5, 5, 0), 36);
    EXPECT_EQ(Entry(table, 0, 0, 0), 77);
    EXPECT_EQ(Entry(table, 6, 5, 0), 77);  // the stone's own point is never written
}

// The fused rating against its definition: the own runs rated first, the other side's over them.
TEST(RatePosition, IsTheOwnPassWithTheOtherPassWrittenOverIt) {
    CPositionSource source(0x2a7e);
    // 120 rounds over six kinds give 20 boards of each. The seed is fixed, so the kind and number
    // in the message lead back to the same board.
    for (int i = 0; i < 120; ++i) {
        const CSample sample = source.Edge(i % 6);
        CShapeRater rater;
        ShapeTable passes, fused;
        CShapeRater::ClearShapes(passes);
        CShapeRater::ClearShapes(fused);
        // The order matters: where both sides have a shape on the same point and direction, the
        // second call must have the last word.
        rater.RateAll(sample.position, sample.colour, passes, 1);
        rater.RateAll(sample.position, ::Other(sample.colour), passes, 0);
        rater.RatePosition(sample.position, sample.colour, fused);
        EXPECT_TRUE(passes == fused) << "edge kind " << i % 6 << " #" << i;
    }
}

// View 0 swaps the letters. As it goes with rating the other side, H stays the viewing side's
// stone in both passes.
TEST(CellSymbol, ByViewAndRatedSide) {
    EXPECT_EQ(CShapeRater::CellSymbol(Stone::Empty, 1, Own), '0');
    EXPECT_EQ(CShapeRater::CellSymbol(Stone::Black, 1, Colour::Black), 'H');
    EXPECT_EQ(CShapeRater::CellSymbol(Stone::White, 1, Colour::Black), 'B');
    EXPECT_EQ(CShapeRater::CellSymbol(Stone::Black, 0, Colour::Black), 'B');
    EXPECT_EQ(CShapeRater::CellSymbol(Stone::White, 0, Colour::Black), 'H');
}

// The checked indexes are limits that COracle's search also branches on: codes up to 23 are played
// at once, 24 and 25 count for the side being rated, 26 and 27 for its opponent. Moving a pattern
// across one of them changes the moves chosen.
TEST(ShapePatterns, SixtyTwoEntriesWithTheRangesTheSearchReliesOn) {
    ASSERT_EQ(ShapePatterns.size(), 62u);
    EXPECT_EQ(ShapePatterns[0], "0HHHHH0");
    EXPECT_EQ(ShapePatterns[23], "HB0BBBH");
    EXPECT_EQ(ShapePatterns[25], "0HHH0");
    EXPECT_EQ(ShapePatterns[27], "0BBB0");
    EXPECT_EQ(ShapePatterns[61], "HB0BH");
}

}  // namespace
