// SPDX-License-Identifier: MIT
// The network game's lines: what is read and what is refused, the writer's lines read back, and
// the line reader's bounds.
#include "net/net_wire.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Exercises the text protocol in both directions and the splitting of a byte stream into lines.
// ReadNetLine parses one line, given without its newline, into a CNetMessage, and WriteNetLine
// turns the message back into text with the newline added. The reader refuses a faulty line
// outright, whereas SetName and SetChat clean and shorten what they are given. CNetLineReader
// keeps state between Feed calls, so the order of the calls in its test matters.
TEST(NetWire, EveryMessageIsReadAndWrittenBackAsItsLine) {
    const char* lines[] = {"HELLO 1 0042 玩家 one",
                           "WELCOME 1 Host",
                           "GAME 1 B -",
                           "GAME 1000000 W hhhiaaoo",
                           "MOVE 1 0 0",
                           "MOVE 225 14 14",
                           "ASK UNDO 12",
                           "ASK NEW",
                           "YES",
                           "NO",
                           "RESIGN",
                           "PING",
                           "BYE quit",
                           "BYE busy",
                           "BYE code",
                           "BYE version",
                           "BYE fault",
                           "BYE silent",
                           "CHAT 你好, one more game?",
                           "CHAT  blanks  kept "};
    for (const char* line : lines) {
        CNetMessage message;
        ASSERT_TRUE(ReadNetLine(line, message)) << line;
        // The comparison is exact to the byte, so the zeros in 0042 and the doubled and trailing
        // blanks of the last chat line must survive the round trip.
        EXPECT_EQ(WriteNetLine(message), std::string(line) + "\n");
    }
    CNetMessage move;
    ASSERT_TRUE(ReadNetLine("MOVE 17 3 11", move));
    EXPECT_EQ(move.kind, ENetKind::Move);
    EXPECT_EQ(move.number, 17);
    // The fields are the move's number and then the two coordinates, counted from 0 as in
    // BoardPoint.
    EXPECT_EQ(move.point, (BoardPoint{3, 11}));
    CNetMessage game;
    ASSERT_TRUE(ReadNetLine("GAME 2 W hhhi", game));
    EXPECT_EQ(game.joinerColour, Colour::White);
    ASSERT_EQ(game.moveCount, 2);
    // A game's moves are packed two letters to a point with a as 0: hh is (7, 7) and hi is (7, 8),
    // so four letters make two moves.
    EXPECT_EQ(game.moves[1], (BoardPoint{7, 8}));
}

// Move numbers run from 1 to 225 and coordinates from 0 to 14, without leading zeros and with one
// blank between fields. In the GAME lines hhh ends in half a point, hhhh names one point twice,
// and the p of hp stands for 15, one past the edge. The byte cases are malformed UTF-8: a lone ff,
// the overlong pair c0 af, and a three-byte character cut after two bytes.
TEST(NetWire, LinesOutOfTheProtocolOrItsRangesAreRefused) {
    // The entries are std::string because the last one holds a zero byte: as a plain C string it
    // would end at PING, which is a good line.
    const std::string refused[] = {"",
                                   " ",
                                   "move 1 7 7",
                                   "MOVE",
                                   "MOVE 1 7",
                                   "MOVE 1 7 7 7",
                                   "MOVE 0 7 7",
                                   "MOVE 226 7 7",
                                   "MOVE 1 15 7",
                                   "MOVE 1 7 -1",
                                   "MOVE 1 07 7",
                                   "MOVE 1  7 7",
                                   "MOVE 1 7 7 ",
                                   "MOVE 99999999999 7 7",
                                   "HELLO 1 42 x",
                                   "HELLO 1 00420 x",
                                   "HELLO 1 0042",
                                   "HELLO 1 0042 ",
                                   "HELLO 0 0042 x",
                                   "HELLO 1 0042 a\tb",
                                   "HELLO 1 0042 \xff",
                                   "HELLO 1 0042 \xc0\xaf",
                                   "HELLO 1 0042 " + std::string(NetWire::MaxName + 1, 'n'),
                                   "WELCOME 1",
                                   "GAME 0 B -",
                                   "GAME 1 X -",
                                   "GAME 1 B",
                                   "GAME 1 B hhh",
                                   "GAME 1 B hhhh",
                                   "GAME 1 B hp",
                                   "GAME 1 B -a",
                                   "ASK",
                                   "ASK UNDO",
                                   "ASK UNDO 0",
                                   "ASK REDO",
                                   "YES please",
                                   "BYE",
                                   "BYE later",
                                   "PING PING",
                                   "CHAT",
                                   "CHAT ",
                                   "CHAT a\tb",
                                   "CHAT \x1b[2J",
                                   "CHAT \xe2\x80",
                                   "CHAT " + std::string(NetWire::MaxChat + 1, 'c'),
                                   "RESIGN now",
                                   "GET / HTTP/1.0",
                                   std::string("PING\0", 5)};
    for (const std::string& line : refused) {
        CNetMessage message;
        EXPECT_FALSE(ReadNetLine(line, message)) << line;
    }
}

