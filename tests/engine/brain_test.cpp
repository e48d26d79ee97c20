// SPDX-License-Identifier: MIT
// The brain's protocol as transcripts: input lines against the reply lines they must give.
#include "engine/brain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ai/opponent_factory.h"
#include "engine/playable_point.h"

namespace {

using Grid = StoneGrid;

// In an input, stands for a line the reader dropped as too long.
const std::string TooLongLine = "<too long>";
// In an input, a TURN on the last empty point in scan order, far from where the engine plays.
const std::string TurnFree = "TURN ?";
// In an output, stands for the engine's move: an empty point that now holds the engine's stone
// and is exactly what the computer chooses for the engine's colour on that position.
const std::string Move = "MOVE";
// PELLTAR_VERSION must expand to a string literal, because it is joined to the literals on either
// side of it at compile time. Transcripts compare ABOUT's reply with this whole text, so any
// change to a field of that reply has to be made here as well.
const std::string About = "name=\"pelltar\", version=\"" PELLTAR_VERSION
                          "\", author=\"The Pelltar developers\", country=\"CN\"";

// Every brain of these tests is made with this seed: levels 0 and 2 draw on it.
constexpr std::uint64_t BrainSeed = 11;

// What the computer plays for a colour on a position, through an opponent of its own made as the
// brain makes its own, in the first game after a START.
BoardPoint Expected(const Grid& grid, Colour colour, AiLevel level) {
    // The rule is left as a new CPosition has it, so this prediction fits only games without
    // another INFO rule; tests that set one read the reply themselves. Cells run through y first:
    // cell 112 is 112 / 15 = 7 and 112 % 15 = 7, the point 7,7.
    CPosition position;
    for (int i = 0; i < PointCount; ++i) position.Put(i / BoardSize, i % BoardSize, grid[i]);
    // A new opponent for each call starts from the seed again. An opponent kept between calls
    // would carry its draws over from one prediction to the next, and the result would depend on
    // how often this function ran.
    const std::unique_ptr<COpponent> opponent = MakeOpponent(level, BrainSeed);
    opponent->NewGame();
    // The result is dereferenced unchecked, so the position must have an empty point. IsEngineMove
    // ensures this by lifting the engine's stone off before it asks.
    return *PlayablePoint(position, ChooseNow(*opponent, position, colour), colour);
}

// Reads exactly "x,y" and leaves the range to the caller: "-1,3" parses, while "7,8,9" fails
// because the second number stops at the next comma. On failure p may be half written, so its
// value counts only when the result is true.
bool ParsePoint(const std::string& text, BoardPoint& p) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) return false;
    const char* end = text.data() + text.size();
    const auto [xEnd, xError] = std::from_chars(text.data(), text.data() + comma, p.x);
    const auto [yEnd, yError] = std::from_chars(text.data() + comma + 1, end, p.y);
    // Both numbers must use up their whole part of the text. Checking the error codes alone would
    // let "7x,8" pass as 7,8, since from_chars stops quietly at the first character that is no
    // digit.
    return xError == std::errc() && yError == std::errc() && xEnd == text.data() + comma &&
           yEnd == end;
}

// A reply is the engine's move when the engine's stone now stands on it, the point was empty
// before, and the computer chooses it on the position without it.
bool IsEngineMove(const CBrain& brain, const std::string& reply, AiLevel level) {
    BoardPoint p{};
    // The order matters: the point must be known to be on the board before it indexes the grid,
    // and the colour must be known before it is dereferenced below.
    if (!ParsePoint(reply, p) || !OnBoard(p.x, p.y) || !brain.Side()) return false;
    Grid before = brain.Grid();
    if (before[CellIndex(p.x, p.y)] != StoneOf(*brain.Side())) return false;
    // The opponent's stone of this turn is already on the grid, so taking away only the engine's
    // own stone gives back the position the engine had to answer.
    before[CellIndex(p.x, p.y)] = Stone::Empty;
    // The level must be the one the brain was made with; otherwise a different opponent is asked
    // and a good move is reported as a mismatch.
    return Expected(before, *brain.Side(), level) == p;
}

