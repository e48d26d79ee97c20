// SPDX-License-Identifier: MIT
// The kept game's text: read back as written, and any damage gives no game at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record/resume_record.h"

namespace {

// Builds kept games, turns them into text with WriteResume and reads them back with ReadResume,
// checking that a game is either restored exactly or refused whole. ResumeGameValid sits on both
// sides: a game it refuses is written as empty text, and a file holding such a game gives a fault.
// The game built here, with the computer opening on the centre and a stone due from the player, is
// the valid base that most tests copy and then spoil in one place. The tests share no state, so
// they can run in any order.
ResumeGame ComputerFirstGame() {
    ResumeGame game;
    game.mode = 1;
    game.level = 2;
    game.elapsedSeconds = 3720;
    game.hintUsed = true;
    game.moves = {{7, 7, 0}, {8, 8, 0}, {6, 6, 0}};
    return game;
}

TEST(ResumeRecord, WritesARecordWithTheGamesLines) {
    // Points count from 0 in memory and from 1 in the file, so the centre {7, 7, 0} is written as
    // "8,8,0". The "-1" line closes the plain record, and the keys follow it in a fixed order.
    EXPECT_EQ(WriteResume(ComputerFirstGame()),
              "Piskvorky 15x15, 11:11, 0\r\n8,8,0\r\n9,9,0\r\n7,7,0\r\n-1\r\n"
              "pelltar-resume 1\r\nmode=1\r\nlevel=2\r\nseconds=3720\r\nhint=1\r\nmoves=3\r\n"
              "end\r\n");
    // Other tools open it as an ordinary record.
    const PsqReadResult record = ReadPsq(WriteResume(ComputerFirstGame()));
    ASSERT_TRUE(record.Ok());
    EXPECT_EQ(record.moves, ComputerFirstGame().moves);
}

TEST(ResumeRecord, ReadsBackWhatItWrites) {
    ResumeGame humanFirst;
    humanFirst.moves = {{7, 7, 0}, {8, 8, 0}};
    ResumeGame twoPlayers;
    twoPlayers.mode = 2;
    twoPlayers.level = 0;
    // The largest 32-bit signed value must survive the trip; one more, 2147483648, is refused as a
    // bad value further down.
    twoPlayers.elapsedSeconds = 2147483647;
    // Twenty stones fill row 3 from x = 0 to 14, then row 4 from x = 0 to 4. The colours alternate
    // along each row and only two rows are used, so nobody gets five and the game is still
    // running.
    for (int i = 0; i < 20; ++i) twoPlayers.moves.push_back({i % 15, i / 15 + 3, 0});
    for (const ResumeGame& game : {humanFirst, twoPlayers, ComputerFirstGame()}) {
        SCOPED_TRACE(game.mode);
        const ResumeReadResult result = ReadResume(WriteResume(game));
        ASSERT_TRUE(result.Ok()) << int(result.fault);
        EXPECT_EQ(result.game, game);
    }
}

// The rule is written for a game of another rule than free-style, between the keys and the end;
// a kept file of an earlier version, without it, is a free-style game.
TEST(ResumeRecord, TheRuleOfTheGameComesBack) {
    EXPECT_EQ(ReadResume(WriteResume(ComputerFirstGame())).game.rule, GameRule::Freestyle);
    for (GameRule rule : {GameRule::Standard, GameRule::Renju}) {
        ResumeGame game = ComputerFirstGame();
        game.rule = rule;
        const std::string text = WriteResume(game);
        // The search text spans the neighbouring lines, so it fixes the place of the rule line as
        // well as its value.
        EXPECT_NE(
            text.find("moves=3\r\nrule=" + std::to_string(static_cast<int>(rule)) + "\r\nend\r\n"),
            std::string::npos);
        const ResumeReadResult read = ReadResume(text);
        ASSERT_TRUE(read.Ok());
        EXPECT_EQ(read.game, game);
    }
    // Black's double three under renju is no position the game keeps; under free-style it is.
    ResumeGame forbidden;
    forbidden.mode = 2;
    // Black's last stone at (7, 7) completes two threes at once: x = 5 to 7 on row 7 and y = 5 to
    // 7 on column 7. White's stones leave gaps between them, so only the rule decides whether the
    // position is valid.
    forbidden.moves = {{5, 7, 0}, {0, 0, 0}, {6, 7, 0}, {0, 2, 0}, {7, 5, 0},
                       {0, 4, 0}, {7, 6, 0}, {0, 6, 0}, {7, 7, 0}};
    EXPECT_TRUE(ResumeGameValid(forbidden));
    forbidden.rule = GameRule::Renju;
    EXPECT_FALSE(ResumeGameValid(forbidden));
    EXPECT_EQ(WriteResume(forbidden), "");
    // An overline ends no game under standard, and may be kept.
    ResumeGame overline;
    overline.mode = 2;
    overline.rule = GameRule::Standard;
    // Both sides leave x = 3 for last. Black holds 0, 1, 2, 4, 5 and then joins them into six, so
    // no exact five exists at any earlier move.
    for (int x : {0, 1, 2, 4, 5, 3})
        overline.moves.push_back({x, 3, 0}), overline.moves.push_back({x, 9, 0});
    // Takes off white's last stone, so the game ends on the black stone that makes the six and
    // white's row still has its gap.
    overline.moves.pop_back();
    EXPECT_TRUE(ResumeGameValid(overline));
    overline.rule = GameRule::Freestyle;
    EXPECT_FALSE(ResumeGameValid(overline));
}

TEST(ResumeRecord, RefusesToWriteAGameItCouldNotReadBack) {
    // Every case starts from a fresh copy of the valid game, so a refusal comes from the change
    // made to it.
    const auto with = [](auto change) {
        ResumeGame game = ComputerFirstGame();
        change(game);
        return game;
    };
    const ResumeGame games[] = {
        with([](ResumeGame& g) { g.mode = 3; }),
        with([](ResumeGame& g) { g.mode = -1; }),
        with([](ResumeGame& g) { g.level = 4; }),
        with([](ResumeGame& g) { g.elapsedSeconds = -1; }),
        with([](ResumeGame& g) {
            // (8, 8) already holds the second stone.
            g.moves.push_back({8, 8, 0});
        }),
        with([](ResumeGame& g) {
            // Coordinates run from 0 to 14, so 15 is the first value off the board.
            g.moves.push_back({15, 8, 0});
        }),
        with([](ResumeGame& g) { g.moves.erase(g.moves.begin()); }),
        with([](ResumeGame& g) { g.moves.clear(); }),
    };
    for (const ResumeGame& game : games) {
        EXPECT_FALSE(ResumeGameValid(game));
        EXPECT_EQ(WriteResume(game), "");
    }
}

// Only what the game itself keeps when its window closes: a running game, with the player to
// move, or the master still to answer.
TEST(ResumeRecord, OnlyAPositionTheGameCouldHaveKeptIsValid) {
    // Black fills the top row from the left, white the second: black's fifth stone is the
    // ninth of the game.
    std::vector<PsqMove> fives;
    for (int i = 0; i < 5; ++i) {
        fives.push_back({i, 0, 0});
        if (i < 4) fives.push_back({i, 1, 0});
    }
    // Takes the first count stones of the sequence, at most nine, and appends any others. first(8)
    // gives four stones each with no five; first(9) adds black's winning stone.
    const auto first = [&](std::size_t count, std::vector<PsqMove> more = {}) {
        std::vector<PsqMove> moves(fives.begin(), fives.begin() + std::ptrdiff_t(count));
        moves.insert(moves.end(), more.begin(), more.end());
        return moves;
    };
    struct Case {
        const char* name;
        std::int32_t mode;
        std::int32_t level;
        std::vector<PsqMove> moves;
        bool valid;
    };
    // Below level 3 a game against the computer must stop on the player's turn: an even count when
    // the human began, an odd one when the computer did. At level 3 either count passes, as the
    // master may still be thinking. Two players may stop after either colour, but not before the
    // first stone.
    const Case cases[] = {
        {"human first, answered", 0, 1, first(2), true},
        {"human first, the player moved twice", 0, 1, first(3), false},
        {"human first, weak, unanswered", 0, 0, first(1), false},
        {"human first, the master thinking", 0, 3, first(3), true},
        {"human first, the master answered", 0, 3, first(4), true},
        {"computer first, its opening alone", 1, 2, {{7, 7, 0}}, true},
        {"computer first, answered", 1, 1, {{7, 7, 0}, {8, 8, 0}, {6, 6, 0}}, true},
        {"computer first, unanswered", 1, 2, {{7, 7, 0}, {8, 8, 0}}, false},
        {"computer first, the master thinking", 1, 3, {{7, 7, 0}, {8, 8, 0}}, true},
        {"computer first, opened off the centre", 1, 1, {{7, 8, 0}, {8, 8, 0}, {6, 6, 0}}, false},
        {"two players, black last", 2, 1, first(3), true},
        {"two players, white last", 2, 1, first(8), true},
        {"two players, nothing played", 2, 1, {}, false},
        {"human first, nothing played", 0, 1, {}, false},
        {"black has five", 2, 1, first(9), false},
        {"black has five, white moved after", 0, 1, first(9, {{10, 10, 0}}), false},
        {"the master thinking on a five", 0, 3, first(9), false},
        {"white has five",
         2,
         0,
         {{9, 9, 0},
          {0, 5, 0},
          {9, 11, 0},
          {1, 5, 0},
          {11, 9, 0},
          {2, 5, 0},
          {11, 11, 0},
          {3, 5, 0},
          {13, 13, 0},
          {4, 5, 0}},
         false},
        {"six in a row",
         2,
         1,
         {{0, 9, 0},
          {9, 0, 0},
          {1, 9, 0},
          {9, 1, 0},
          {2, 9, 0},
          {9, 2, 0},
          {4, 9, 0},
          {9, 3, 0},
          {5, 9, 0},
          {12, 12, 0},
          {3, 9, 0}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResumeGame game;
        game.mode = c.mode;
        game.level = c.level;
        game.moves = c.moves;
        EXPECT_EQ(ResumeGameValid(game), c.valid);
        // A file holding it is refused whole, however it was written.
        ResumeGame written = game;
        // Two-player mode accepts either side to move, so a position with the wrong turn can still
        // be written. Three stones with the human first are written as mode=2, then patched to
        // mode=0, and the reader itself must refuse them.
        written.mode = 2;
        std::string text = WriteResume(written);
        const std::string from = "mode=2";
        // A finished or empty game is refused for two players too, so there is no text to patch.
        if (text.empty()) continue;
        text.replace(text.find(from), from.size(), "mode=" + std::to_string(c.mode));
        EXPECT_EQ(ReadResume(text).Ok(), c.valid);
    }
}

TEST(ResumeRecord, AFileCutShortAnywhereIsNotUsable) {
    const std::string text = WriteResume(ComputerFirstGame());
    // Only the last line end may go: "end" must be whole.
    for (std::size_t size = 0; size + 2 < text.size(); ++size) {
        SCOPED_TRACE(size);
        const ResumeReadResult result = ReadResume(text.substr(0, size));
        EXPECT_FALSE(result.Ok());
        // A failed read hands back a default game, with nothing left over from the lines already
        // read.
        EXPECT_EQ(result.game, ResumeGame());
    }
    EXPECT_TRUE(ReadResume(text.substr(0, text.size() - 2)).Ok());
}

TEST(ResumeRecord, DamagedFilesGiveTheirFault) {
    const std::string text = WriteResume(ComputerFirstGame());
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string damaged = text;
        // Only the first match is changed, and the searched text must occur, since replace throws
        // when find returns npos.
        damaged.replace(damaged.find(from), from.size(), to);
        return damaged;
    };
    struct Case {
        const char* name;
        std::string text;
        EResumeFault fault;
    };
    // The fault tells how far reading got: NotRecord when the moves do not read as a record,
    // NotResume when the part after them is absent, of another version or followed by more,
    // BadValue when a key or the game it describes is wrong. A lost move is a BadValue because two
    // points remain against moves=3.
    const Case cases[] = {
        {"garbage",
         "\x7F"
         "ELF\x02\x01\x01",
         EResumeFault::NotRecord},
        {"a point twice", replaced("7,7,0", "8,8,0"), EResumeFault::NotRecord},
        {"a plain record", "Piskvorky 15x15, 11:11, 0\r\n8,8,0\r\nA\r\nB\r\n-1\r\n",
         EResumeFault::NotResume},
        {"a later version", replaced("pelltar-resume 1", "pelltar-resume 2"),
         EResumeFault::NotResume},
        {"a line after the end", text + "more\r\n", EResumeFault::NotResume},
        {"keys out of order", replaced("mode=1\r\nlevel=2", "level=2\r\nmode=1"),
         EResumeFault::BadValue},
        {"mode three", replaced("mode=1", "mode=3"), EResumeFault::BadValue},
        {"level nine", replaced("level=2", "level=9"), EResumeFault::BadValue},
        {"negative seconds", replaced("seconds=3720", "seconds=-1"), EResumeFault::BadValue},
        {"seconds past the int range", replaced("seconds=3720", "seconds=2147483648"),
         EResumeFault::BadValue},
        {"hint two", replaced("hint=1", "hint=2"), EResumeFault::BadValue},
        {"an empty value", replaced("hint=1", "hint="), EResumeFault::BadValue},
        {"a lost move", replaced("9,9,0\r\n", ""), EResumeFault::BadValue},
        {"computer first not on the centre", replaced("8,8,0\r\n9,9,0", "9,9,0\r\n8,8,0"),
         EResumeFault::BadValue},
        {"huge", text + std::string(RecordSizeLimit, '\n'), EResumeFault::Unreadable},
        {"a rule that is none", replaced("end\r\n", "rule=2\r\nend\r\n"), EResumeFault::BadValue},
        {"free-style, which is never written", replaced("end\r\n", "rule=0\r\nend\r\n"),
         EResumeFault::BadValue},
        {"another line in the rule's place", replaced("end\r\n", "rules=4\r\nend\r\n"),
         EResumeFault::BadValue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ResumeReadResult result = ReadResume(c.text);
        EXPECT_EQ(result.fault, c.fault);
        EXPECT_EQ(result.game, ResumeGame());
    }
}

}  // namespace