TEST(NetWire, NamesAreCutAtACharacterAndLeaveOutControls) {
    CNetMessage message;
    // The literal is split because a hex escape takes every hex digit that follows, so the c would
    // otherwise become part of the \x01 escape.
    EXPECT_TRUE(
        message.SetName("a\tb\x01"
                        "c"));
    EXPECT_EQ(message.Name(), "abc");
    // 17 three-byte characters: 16 fit in 48 bytes.
    std::string name;
    for (int i = 0; i < 17; ++i) name += "玩";
    EXPECT_TRUE(message.SetName(name));
    EXPECT_EQ(message.nameLength, 48);
    // Nothing is left once the controls are gone, and the false result says so; a HELLO line with
    // an empty name is refused as well.
    EXPECT_FALSE(message.SetName("\n\r"));
}

TEST(NetWire, ChatIsCutAtACharacterAndLeavesOutControls) {
    CNetMessage message;
    EXPECT_TRUE(message.SetChat("\x1b[31mred\r\n"));
    // Only the escape byte and the line end are dropped. The rest of the colour sequence is
    // printable and stays as ordinary text.
    EXPECT_EQ(message.Chat(), "[31mred");
    // 41 three-byte characters: 40 fit in 120 bytes.
    std::string text;
    for (int i = 0; i < 41; ++i) text += "棋";
    EXPECT_TRUE(message.SetChat(text));
    EXPECT_EQ(message.chatLength, 120);
    EXPECT_FALSE(message.SetChat("\x07"));
}

TEST(NetWire, ReaderCutsLinesAndStopsAtTheLimit) {
    CNetLineReader reader;
    std::string_view bytes = "PI";
    std::size_t used = 0;
    std::string_view line;
    EXPECT_EQ(reader.Feed(bytes, used, line), CNetLineReader::EFeed::More);
    // Both bytes count as used although no line is ready: the reader holds them itself, and the
    // caller must not feed them again.
    EXPECT_EQ(used, 2U);
    bytes = "NG\r\nYES\n";
    ASSERT_EQ(reader.Feed(bytes, used, line), CNetLineReader::EFeed::Line);
    // The line is joined from the two feeds, and the CR before the LF is not part of it.
    EXPECT_EQ(line, "PING");
    // Feed stops after one line, so the caller drops the used bytes and calls again to reach YES.
    bytes.remove_prefix(used);
    ASSERT_EQ(reader.Feed(bytes, used, line), CNetLineReader::EFeed::Line);
    EXPECT_EQ(line, "YES");

    CNetLineReader bounded;
    // MaxLine includes the newline, so the longest text a line can carry is one byte less.
    const std::string longest(NetWire::MaxLine - 1, 'x');
    ASSERT_EQ(bounded.Feed(longest + "\n", used, line), CNetLineReader::EFeed::Line);
    EXPECT_EQ(line.size(), NetWire::MaxLine - 1);
    const std::string over(NetWire::MaxLine, 'x');
    // With MaxLine bytes and still no newline the line cannot fit any more, so it is refused
    // without waiting for its end.
    EXPECT_EQ(bounded.Feed(over, used, line), CNetLineReader::EFeed::TooLong);
    // The refusal lasts: a newline afterwards does not start the reader on a fresh line.
    EXPECT_EQ(bounded.Feed("\n", used, line), CNetLineReader::EFeed::TooLong);
}

}  // namespace