// Feeds the lines one by one and gathers the replies, with MOVE for every move checked as above.
// A refused line (ERROR, UNKNOWN) must leave the position and the engine's colour as they were.
std::vector<std::string> Play(CBrain& brain, const std::vector<std::string>& input,
                              const std::vector<std::string>& expected, AiLevel level) {
    // Expected replies serve here only to tell where a move is due. The comparison of the two
    // lists is left to the caller, so a wrong or missing reply shows up in its EXPECT_EQ.
    std::vector<std::string> replies;
    for (const std::string& line : input) {
        // Lines after END are never handed to the brain, which is why the ABOUT that follows END
        // in a transcript adds no reply.
        if (brain.Finished()) break;
        // Position and colour are copied, because HandleLine changes the brain. The copy is taken
        // before each single line, so for a BOARD block the refusal check compares with the state
        // just before DONE; RefusedBoardKeepsThePosition probes the state from before the block
        // with later TURNs.
        const Grid grid = brain.Grid();
        const std::optional<Colour> colour = brain.Side();
        std::string reply;
        if (line == TooLongLine) {
            reply = brain.HandleTooLong();
        } else if (line == TurnFree) {
            // The search runs back from cell 224, the point 14,14. A second TURN ? finds that
            // point taken and moves on to 14,13, or further if the engine stands there. Cell 0
            // ends the search even when it is occupied.
            int cell = PointCount - 1;
            while (cell > 0 && grid[cell] != Stone::Empty) --cell;
            reply = brain.HandleLine("TURN " + std::to_string(cell / BoardSize) + "," +
                                     std::to_string(cell % BoardSize));
        } else {
            reply = brain.HandleLine(line);
        }
        // Lines that get no answer, such as INFO, BOARD and the stones inside a block, leave no
        // entry. Output lists therefore hold fewer items than input lists, and the two can't be
        // matched by index.
        if (reply.empty()) continue;
        if (reply.starts_with("ERROR") || reply.starts_with("UNKNOWN")) {
            EXPECT_EQ(brain.Grid(), grid) << "refused \"" << line << "\" changed the position";
            EXPECT_EQ(brain.Side(), colour) << "refused \"" << line << "\" changed the colour";
        }
        // The index of this reply among those given so far, not of the input line, picks the
        // expected entry. Past the end of the expected list the reply is kept as it is, so a
        // caller that passes {} gets the raw points back.
        const std::size_t at = replies.size();
        const bool moveExpected = at < expected.size() && expected[at] == Move;
        // A move that fails the check is stored as its own text, so the failure message shows the
        // point the engine really played beside the word MOVE.
        replies.push_back(moveExpected && IsEngineMove(brain, reply, level) ? Move : reply);
    }
    return replies;
}

// One conversation with a new brain. The name becomes part of the test's name, so it must be
// unique in the suite and made of letters, digits and underscores.
struct Transcript {
    const char* name;
    std::vector<std::string> input;
    std::vector<std::string> output;
};

// GoogleTest finds this overload by the argument's type, so it has to stay in the namespace of
// Transcript. It keeps the parameter short in test listings and failures.
void PrintTo(const Transcript& t, std::ostream* os) {
    *os << t.name;
}

class TranscriptTest : public testing::TestWithParam<Transcript> {};

// The brain is made with its defaults while moves are checked at Normal, so the two must agree.
// The brain's seed is not given here, which works because Normal does not draw on it.
TEST_P(TranscriptTest, RepliesAsExpected) {
    const Transcript& t = GetParam();
    CBrain brain;
    EXPECT_EQ(Play(brain, t.input, t.output, AiLevel::Normal), t.output);
}

// Coordinates run from 0 to 14, so 15 is the first value past the edge. The point is part of the
// text: the cases that use this constant must send 15,0.
const std::string OffBoard = "ERROR point 15,0 is off the board";
// In NothingBeforeStart this comes five times for seven lines, because a whole BOARD block is
// answered once, at its DONE.
const std::string NotStarted = "ERROR no game started: send START 15 first";
// The same text answers an unsupported number and a rule that is not a number at all. INFO itself
// stays silent; the refusal comes with a later command.
const std::string RuleFault =
    "ERROR only rules 0 (free-style), 1 (standard) and 4 (renju) are supported";

