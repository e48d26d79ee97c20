// SPDX-License-Identifier: MIT
// The rules: which fives win under each, and black's forbidden points under renju, read from
// small pictures of the board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/position.h"
#include "core/renju_judge.h"
#include "tests/support/board_fixture.h"

namespace {

// A picture of part of the board, its first character at `origin`: X black, O white, * the
// point asked about (empty), anything else empty. Returns the asked point.
BoardPoint Draw(CPosition& position, BoardPoint origin, const std::vector<std::string>& rows) {
    // A picture with no `*` returns this off-board point, which callers can detect with Contains.
    // With several, the last one read wins.
    BoardPoint asked{-1, -1};
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
        for (int column = 0; column < static_cast<int>(rows[row].size()); ++column) {
            // Columns of the picture run along x and rows along y, downwards, so with origin {4,
            // 4} the character in row 3, column 3 is the point (7, 7).
            const int x = origin.x + column, y = origin.y + row;
            const char c = rows[row][column];
            if (c == 'X') position.Put(x, y, Stone::Black);
            if (c == 'O') position.Put(x, y, Stone::White);
            if (c == '*') asked = {x, y};
        }
    return asked;
}

// `foul` is the answer expected if black were to play at the `*` in `rows`. Points outside the
// picture are empty, so room beyond its border depends on `origin` and `size`.
struct ForbiddenCase {
    const char* what;
    int size;
    BoardPoint origin;
    std::vector<std::string> rows;
    CRenjuJudge::EFoul foul;
};

constexpr auto None = CRenjuJudge::EFoul::None;
constexpr auto Over = CRenjuJudge::EFoul::Overline;
constexpr auto Four = CRenjuJudge::EFoul::DoubleFour;
constexpr auto Three = CRenjuJudge::EFoul::DoubleThree;

// Each answer follows from the renju rules' definitions of five, overline, four, straight four
// and three, worked by hand for the picture.
TEST(RenjuJudge, ForbiddenPointsFromTheRulesDefinitions) {
    // Many cases come in pairs where one change flips the answer. At the left edge, stones 0, 1
    // and 2 cannot grow into a four open at both ends; moved one column right, 1..3 can become
    // 1..4 with 0 and 5 empty. In the fake three, 6..8 would grow to 5..8, but then 4 would join
    // the stone at 3 into a six. In X.X*X.X from column 3, playing 4 gives 3..7 and playing 8
    // gives 5..9, so one line holds two fours.
    const ForbiddenCase cases[] = {
        {"two open threes",
         15,
         {4, 4},
         {".......", "...X...", "...X...", ".XX*...", ".......", "......."},
         Three},
        {"a split three and an open three",
         15,
         {4, 4},
         {".......", "....X..", "....X..", ".X.X*..", ".......", "......."},
         Three},
        {"a three closed by white is no three",
         15,
         {4, 4},
         {".......", "...X...", "...X...", "OXX*...", ".......", "......."},
         None},
        {"a three against the edge is no three",
         15,
         {0, 4},
         {"......", "..X...", "..X...", "XX*...", "......", "......"},
         None},
        {"one point from the edge it is a three",
         15,
         {0, 4},
         {".......", "...X...", "...X...", ".XX*...", ".......", "......."},
         Three},
        {"the same shape at the right edge of a 15 board",
         15,
         {9, 4},
         {"......", "...X..", "...X..", "...*XX", "......", "......"},
         None},
        {"and on a 20 board, where the line goes on",
         20,
         {9, 4},
         {"......", "...X..", "...X..", "...*XX", "......", "......"},
         Three},
        {"a fake three: its only straight four would be an overline",
         15,
         {3, 4},
         {"........", ".....X..", ".....X..", "X..XX*.O", "........", "........"},
         None},
        {"the same without the stone that makes the overline",
         15,
         {3, 4},
         {"........", ".....X..", ".....X..", "...XX*.O", "........", "........"},
         Three},
        {"a three whose straight four point is an overline point",
         15,
         {3, 3},
         {"........", ".....X..", ".....X..", ".....X..", "O.XX*...", "....XX..", "....XX..",
          "........", "........"},
         None},
        {"the same three where that point is allowed",
         15,
         {3, 3},
         {"........", "........", "........", "........", "O.XX*...", "....XX..", "....XX..",
          "........", "........"},
         Three},
        {"a three whose straight four point is a double three of its own",
         15,
         {3, 3},
         {"..........", "..........", "....X..X..", "....X.X...", "O.XX*.....", ".....X....",
          ".....X....", "..........", ".........."},
         None},
        {"the same where that point makes one three only",
         15,
         {3, 3},
         {"..........", "..........", "....X.....", "....X.....", "O.XX*.....", ".....X....",
          ".....X....", "..........", ".........."},
         Three},
        {"four-four in one line, X.X*X.X", 15, {3, 7}, {"X.X*X.X"}, Four},
        {"four-four in one line, XX.*X.XX", 15, {3, 7}, {"XX.*X.XX"}, Four},
        {"four-four in one line, XXX.*.XXX", 15, {3, 7}, {"XXX.*.XXX"}, Four},
        {"a straight four is one four", 15, {3, 7}, {"..XXX*.."}, None},
        {"two fours in two lines",
         15,
         {4, 2},
         {"....O..", "....X..", "....X..", "....X..", "OXXX*..", "......."},
         Four},
        {"a four and a three",
         15,
         {4, 4},
         {".......", "....X..", "....X..", "OXXX*..", ".......", "......."},
         None},
        {"an overline", 15, {3, 7}, {"XXX*XX"}, Over},
        {"a five wins where a double four would be",
         15,
         {4, 2},
         {"O...O..", ".X..X..", "..X.X..", "...XX..", "XXXX*..", "......."},
         None},
    };
    for (const ForbiddenCase& c : cases) {
        CPosition position;
        // The size is set before drawing because the place of a cell in the grid depends on it.
        position.Reset(c.size);
        const BoardPoint at = Draw(position, c.origin, c.rows);
        // Besides a point off the board, this catches a picture drawn without a `*`.
        ASSERT_TRUE(position.Contains(at.x, at.y)) << c.what;
        // The judge looks at the stones alone and names the foul whatever rule the position has.
        // Forbidden, used below, takes the rule and the colour into account as well.
        EXPECT_EQ(CRenjuJudge(position).Foul(at.x, at.y), c.foul) << c.what;
        const bool forbidden = c.foul != None;
        // Only renju forbids, and only black.
        EXPECT_FALSE(position.Forbidden(at.x, at.y, Colour::Black)) << c.what;
        // Only the rule changes from here on. The stones stay, so any difference in the answers
        // comes from the rule.
        position.SetRule(GameRule::Renju);
        EXPECT_EQ(position.Forbidden(at.x, at.y, Colour::Black), forbidden) << c.what;
        EXPECT_FALSE(position.Forbidden(at.x, at.y, Colour::White)) << c.what;
        position.SetRule(GameRule::Standard);
        // Going back from renju must lift the ban at once, with nothing remembered from the
        // earlier answer.
        EXPECT_FALSE(position.Forbidden(at.x, at.y, Colour::Black)) << c.what;
    }
}

// The three flags say whether the stone wins under each rule. A start is read only if a rule that
// uses it wins, so black's six leaves `exactStart` empty.
struct WinCase {
    const char* what;
    std::vector<std::string> rows;  // from (2, 5); * is the stone just played, of the colour
    Colour colour;
    bool freestyle, standard, renju;
    // Where the line found starts: five or more, and exactly five.
    BoardPoint start, exactStart;
};

TEST(RuleFive, FiveOrMoreOrExactlyFive) {
    // In the last case the played stone is (4, 8). Its column holds a six, y 5..10, and its row an
    // exact five, x 4..8. Under freestyle the six is found and starts at (4, 5); where black needs
    // exactly five, the search must pass over the six and still find the row, starting at (4, 8).
    // White's six shows the split within renju: it wins there but not under standard.
    const WinCase cases[] = {
        {"black five", {"XXX*X."}, Colour::Black, true, true, true, {2, 5}, {2, 5}},
        {"black six", {"XXX*XX"}, Colour::Black, true, false, false, {2, 5}, {}},
        {"white six", {"OOO*OO"}, Colour::White, true, false, true, {2, 5}, {2, 5}},
        {"white five closed by black",
         {"XOO*OOX"},
         Colour::White,
         true,
         true,
         true,
         {3, 5},
         {3, 5}},
        {"black five, a gap, one more",
         {"X*XXX.X"},
         Colour::Black,
         true,
         true,
         true,
         {2, 5},
         {2, 5}},
        {"a six beside an exact five",
         {"..X....", "..X....", "..X....", "X.*XXXX", "..X....", "..X...."},
         Colour::Black,
         true,
         true,
         true,
         {4, 5},
         {4, 8}},
    };
    for (const WinCase& c : cases) {
        // Every picture is judged under all three rules, each time on a new position.
        for (GameRule rule : {GameRule::Freestyle, GameRule::Standard, GameRule::Renju}) {
            const bool wins = rule == GameRule::Freestyle  ? c.freestyle
                              : rule == GameRule::Standard ? c.standard
                                                           : c.renju;
            CPosition position;
            position.SetRule(rule);
            const BoardPoint at = Draw(position, {2, 5}, c.rows);
            // Draw leaves the `*` empty. Without this stone XXX*X would still have a gap and no
            // five.
            position.Put(at.x, at.y, StoneOf(c.colour));
            const std::optional<FiveLine> five = position.FindFive(c.colour, at.x, at.y);
            // The assertion also guards the dereference of `five` below.
            ASSERT_EQ(five.has_value(), wins) << c.what << ", rule " << static_cast<int>(rule);
            // Standard wants exactly five from both colours, renju only from black. White under
            // renju wins with a longer line, as in freestyle.
            const bool exact = rule == GameRule::Standard ||
                               (rule == GameRule::Renju && c.colour == Colour::Black);
            if (wins) {
                EXPECT_EQ(five->start, exact ? c.exactStart : c.start) << c.what;
            }
        }
    }
}

TEST(PositionSize, TwentyByTwentyAndBackToFifteen) {
    CPosition position;
    EXPECT_EQ(position.Size(), BoardSize);
    position.SetRule(GameRule::Standard);
    // Reset changes the size but must keep the rule set just before it.
    position.Reset(MaxBoardSize);
    EXPECT_EQ(position.Size(), MaxBoardSize);
    EXPECT_EQ(position.Rule(), GameRule::Standard);
    EXPECT_TRUE(position.Contains(19, 19));
    EXPECT_FALSE(position.Contains(20, 0));
    // The moves are recorded and the stones set by separate calls, in the same order, so the last
    // record and the last stone are both at (19, 19).
    for (int x = 15; x < 20; ++x) position.PushMove(x, 19, Colour::White);
    for (int x = 15; x < 20; ++x) position.Put(x, 19, Stone::White);
    // The size has to be passed for a 20 board. Left out, as further down, CellIndex reckons with
    // the 15 board.
    EXPECT_EQ(position.Grid()[CellIndex(19, 19, MaxBoardSize)], Stone::White);
    const std::optional<FiveLine> five = position.FindFive(Colour::White, 17, 19);
    ASSERT_TRUE(five.has_value());
    EXPECT_EQ(five->start, (BoardPoint{15, 19}));
    // The end is one step past the last stone, here column 20, which is off the board.
    EXPECT_EQ(five->end, (BoardPoint{20, 19}));
    // PopMove hands back the newest record and also empties its point on the grid.
    EXPECT_EQ(position.PopMove().x, 19);
    EXPECT_EQ(position.At(19, 19), Stone::Empty);
    // Nothing runs from the last column of one row into the next.
    position.Clear();
    // Points (3, 17) to (3, 19) and (4, 0) to (4, 1) would be five neighbours in a grid stored
    // column by column. A search stepping through cells without checking the edge would take them
    // for a line.
    for (int y : {17, 18, 19}) position.Put(3, y, Stone::Black);
    for (int y : {0, 1}) position.Put(4, y, Stone::Black);
    EXPECT_FALSE(position.FindFive(Colour::Black, 3, 19));
    // Clear empties the position but leaves its size alone; going back to 15 takes a Reset.
    EXPECT_EQ(position.Size(), MaxBoardSize);
    position.Reset(BoardSize);
    EXPECT_EQ(position.MoveCount(), 0);
    position.Put(14, 14, Stone::Black);
    EXPECT_EQ(position.Grid()[CellIndex(14, 14)], Stone::Black);
    // The last point of the 15 board is also the last cell, so the indices fill the range 0 to
    // PointCount - 1.
    EXPECT_EQ(CellIndex(14, 14), PointCount - 1);
}

}  // namespace

