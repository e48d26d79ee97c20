// SPDX-License-Identifier: MIT
// The PSQ reader against records written by hand in the Gomocup tools' format, good and bad, and
// the writer read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record/psq_record.h"

namespace {

// Runs PSQ text through ReadPsq, which yields moves and the tail lines after them, or a fault with
// its line number, and runs moves through WritePsq and back again. The text counts coordinates
// from 1 while PsqMove counts them from 0, so the expected values differ by one throughout. Tables
// of cases cover the accepted layouts, the refusals and the names, and FullBoard supplies the
// largest possible game to the reader, the writer and CheckPsqMoves alike.
struct GoodCase {
    const char* name;
    std::string text;
    std::vector<PsqMove> moves;
    // The lines that follow the moves, in file order and without their line ends, the -1 included.
    std::vector<std::string> tail;
};

// The order of cell c in a scrambled walk over the whole board (7 and 225 share no factor).
std::vector<PsqMove> FullBoard() {
    std::vector<PsqMove> moves;
    for (int i = 0; i < 225; ++i) {
        // Step 0 gives cell 0, step 1 cell 7, and step 33 wraps round to 231 - 225 = 6, so each of
        // the 225 cells comes up exactly once.
        const int cell = (i * 7) % 225;
        // The step doubles as the time, which gives each move a different one, so a swapped or
        // lost time shows up in a comparison.
        moves.push_back({cell / 15, cell % 15, i});
    }
    return moves;
}

// Builds the text by hand and not with WritePsq, so that a mistake shared by reader and writer
// cannot hide.
std::string FullBoardText() {
    std::string text = "Piskvorky 15x15, 11:11, 0\n";
    for (const PsqMove& move : FullBoard()) {
        text += std::to_string(move.x + 1) + "," + std::to_string(move.y + 1) + "," +
                std::to_string(move.timeMs) + "\n";
    }
    return text;
}

TEST(PsqReader, ReadsGoodRecords) {
    // CR LF, LF and CR all end a line, and a missing time reads as 0. Names are told from moves by
    // their whole shape: 3dgomoku.zip starts with a digit and "brain, level 2" has a comma, yet
    // both belong to the tail.
    const GoodCase cases[] = {
        {"tournament record, CR LF, names, result line",
         "Piskvorky 15x15, 11:11, 0\r\n8,8,0\r\n9,8,0\r\n8,9,1520\r\n9,9,32098\r\n"
         "PELLTAR.zip\r\nEMBRYO.zip\r\n-1\r\n1,Freestyle15_1\r\n",
         {{7, 7, 0}, {8, 7, 0}, {7, 8, 1520}, {8, 8, 32098}},
         {"PELLTAR.zip", "EMBRYO.zip", "-1", "1,Freestyle15_1"}},
        {"LF only, no tail, the corners",
         "Piskvorky 15x15, 11:11, 0\n1,1,0\n15,15,7\n1,15,0\n15,1,0",
         {{0, 0, 0}, {14, 14, 7}, {0, 14, 0}, {14, 0, 0}},
         {}},
        {"CR only",
         "Piskvorky 15x15, 11:11, 0\r3,1,0\r1,3,0\r-1\r",
         {{2, 0, 0}, {0, 2, 0}},
         {"-1"}},
        {"blanks around fields and trailing blank lines",
         "Piskvorky 15x15, 11:11, 0  \r\n 8,8,0 \t\r\n9 , 9 , 5\r\n\r\n  \r\n\r\n",
         {{7, 7, 0}, {8, 8, 5}},
         {}},
        {"no time field", "Piskvorky 15x15, 11:11, 0\n8,8\n7,7\n", {{7, 7, 0}, {6, 6, 0}}, {}},
        {"byte order mark, other header fields, lower case",
         "\xEF\xBB\xBFpiskvorky 15X15, 0:0, 1\n2,3,0\n",
         {{1, 2, 0}},
         {}},
        {"an empty game with names",
         "Piskvorky 15x15, 11:11, 0\r\n玩家\r\nPelltar\r\n-1\r\n",
         {},
         {"玩家", "Pelltar", "-1"}},
        {"names with commas and digits",
         "Piskvorky 15x15, 11:11, 0\n8,8,0\n3dgomoku.zip\nbrain, level 2\n-1\n0,Freestyle15_2\n",
         {{7, 7, 0}},
         {"3dgomoku.zip", "brain, level 2", "-1", "0,Freestyle15_2"}},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PsqReadResult result = ReadPsq(c.text);
        // A failed ASSERT leaves the whole test, not just this case, since the moves of a refused
        // record are not worth comparing.
        ASSERT_TRUE(result.Ok()) << int(result.fault) << " at line " << result.line;
        EXPECT_EQ(result.moves, c.moves);
        EXPECT_EQ(result.tail, c.tail);
        EXPECT_EQ(result.width, 15);
        EXPECT_EQ(result.height, 15);
    }
}

TEST(PsqReader, ReadsAWholeBoard) {
    const PsqReadResult result = ReadPsq(FullBoardText());
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.moves, FullBoard());
}