// A block reports its first fault and only at DONE: with a line too long before "2,2,3", the
// answer is the long line, not field 3. An unsupported rule takes the place of one ABOUT, after
// which ABOUT works again, but BEGIN, TURN and BOARD stay refused until a supported rule arrives.
// A coordinate beyond int, 99999999999, counts as no point, while -1 is read and found off the
// board. Unknown words are echoed with ? for unprintable bytes and cut to 24 characters plus three
// dots.
INSTANTIATE_TEST_SUITE_P(
    Commands, TranscriptTest,
    testing::Values(
        Transcript{
            "StartAndRectStart",
            {"START 15", "START 20", "START", "START fifteen", "START 15,15", "RECTSTART 15,15",
             "RECTSTART 15,20", "RECTSTART 20,15", "RECTSTART 15", "RECTSTART a,b"},
            {"OK", "ERROR only a 15x15 board is supported at this level",
             "ERROR START needs a board size", "ERROR START needs a board size",
             "ERROR START needs a board size", "OK", "ERROR only a 15x15 board is supported",
             "ERROR only a 15x15 board is supported",
             "ERROR RECTSTART needs a board size width,height",
             "ERROR RECTSTART needs a board size width,height"}},
        Transcript{"RefusedStartKeepsTheGame",
                   {"START 15", "BEGIN", "START 19", "TURN 7,7"},
                   {"OK", "7,7", "ERROR only a 15x15 board is supported at this level",
                    "ERROR point 7,7 is occupied"}},
        Transcript{"BeginOpensOnTheCentreThenAnswersTurns",
                   {"START 15", "BEGIN", "TURN 8,8", TurnFree, TurnFree},
                   {"OK", "7,7", Move, Move, Move}},
        Transcript{
            "BeginNeedsAnEmptyBoard",
            {"START 15", "BEGIN", "BEGIN", "BEGIN now"},
            {"OK", "7,7", "ERROR BEGIN needs an empty board", "ERROR BEGIN takes no arguments"}},
        Transcript{"TurnWithoutBegin", {"START 15", "TURN 0,0", TurnFree}, {"OK", Move, Move}},
        Transcript{"TurnBadArguments",
                   {"START 15", "TURN", "TURN 7", "TURN a,b", "TURN 7,8,9", "TURN 7,8 x",
                    "TURN 15,0", "TURN -1,3", "TURN 99999999999,1", "TURN 7,7"},
                   {"OK", "ERROR TURN needs a point x,y", "ERROR TURN needs a point x,y",
                    "ERROR TURN needs a point x,y", "ERROR TURN needs a point x,y",
                    "ERROR TURN needs a point x,y", OffBoard, "ERROR point -1,3 is off the board",
                    "ERROR TURN needs a point x,y", Move}},
        Transcript{"TurnOnAnOccupiedPoint",
                   {"START 15", "BEGIN", "TURN 7,7", "TURN 8,8"},
                   {"OK", "7,7", "ERROR point 7,7 is occupied", Move}},
        Transcript{"BlanksAndCaseAreFree",
                   {"  start   15 ", "\tbegin", "Turn  8 , 8", "", "   ", "aBoUt"},
                   {"OK", "7,7", Move, About}},
        Transcript{"BoardGivesAMove",
                   {"START 15", "BOARD", "7,7,1", "8,8,2", "7,8,1", "8,7,2", "DONE"},
                   {"OK", Move}},
        Transcript{"EmptyBoardBlock", {"START 15", "BOARD", "DONE"}, {"OK", Move}},
        Transcript{
            "BoardThenTurn", {"START 15", "BOARD", "7,7,2", "DONE", TurnFree}, {"OK", Move, Move}},
        Transcript{
            "BoardFaultsAnsweredAtDone",
            {"START 15", "BOARD",  "7,7,3", "DONE",      "BOARD", "7,7,1", "7,7,2",   "DONE",
             "BOARD",    "15,0,1", "DONE",  "BOARD",     "7,7",   "DONE",  "BOARD",   "7,7,0",
             "DONE",     "BOARD",  "1,1,1", TooLongLine, "2,2,3", "DONE",  "BOARD x", "DONE"},
            {"OK", "ERROR field 3 (continuous game) is not supported",
             "ERROR point 7,7 is given twice", OffBoard, "ERROR stone line is not x,y,field",
             "ERROR field must be 1 or 2", "ERROR line too long",
             "ERROR BOARD takes no arguments"}},
        Transcript{
            "RefusedBoardKeepsThePosition",
            {"START 15", "BEGIN", "BOARD", "3,3,1", "3,3,2", "DONE", "TURN 7,7", "TURN 3,3"},
            {"OK", "7,7", "ERROR point 3,3 is given twice", "ERROR point 7,7 is occupied", Move}},
        Transcript{"CommandInsideBoardEndsIt",
                   {"START 15", "BEGIN", "BOARD", "3,3,1", "ABOUT", "3,3,1", "DONE", "ABOUT"},
                   {"OK", "7,7", "ERROR BOARD ended without DONE", "ERROR stone line outside BOARD",
                    "ERROR DONE without BOARD", About}},
        Transcript{"StoneLineAndDoneOutsideBoard",
                   {"START 15", "7,7,1", "-1,2,1", "DONE"},
                   {"OK", "ERROR stone line outside BOARD", "ERROR stone line outside BOARD",
                    "ERROR DONE without BOARD"}},
        Transcript{"InfoNeverAnswers",
                   {"INFO timeout_turn 5000", "INFO timeout_match 180000", "INFO time_left 1000",
                    "INFO max_memory 83886080", "INFO game_type 1", "INFO rule 0",
                    "INFO folder brains/pelltar data", "INFO evaluate 3,4", "INFO thread_num 2",
                    "INFO", "info TIMEOUT_TURN x", "START 15"},
                   {"OK"}},
        Transcript{"UnsupportedRuleAnsweredAtTheNextCommand",
                   {"START 15", "INFO rule 8", "INFO timeout_turn 1000", "ABOUT", "ABOUT"},
                   {"OK", RuleFault, About}},
        Transcript{"UnsupportedRuleRefusesMoves",
                   {"START 15", "INFO rule 5", "BEGIN", "BEGIN", "TURN 3,3", "BOARD", "DONE",
                    "INFO rule 4", "BEGIN"},
                   {"OK", RuleFault, RuleFault, RuleFault, RuleFault, "7,7"}},
        Transcript{"StandardAndRenjuAccepted",
                   {"START 15", "INFO rule 1", "BEGIN", "RESTART", "INFO rule 4", "BEGIN",
                    "INFO rule 0", "RESTART", "BEGIN"},
                   {"OK", "7,7", "OK", "7,7", "OK", "7,7"}},
        Transcript{"UnsupportedRuleAnsweredAtBoardsDone",
                   {"START 15", "INFO rule 2", "BOARD", "7,7,1", "DONE", "ABOUT"},
                   {"OK", RuleFault, About}},
        Transcript{"RuleThatIsNotANumber", {"INFO rule x", "START 15"}, {RuleFault}},
        Transcript{"TakebackFreesThePoint",
                   {"START 15", "BEGIN", "TAKEBACK 7,7", "TAKEBACK 7,7", "BEGIN", "TAKEBACK 15,0",
                    "TAKEBACK 7", "TAKEBACK 7,7"},
                   {"OK", "7,7", "OK", "ERROR no stone at 7,7", "7,7", OffBoard,
                    "ERROR TAKEBACK needs a point x,y", "OK"}},
        Transcript{"TakebackOfTheOpponentsStone",
                   {"START 15", "TURN 0,0", "TAKEBACK 0,0", "TURN 0,0"},
                   {"OK", Move, "OK", Move}},
        Transcript{"RestartEmptiesTheBoard",
                   {"START 15", "BEGIN", "RESTART", "BEGIN", "RESTART now"},
                   {"OK", "7,7", "OK", "7,7", "ERROR RESTART takes no arguments"}},
        Transcript{
            "NothingBeforeStart",
            {"BEGIN", "TURN 7,7", "BOARD", "7,7,1", "DONE", "TAKEBACK 7,7", "RESTART", "ABOUT"},
            {NotStarted, NotStarted, NotStarted, NotStarted, NotStarted, About}},
        Transcript{"AboutTakesNoArguments", {"ABOUT me"}, {"ERROR ABOUT takes no arguments"}},
        Transcript{"UnknownCommands",
                   {"HELLO", "SWAP2BOARD", std::string("\x01\x7f", 2),
                    "AVERYLONGCOMMANDWORDTHATGOESONANDON x"},
                   {"UNKNOWN command HELLO", "UNKNOWN command SWAP2BOARD", "UNKNOWN command ??",
                    "UNKNOWN command AVERYLONGCOMMANDWORDTHAT..."}},
        Transcript{"TooLongLine", {TooLongLine, "START 15"}, {"ERROR line too long", "OK"}},
        Transcript{"EndStopsAtOnce", {"START 15", "END", "ABOUT"}, {"OK"}},
        Transcript{"EndInsideBoard", {"START 15", "BOARD", "7,7,1", "end", "DONE"}, {"OK"}}),
    [](const testing::TestParamInfo<Transcript>& info) { return info.param.name; });