namespace {

// The board plays the rule: a forbidden point is refused to the player and to the computer, and
// an overline under standard leaves the game running.
TEST(BoardRule, ForbiddenPointsRefusedAndTheRulesFiveEndsTheGame) {
    CBoardFixture f;
    f.Start(GameMode::TwoPlayers);
    f.board.SetRule(GameRule::Renju);
    // A black stone at (6, 7) would join 3..5 and 7..8 into 3..8, six in a row. The white stones
    // stand two apart and form no line.
    f.Put(Colour::Black, {{3, 7}, {4, 7}, {5, 7}, {7, 7}, {8, 7}});
    f.Put(Colour::White, {{0, 0}, {0, 2}, {0, 4}, {0, 6}, {0, 8}});
    EXPECT_TRUE(f.board.ForbiddenAt(6, 7, Colour::Black));
    EXPECT_FALSE(f.board.ForbiddenAt(6, 7, Colour::White));
    // Points that cannot be played anyway, taken or off the board, are not reported as forbidden.
    EXPECT_FALSE(f.board.ForbiddenAt(3, 7, Colour::Black));  // taken
    EXPECT_FALSE(f.board.ForbiddenAt(15, 7, Colour::Black));
    EXPECT_FALSE(f.board.PlayAt(6, 7));
    // A forbidden point is turned down before any cue or wait, unlike a click on an occupied
    // point, which still produces both.
    EXPECT_EQ(f.trace.Take(), std::vector<std::string>{});
    // The refusal has not used up black's turn, so black plays elsewhere, after which white may
    // take the very point black was denied.
    EXPECT_TRUE(f.board.PlayAt(9, 9));
    ASSERT_EQ(f.board.Turn(), TurnState::WhiteToMove);
    EXPECT_TRUE(f.board.PlayAt(6, 7));
    EXPECT_EQ(f.board.At(6, 7), Stone::White);

    // The computer's black stone, in computer-first mode.
    CBoardFixture g;
    g.listener.answers = false;
    g.Start(GameMode::HumanFirst);
    // The switch makes black the computer's colour. As white it would be free to play (6, 7),
    // since renju forbids points to black alone.
    g.board.SetMode(GameMode::ComputerFirst);
    g.board.SetRule(GameRule::Renju);
    g.Put(Colour::Black, {{3, 7}, {4, 7}, {5, 7}, {7, 7}, {8, 7}});
    // A refused answer leaves the computer still to move, so the next call can offer another
    // point.
    EXPECT_FALSE(g.board.PlayAnswerAt({6, 7}));
    EXPECT_TRUE(g.board.PlayAnswerAt({9, 9}));

    CBoardFixture h;
    h.Start(GameMode::TwoPlayers);
    h.board.SetRule(GameRule::Standard);
    EXPECT_EQ(h.board.Rule(), GameRule::Standard);
    h.Put(Colour::Black, {{3, 7}, {4, 7}, {5, 7}, {7, 7}, {8, 7}});
    // Standard does not forbid the six, it just does not count it: the stone is placed, nobody
    // wins and the turn passes.
    ASSERT_TRUE(h.board.PlayAt(6, 7));
    EXPECT_EQ(h.board.Winner(), Stone::Empty);
    EXPECT_EQ(h.board.Turn(), TurnState::WhiteToMove);
}

}  // namespace