struct BadCase {
    const char* name;
    std::string text;
    EPsqFault fault;
    int line;
};

TEST(PsqReader, RefusesBadRecordsWithTheirReasonAndLine) {
    const std::string header = "Piskvorky 15x15, 11:11, 0\r\n";
    // Strings with zero bytes are given an explicit length, or they would end at the first zero. A
    // coordinate outside 1 to 15 is OffBoard, even one too big for an int, while a negative time
    // or a wrong number of fields is Garbage. Once the names have begun, a further move is Garbage
    // too.
    const BadCase cases[] = {
        {"empty", "", EPsqFault::NotPsq, 0},
        {"only blank lines", "\r\n  \r\n", EPsqFault::NotPsq, 2},
        {"another program's record", "[Game]\r\nRows=15\r\n", EPsqFault::NotPsq, 1},
        {"header without a size", "Piskvorky\r\n8,8,0\r\n", EPsqFault::NotPsq, 1},
        {"header with a bad size", "Piskvorky 15y15, 11:11, 0\r\n", EPsqFault::NotPsq, 1},
        {"a picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), EPsqFault::NotPsq, 1},
        {"moves without the header", "8,8,0\r\n9,9,0\r\n", EPsqFault::NotPsq, 1},
        {"a 20x20 board", "Piskvorky 20x20, 11:11, 0\r\n10,10,0\r\n", EPsqFault::WrongSize, 1},
        {"a 15x20 board", "Piskvorky 15x20, 11:11, 0\r\n", EPsqFault::WrongSize, 1},
        {"x zero", header + "8,8,0\r\n0,5,0\r\n", EPsqFault::OffBoard, 3},
        {"y sixteen", header + "5,16,0\r\n", EPsqFault::OffBoard, 2},
        {"negative x", header + "-3,5,0\r\n", EPsqFault::OffBoard, 2},
        {"a coordinate past the int range", header + "99999999999,1,0\r\n", EPsqFault::OffBoard, 2},
        {"a point twice", header + "8,8,0\r\n9,9,0\r\n\r\n8,8,10\r\n", EPsqFault::PointTwice, 5},
        {"a letter for y", header + "8,x,0\r\n", EPsqFault::Garbage, 2},
        {"four fields", header + "8,8,0,0\r\n", EPsqFault::Garbage, 2},
        {"an empty field", header + "8,,0\r\n", EPsqFault::Garbage, 2},
        {"a negative time", header + "8,8,-5\r\n", EPsqFault::Garbage, 2},
        {"a fraction", header + "8,8,1.5\r\n", EPsqFault::Garbage, 2},
        {"y then words", header + "8,8 is the centre\r\n", EPsqFault::Garbage, 2},
        {"a move after the names", header + "8,8,0\r\nEMBRYO.zip\r\n-1\r\n9,9,0\r\n",
         EPsqFault::Garbage, 5},
        {"a control byte in a name", header + "8,8,0\r\nname\x01x\r\n", EPsqFault::Garbage, 3},
        {"a zero byte in a move", header + std::string("8,8\0,0\r\n", 8), EPsqFault::Garbage, 2},
        {"too large", header + std::string(RecordSizeLimit, ' '), EPsqFault::TooLarge, 0},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PsqReadResult result = ReadPsq(c.text);
        EXPECT_EQ(result.fault, c.fault);
        EXPECT_EQ(result.line, c.line);
        // A fault leaves no partial game behind, even when good moves came before it, as in the
        // case with x zero.
        EXPECT_TRUE(result.moves.empty());
        EXPECT_TRUE(result.tail.empty());
    }
}

TEST(PsqReader, RefusesMoveTwoHundredTwentySix) {
    // After 225 moves every point is taken; the count is what the player is told about.
    const PsqReadResult result = ReadPsq(FullBoardText() + "8,8,0\n");
    EXPECT_EQ(result.fault, EPsqFault::TooManyMoves);
    EXPECT_EQ(result.line, 227);
}

TEST(PsqReader, MessagesNameTheFaultAndItsPlace) {
    PsqReadResult result = ReadPsq("Piskvorky 20x20, 11:11, 0\n");
    EXPECT_EQ(PsqFaultMessage(result), "这是 20x20 棋盘的棋谱, 本游戏的棋盘是 15x15。");
    result = ReadPsq("Piskvorky 15x15, 11:11, 0\n8,8,0\n8,8,0\n");
    EXPECT_EQ(PsqFaultMessage(result), "棋谱第 3 行的点已经下过子。");
    result = ReadPsq("Piskvorky 15x15, 11:11, 0\n8,16,0\n");
    EXPECT_EQ(PsqFaultMessage(result), "棋谱第 2 行的点不在 15x15 棋盘上。");
    // A header with nothing after the size is accepted as a game without moves, and a record
    // without a fault has an empty message.
    EXPECT_EQ(PsqFaultMessage(ReadPsq("Piskvorky 15x15\n")), "");
}

TEST(PsqWriter, WritesTheToolsLayout) {
    const std::vector<PsqMove> moves = {{7, 7, 0}, {8, 7, 1520}, {0, 14, 3}};
    EXPECT_EQ(WritePsq(moves, "玩家", "Pelltar"),
              "Piskvorky 15x15, 11:11, 0\r\n8,8,0\r\n9,8,1520\r\n1,15,3\r\n"
              "玩家\r\nPelltar\r\n-1\r\n");
    // The moves alone: the same header and move lines, but neither the names nor the closing -1.
    EXPECT_EQ(WritePsqMoves(moves), "Piskvorky 15x15, 11:11, 0\r\n8,8,0\r\n9,8,1520\r\n1,15,3\r\n");
}

TEST(PsqWriter, ReadsBackWhatItWrites) {
    // The extremes are a game with no moves, opposite corners, the largest time a 32-bit int
    // holds, and a full board.
    const std::vector<std::vector<PsqMove>> games = {
        {}, {{7, 7, 0}}, {{0, 0, 0}, {14, 14, 2147483647}, {3, 11, 42}}, FullBoard()};
    for (const auto& moves : games) {
        SCOPED_TRACE(moves.size());
        const PsqReadResult result = ReadPsq(WritePsq(moves, "Black", "White"));
        ASSERT_TRUE(result.Ok());
        EXPECT_EQ(result.moves, moves);
        EXPECT_EQ(result.tail, (std::vector<std::string>{"Black", "White", "-1"}));
    }
}

// Names share the file with the moves, so the writer must make each one a single line that the
// reader cannot take for a move or for the closing -1. It keeps the first line only, drops control
// bytes other than the tab, trims the ends, puts - for an empty name, and sets an underscore
// before a misleading one.
TEST(PsqWriter, KeepsEveryNameOnOneLineThatIsNotAMove) {
    struct NameCase {
        std::string name;
        std::string line;
    };
    // Each round adds nine bytes, so the loop ends at 306 bytes, well past the length at which
    // names are cut.
    std::string longName;
    while (longName.size() < 300) longName += "五子棋";
    const NameCase cases[] = {
        {"two\r\nlines", "two"},
        {"tab\tand\x01 bell", "tab\tand bell"},
        {"  spaced  ", "spaced"},
        {"", "-"},
        {"\n", "-"},
        {"8,8", "_8,8"},
        {"8,8,0", "_8,8,0"},
        {"-1", "_-1"},
        // 84 characters of three bytes fit in 254 bytes; the 85th is not cut in half.
        {longName, longName.substr(0, 252)},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        // With no moves the name stands directly under the header, the very place where an
        // unguarded 8,8 would be read as the first move.
        const PsqReadResult result = ReadPsq(WritePsq({}, c.name, "White"));
        ASSERT_TRUE(result.Ok());
        // Comparing the whole tail also shows that the second half of a name with a line break did
        // not slip in as a line of its own.
        EXPECT_EQ(result.tail, (std::vector<std::string>{c.line, "White", "-1"}));
    }
}

// A game of another rule says so in a line of its own after the tools' tail; a record without
// it, as the tools and earlier versions write, is free-style, and no name is taken for it.
TEST(PsqWriter, TheRuleLineComesAfterTheTailAndOnlyForAnotherRule) {
    const std::vector<PsqMove> moves = {{7, 7, 0}};
    EXPECT_EQ(WritePsq(moves, "a", "b", GameRule::Renju),
              "Piskvorky 15x15, 11:11, 0\r\n8,8,0\r\na\r\nb\r\n-1\r\nrule=4\r\n");
    // Free-style is the default rule and adds no line, so such a record is the same byte for byte
    // as one written without a rule.
    EXPECT_EQ(WritePsq(moves, "a", "b", GameRule::Freestyle), WritePsq(moves, "a", "b"));
    for (GameRule rule : {GameRule::Freestyle, GameRule::Standard, GameRule::Renju}) {
        const PsqReadResult result = ReadPsq(WritePsq(moves, "a", "b", rule));
        ASSERT_TRUE(result.Ok());
        EXPECT_EQ(TailRule(result.tail), rule);
    }
    // Only the exact lines rule=1 and rule=4 choose another rule here. An unknown number, trailing
    // text, a sign or a capital letter falls back to free-style and is not treated as an error.
    const std::pair<std::vector<std::string>, GameRule> tails[] = {
        {{"a", "b", "-1"}, GameRule::Freestyle}, {{"a", "b", "-1", "rule=1"}, GameRule::Standard},
        {{"rule=4"}, GameRule::Renju},           {{"a", "b", "-1", "rule=2"}, GameRule::Freestyle},
        {{"rule=4x"}, GameRule::Freestyle},      {{"rule="}, GameRule::Freestyle},
        {{"rule=+4"}, GameRule::Freestyle},      {{"Rule=4"}, GameRule::Freestyle},
    };
    // The last line labels a failure, so no tail in the table may be empty.
    for (const auto& [tail, rule] : tails) EXPECT_EQ(TailRule(tail), rule) << tail.back();
    const PsqReadResult named = ReadPsq(WritePsq(moves, "rule=4", "b"));
    ASSERT_TRUE(named.Ok());
    // The underscore that guards move-like names also keeps a player called rule=4 from changing
    // the rule of the game.
    EXPECT_EQ(named.tail.front(), "_rule=4");
    EXPECT_EQ(TailRule(named.tail), GameRule::Freestyle);
}

TEST(PsqWriter, RefusesWhatIsNotAGame) {
    // Coordinates run from 0 to 14, so 15 is the first value past the edge.
    const std::vector<PsqMove> offBoard = {{7, 7, 0}, {15, 0, 0}};
    const std::vector<PsqMove> negative = {{-1, 3, 0}};
    const std::vector<PsqMove> twice = {{7, 7, 0}, {8, 8, 0}, {7, 7, 0}};
    // A full board and one move more, 226 in all. The extra move also repeats a point, but the
    // count is the fault reported.
    const std::vector<PsqMove> tooMany = [] {
        std::vector<PsqMove> moves = FullBoard();
        moves.push_back({7, 7, 0});
        return moves;
    }();
    EXPECT_EQ(CheckPsqMoves(offBoard), EPsqFault::OffBoard);
    EXPECT_EQ(CheckPsqMoves(negative), EPsqFault::OffBoard);
    EXPECT_EQ(CheckPsqMoves(twice), EPsqFault::PointTwice);
    EXPECT_EQ(CheckPsqMoves(tooMany), EPsqFault::TooManyMoves);
    EXPECT_EQ(CheckPsqMoves(FullBoard()), EPsqFault::None);
    // The list holds pointers, because an initializer list of vectors would copy each of them.
    for (const std::vector<PsqMove>* moves : {&offBoard, &negative, &twice, &tooMany}) {
        // An empty string means refusal and cannot be mistaken for a game without moves, which
        // still gets its header.
        EXPECT_EQ(WritePsq(*moves, "a", "b"), "");
        EXPECT_EQ(WritePsqMoves(*moves), "");
    }
}

}  // namespace