// Which colour the engine takes, and that the stones go on the grid in the right colours.
struct ColourCase {
    const char* name;
    std::vector<std::string> input;
    // The colour the engine must have after the last input line, its own reply included.
    Colour colour;
    // One point where the opponent must have a stone. It catches colours put on the grid the wrong
    // way round, which equal counts alone, as in FirstTurn, would let through.
    BoardPoint opponentStone;
    // Both counts are taken after the engine's answer, so its reply is included: BoardEqualCounts
    // gives one own stone and expects two.
    int ownCount;
    int opponentCount;
};

void PrintTo(const ColourCase& c, std::ostream* os) {
    *os << c.name;
}

class ColourTest : public testing::TestWithParam<ColourCase> {};

// Replies are ignored, for only the final state is judged. A line refused by mistake still shows,
// as a missing colour or as wrong counts.
TEST_P(ColourTest, EngineTakesTheSideToMove) {
    const ColourCase& c = GetParam();
    CBrain brain;
    for (const std::string& line : c.input) brain.HandleLine(line);
    // Stops the case when the colour is unset or wrong, since the checks below are all expressed
    // in terms of it and would only add noise.
    ASSERT_EQ(brain.Side(), c.colour);
    const Grid& grid = brain.Grid();
    EXPECT_EQ(grid[CellIndex(c.opponentStone.x, c.opponentStone.y)], StoneOf(Other(c.colour)));
    EXPECT_EQ(std::count(grid.begin(), grid.end(), StoneOf(c.colour)), c.ownCount);
    EXPECT_EQ(std::count(grid.begin(), grid.end(), StoneOf(Other(c.colour))), c.opponentCount);
}

