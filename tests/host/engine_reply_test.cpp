// SPDX-License-Identifier: MIT
// How a hosted engine's lines are read: moves, keywords, ABOUT's name, and what is no move.
#include "host/engine_reply.h"

#include <gtest/gtest.h>

namespace {

// These tests pin down three text functions that turn an engine's raw bytes into something the
// game can use. ReadEngineReply sorts one line into a kind, with the remaining text and, for a
// move, a point. Keywords match in either case but must stand as whole words, and a move must be
// exactly two plain decimal numbers. PrintableText and AboutName are checked on their own, with
// damaged input as well as good.
TEST(EngineReply, ReadsEachKindOfLine) {
    const struct {
        const char* line;
        EReplyKind kind;
        int x;
        int y;
        const char* text;
    } cases[] = {
        {"7,7", EReplyKind::Move, 7, 7, "7,7"},
        {" 14 , 0 ", EReplyKind::Move, 14, 0, "14 , 0"},
        {"99,3", EReplyKind::Move, 99, 3, "99,3"},  // a move off the board is still a move
        {"ok", EReplyKind::Ok, -1, -1, "ok"},
        {"MESSAGE thinking hard", EReplyKind::Message, -1, -1, "thinking hard"},
        {"message", EReplyKind::Message, -1, -1, ""},
        {"DEBUG depth 9", EReplyKind::Debug, -1, -1, "depth 9"},
        {"ERROR bad size", EReplyKind::Error, -1, -1, "bad size"},
        {"UNKNOWN FOO", EReplyKind::Unknown, -1, -1, "FOO"},
        {"MESSAGEX", EReplyKind::Other, -1, -1, "MESSAGEX"},
        {"7,7,1", EReplyKind::Other, -1, -1, "7,7,1"},
        {"-1,5", EReplyKind::Other, -1, -1, "-1,5"},
        {"7;7", EReplyKind::Other, -1, -1, "7;7"},
        {"7,", EReplyKind::Other, -1, -1, "7,"},
        {"12345,1", EReplyKind::Other, -1, -1, "12345,1"},
        {"0x7,7", EReplyKind::Other, -1, -1, "0x7,7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const CEngineReply reply = ReadEngineReply(c.line);
        EXPECT_EQ(reply.kind, c.kind);
        EXPECT_EQ(reply.text, QString::fromUtf8(c.text));
        // The point is compared for moves alone, so the -1 pairs in the other rows are not
        // asserted.
        if (c.kind == EReplyKind::Move) {
            EXPECT_EQ(reply.point.x, c.x);
            EXPECT_EQ(reply.point.y, c.y);
        }
    }
}

TEST(EngineReply, ShowsUntrustedBytesPrintableAndShort) {
    // Each control byte becomes one U+FFFD, while the printable rest of the escape sequence,
    // "[31m", stays.
    EXPECT_EQ(PrintableText("a\x01\x1b[31mb"), QStringLiteral("a\uFFFD\uFFFD[31mb"));
    EXPECT_EQ(PrintableText("\xff\xfe ok"), QStringLiteral("\uFFFD\uFFFD ok"));
    // The mark comes on top of the limit: 500 bytes cut at 10 give 10 letters and an ellipsis, 11
    // characters.
    const QString cut = PrintableText(QByteArray(500, 'x'), 10);
    EXPECT_EQ(cut, QString(10, u'x') + QChar(0x2026));
    EXPECT_EQ(PrintableText("名字"), QStringLiteral("名字"));
}

TEST(EngineReply, FindsTheNameOfAbout) {
    EXPECT_EQ(AboutName(R"(name="pelltar", version="1.20", author="x")"),
              QStringLiteral("pelltar"));
    // The text name=" also occurs inside nickname=", so a plain search would wrongly return "n".
    EXPECT_EQ(AboutName(R"(nickname="n", name="real")"), QStringLiteral("real"));
    EXPECT_EQ(AboutName(R"(version="1")"), QString());
    EXPECT_EQ(AboutName(R"(name="unterminated)"), QString());
    EXPECT_EQ(AboutName(R"(NAME="Upper")"), QStringLiteral("Upper"));
}

}  // namespace