// BEGIN makes the engine black and a first TURN makes it white. After BOARD the counts decide:
// equal numbers mean black, and a lead of either side means white. BoardAfterBegin shows that a
// new block replaces both the colour and the stones: the engine turns from black to white, and its
// two stones are the one given and its reply, without the 7,7 of BEGIN.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColourTest,
    testing::Values(
        ColourCase{"Begin", {"START 15", "BEGIN", "TURN 0,0"}, Colour::Black, {0, 0}, 2, 1},
        ColourCase{"FirstTurn", {"START 15", "TURN 0,0"}, Colour::White, {0, 0}, 1, 1},
        ColourCase{"BoardEqualCounts",
                   {"START 15", "BOARD", "0,0,1", "1,1,2", "DONE"},
                   Colour::Black,
                   {1, 1},
                   2,
                   1},
        ColourCase{"BoardOpponentAhead",
                   {"START 15", "BOARD", "0,0,1", "1,1,2", "2,2,2", "DONE"},
                   Colour::White,
                   {1, 1},
                   2,
                   2},
        ColourCase{"BoardOwnAhead",
                   {"START 15", "BOARD", "0,0,1", "1,1,1", "2,2,2", "DONE"},
                   Colour::White,
                   {2, 2},
                   3,
                   1},
        ColourCase{"BoardAfterBegin",
                   {"START 15", "BEGIN", "BOARD", "0,0,1", "1,1,2", "2,2,2", "DONE"},
                   Colour::White,
                   {2, 2},
                   2,
                   2},
        ColourCase{"TurnAfterRestart",
                   {"START 15", "BEGIN", "RESTART", "TURN 0,0"},
                   Colour::White,
                   {0, 0},
                   1,
                   1},
        ColourCase{"RefusedBoardKeepsColour",
                   {"START 15", "BEGIN", "TURN 0,0", "BOARD", "0,0,1", "1,1,2", "2,2,3", "DONE"},
                   Colour::Black,
                   {0, 0},
                   2,
                   1}),
    [](const testing::TestParamInfo<ColourCase>& info) { return info.param.name; });

// Positions given by BOARD, as (x, y, field) with field 1 the engine's stone.
struct Position {
    const char* name;
    std::vector<std::array<int, 3>> stones;
};

// The set covers both colours: OwnFourNearTheEdge and ThreeInTheCorner have equal counts, so the
// engine is black, while in the others the opponent has more stones and the engine is white. A new
// position must leave at least one point empty.
const std::vector<Position> Positions = {
    {"OwnFourNearTheEdge",
     {{10, 2, 1},
      {11, 2, 1},
      {12, 2, 1},
      {13, 2, 1},
      {3, 10, 2},
      {4, 10, 2},
      {5, 10, 2},
      {6, 10, 2}}},
    {"OpponentFourToStop", {{1, 2, 2}, {2, 2, 2}, {3, 2, 2}, {4, 2, 2}, {9, 9, 1}, {9, 10, 1}}},
    {"ThreeInTheCorner", {{1, 0, 1}, {2, 0, 1}, {3, 0, 1}, {14, 14, 2}, {12, 12, 2}, {10, 9, 2}}},
    {"OpenMiddleGame",
     {{7, 7, 2}, {8, 8, 1}, {8, 6, 2}, {6, 8, 1}, {9, 5, 2}, {6, 6, 1}, {7, 5, 2}}},
    {"LoneCornerStone", {{0, 0, 2}}},
};

// START comes first so that the lines work on a brain just made. Nothing between it and DONE is
// answered, so the replies are exactly OK and the move.
std::vector<std::string> BoardLines(const Position& position) {
    std::vector<std::string> lines = {"START 15", "BOARD"};
    for (const auto& [x, y, field] : position.stones)
        lines.push_back(std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(field));
    lines.push_back("DONE");
    return lines;
}

// Every level, and one outside the known ones, plays the computer's own choice at that level.
TEST(BrainTest, BoardReplyIsTheComputersChoiceAtEveryLevel) {
    // Number 7 is no known level. The same cast value goes to the brain and to the opponent that
    // predicts its move, so both must treat it alike.
    for (int number : {0, 1, 2, 7}) {
        const AiLevel level = static_cast<AiLevel>(number);
        for (const Position& position : Positions) {
            SCOPED_TRACE(std::string(position.name) + " at level " + std::to_string(number));
            // Each pair of level and position needs its own brain. The prediction assumes the
            // first game and an untouched seed, and a brain that had already moved could have used
            // up some of its draws.
            CBrain brain(level, 0, BrainSeed);
            const std::vector<std::string> expected = {"OK", Move};
            EXPECT_EQ(Play(brain, BoardLines(position), expected, level), expected);
        }
    }
}

// Builds a board with every point taken except the last `free` ones in scan order, the two
// sides' stones alternating so that the engine (field 1) is to move as white.
std::vector<std::string> NearlyFullBoard(int free) {
    std::vector<std::string> lines = {"START 15", "BOARD"};
    // Even cells go to the opponent and odd ones to the engine. With 2 free, 223 cells give 112
    // against 111, so the opponent leads and the engine is white; an odd `free` would make the
    // counts equal and the engine black. Diagonal neighbours are 16 or 14 cells apart and so
    // belong to one side: the board already holds lines of five, and the brain is still expected
    // to answer.
    for (int cell = 0; cell < PointCount - free; ++cell)
        lines.push_back(std::to_string(cell / BoardSize) + "," + std::to_string(cell % BoardSize) +
                        "," + (cell % 2 == 0 ? "2" : "1"));
    lines.push_back("DONE");
    return lines;
}

TEST(BrainTest, FullBoardIsRefusedAndKeepsThePosition) {
    CBrain brain;
    const std::vector<std::string> full = NearlyFullBoard(0);
    // No move is expected, so {} is passed and the replies come back as text.
    EXPECT_EQ(Play(brain, full, {}, AiLevel::Normal),
              (std::vector<std::string>{"OK", "ERROR no empty point left to answer on"}));
    // The grid has to be as START left it, with none of the refused stones on it. Counting stops
    // at PointCount because the grid also serves larger boards, and only its first 225 cells
    // belong to this one.
    EXPECT_EQ(std::count(brain.Grid().begin(), brain.Grid().begin() + PointCount, Stone::Empty),
              PointCount);

    // Two free points: the engine takes one, and the opponent's stone on the other leaves none.
    std::vector<std::string> nearly = NearlyFullBoard(2);
    // The same brain goes on: the lines begin with START 15, which opens a new game after the
    // refusal.
    EXPECT_EQ(Play(brain, nearly, {"OK", Move}, AiLevel::Normal),
              (std::vector<std::string>{"OK", Move}));
    const Grid before = brain.Grid();
    // The engine took one of cells 223 and 224, so the first empty cell is the other one. Cell
    // 224, for example, becomes TURN 14,14.
    const auto last = std::find(before.begin(), before.end(), Stone::Empty) - before.begin();
    const std::string turn =
        "TURN " + std::to_string(last / BoardSize) + "," + std::to_string(last % BoardSize);
    // The TURN is legal in itself but leaves no answer, so it must be refused as a whole. Play
    // also checks that the opponent's stone did not stay on the grid.
    EXPECT_EQ(Play(brain, {turn}, {}, AiLevel::Normal),
              (std::vector<std::string>{"ERROR no empty point left to answer on"}));
}

// The rule of INFO reaches the opponent: on a position of a renju game between levels 1 and 0,
// level 1 as black plays (11, 3) under free-style, a point renju forbids black; and under
// standard black takes its real five, not the overline point before it in scan order.
TEST(BrainRules, TheOpponentPlaysTheRuleOfInfo) {
    // Moves in playing order, black first, so even indexes are black's. There are 34, hence 17 for
    // each side, and equal counts make the engine black once the block is read.
    const char* renjuGame[] = {
        "7,7",  "6,6", "6,7", "5,7",  "7,6", "7,5",   "4,8",   "8,4",  "9,3",  "8,5", "8,7", "9,5",
        "6,5",  "5,4", "9,7", "10,7", "9,8", "10,9",  "9,6",   "10,8", "10,6", "8,2", "8,3", "10,5",
        "11,5", "8,8", "7,4", "5,6",  "5,5", "10,10", "10,11", "9,10", "11,6", "8,6"};
    // The block is kept without START, because INFO rule has to go between the two in each run.
    std::vector<std::string> board{"BOARD"};
    for (std::size_t i = 0; i < std::size(renjuGame); ++i)
        board.push_back(std::string(renjuGame[i]) + (i % 2 == 0 ? ",1" : ",2"));
    board.push_back("DONE");
    for (const char* rule : {"0", "4"}) {
        CBrain brain;
        std::vector<std::string> input{"START 15", std::string("INFO rule ") + rule};
        input.insert(input.end(), board.begin(), board.end());
        // The move is not marked as MOVE: that check predicts on a position where no rule is set,
        // so it could not judge a reply under renju.
        const std::vector<std::string> replies = Play(brain, input, {}, AiLevel::Normal);
        // The reply at index 1 is read below, so the test has to stop here if the block was
        // refused or left unanswered.
        ASSERT_EQ(replies.size(), 2u) << rule;
        BoardPoint p{};
        ASSERT_TRUE(ParsePoint(replies[1], p)) << replies[1];
        // Both replies are judged by renju, whatever rule they were played under. This position is
        // for the question only and is not the one the engine searched.
        CPosition position;
        position.SetRule(GameRule::Renju);
        // The engine's own stone is left out, so that the point is empty again when Forbidden is
        // asked about it.
        for (int i = 0; i < PointCount; ++i)
            if (i != CellIndex(p.x, p.y))
                position.Put(i / BoardSize, i % BoardSize, brain.Grid()[i]);
        // Under rule 0 the chosen point must be one renju forbids, and under rule 4 it must not
        // be. Together they show that the rule changed the choice; either alone could hold by
        // chance.
        EXPECT_EQ(position.Forbidden(p.x, p.y, Colour::Black), rule[0] == '0') << replies[1];
    }
    // Black: an overline point at (3, 3), a real five at (10, 4) or (10, 9).
    const std::vector<std::string> standard{
        "START 15", "INFO rule 1", "BOARD",  "0,3,1",  "1,3,1",   "2,3,1", "4,3,1", "5,3,1",
        "10,5,1",   "10,6,1",      "10,7,1", "10,8,1", "10,4,2",  "3,9,2", "5,9,2", "7,9,2",
        "9,9,2",    "12,12,2",     "13,1,2", "1,13,2", "14,14,2", "DONE"};
    CBrain brain;
    EXPECT_EQ(Play(brain, standard, {}, AiLevel::Normal), (std::vector<std::string>{"OK", "10,9"}));
}

}  // namespace
