// SPDX-License-Identifier: MIT
// The INI rules on file contents: what a read finds and what a write leaves behind.
#include <gtest/gtest.h>

#include <optional>

#include "store/profile_text.h"

namespace {

// Feeds whole file contents to CProfileText and compares what Read finds, or the exact bytes Write
// leaves behind, with tables of cases. Read rows run through CReadCase and ProfileRead, write rows
// through CWriteCase and ProfileWrite; each run builds its own CProfileText, so no case sees
// another's edits. Single tests add the exact length limit, a round trip through both methods and
// the names Write must refuse. The contents stay in memory and no settings file is opened.
const std::optional<QString> Missing;

// This constructor stops at the first NUL byte, so contents with NULs inside must go through Raw
// instead.
QByteArray Bytes(const char* text) {
    return QByteArray(text);
}
// A literal that holds NUL bytes, every byte of it.
template <size_t N>
QByteArray Raw(const char (&text)[N]) {
    // N counts the NUL that ends every literal; N - 1 drops that one and keeps those inside.
    return QByteArray(text, N - 1);
}

struct CReadCase {
    const char* name;
    QByteArray file;
    const char* section;
    const char* key;
    // Missing means that no such key was found, while "" means that the key is there with nothing
    // after the equals sign.
    std::optional<QString> expected;
};

// GoogleTest finds this by argument type and prints the short name in place of the raw bytes of
// the case.
void PrintTo(const CReadCase& c, std::ostream* os) {
    *os << c.name;
}

class ProfileRead : public testing::TestWithParam<CReadCase> {};

TEST_P(ProfileRead, FindsTheValue) {
    const CReadCase& c = GetParam();
    EXPECT_EQ(CProfileText(c.file).Read(QString::fromUtf8(c.section), QString::fromUtf8(c.key)),
              c.expected);
}

const QByteArray Long300 = "[PLT]\nuser=" + QByteArray(300, 'a') + "\n";
// 253 ASCII bytes and then a three-byte character that would cross the 254-byte limit.
const QByteArray LongChinese = "[PLT]\nuser=" + QByteArray(253, 'b') + "中文\n";
// 3 << 20 is 3,145,728 bytes in one comment line; the key after it must still be found.
const QByteArray HugeLine = "[PLT]\n;" + QByteArray(3 << 20, 'x') + "\nwin=8\n";

// Duplicates are searched in file order, section by section, so a key absent from the first [PLT]
// is still found in a later one. The encoding is expected to be settled line by line: in one file
// the bytes D5 C5 are GBK while E4 B8 89 on the next line is UTF-8. LongChinese would need 253 + 3
// = 256 bytes, so the whole last character goes and 253 remain.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileRead,
    testing::Values(
        CReadCase{"plain", Bytes("[PLT]\nwin=3\n"), "PLT", "win", "3"},
        CReadCase{"case of names", Bytes("[plt]\nWiN=3\n"), "PLT", "win", "3"},
        CReadCase{"blanks dropped", Bytes(" [ PLT ] \n \t user \t=  Bob  Li \t\n"), "PLT", "user",
                  "Bob  Li"},
        CReadCase{"empty value is not the default", Bytes("[PLT]\nuser=\n"), "PLT", "user", ""},
        CReadCase{"missing key", Bytes("[PLT]\nwin=3\n"), "PLT", "fail", Missing},
        CReadCase{"key of another section", Bytes("[A]\nwin=3\n[PLT]\n"), "PLT", "win", Missing},
        CReadCase{"key before any section", Bytes("win=3\n[PLT]\n"), "PLT", "win", Missing},
        CReadCase{"first duplicate key wins", Bytes("[PLT]\nwin=3\nwin=4\n"), "PLT", "win", "3"},
        CReadCase{"first duplicate section wins", Bytes("[PLT]\nwin=3\n[PLT]\nwin=4\n"), "PLT",
                  "win", "3"},
        CReadCase{"later duplicate section still read", Bytes("[PLT]\nai=2\n[A]\n[PLT]\nwin=4\n"),
                  "PLT", "win", "4"},
        CReadCase{"equals sign inside the value", Bytes("[PLT]\nuser=a=b\n"), "PLT", "user", "a=b"},
        CReadCase{"line without equals sign", Bytes("[PLT]\nwin\nwin=5\n"), "PLT", "win", "5"},
        CReadCase{"key that only starts alike", Bytes("[PLT]\nwinner=9\nwin=5\n"), "PLT", "win",
                  "5"},
        CReadCase{"CR LF line ends", Bytes("[PLT]\r\nwin=3\r\nfail=4\r\n"), "PLT", "win", "3"},
        CReadCase{"CR line ends", Bytes("[PLT]\rwin=3\rfail=4"), "PLT", "fail", "4"},
        CReadCase{"no final newline", Bytes("[PLT]\nwin=3"), "PLT", "win", "3"},
        CReadCase{"byte-order mark", Bytes("\xEF\xBB\xBF[PLT]\nwin=3\n"), "PLT", "win", "3"},
        CReadCase{"NUL ends the value", Raw("[PLT]\nwin=3\0junk\n"), "PLT", "win", "3"},
        CReadCase{"NUL line before the key", Raw("[PLT]\n\0\0\0\nwin=3\n"), "PLT", "win", "3"},
        CReadCase{"UTF-8 name", Bytes("[PLT]\nuser=张三\n"), "PLT", "user", "张三"},
        CReadCase{"GBK name", Bytes("[PLT]\nuser=\xD5\xC5\xC8\xFD\n"), "PLT", "user", "张三"},
        CReadCase{"UTF-8 line in a GBK file", Bytes("[PLT]\nuser=\xD5\xC5\nwin=\xE4\xB8\x89\n"),
                  "PLT", "win", "三"},
        CReadCase{"garbage around the key", Bytes("\xFF\xFE\x01[\n[PLT]\n\xFF\xFF=\x80\nwin=3\n"),
                  "PLT", "win", "3"},
        CReadCase{"value over 254 bytes", Long300, "PLT", "user", QString(254, u'a')},
        CReadCase{"cut before a character", LongChinese, "PLT", "user", QString(253, u'b')},
        CReadCase{"line of megabytes", HugeLine, "PLT", "win", "8"},
        CReadCase{"empty file", QByteArray(), "PLT", "win", Missing}));

TEST(ProfileRead, ValueOfExactly254BytesIsWhole) {
    // The limit is inclusive and counts UTF-8 bytes, not characters: these 252 characters fill all
    // 254 bytes.
    const QString name = QString(251, u'c') + QStringLiteral("张");  // 251 + 3 bytes
    const QByteArray file = "[PLT]\nuser=" + name.toUtf8() + "\n";
    EXPECT_EQ(CProfileText(file).Read("PLT", "user"), name);
}

struct CWriteCase {
    const char* name;
    QByteArray before;
    const char* key;
    const char* value;
    // The whole file is compared, so a changed line end or a lost comment elsewhere fails the case
    // too.
    QByteArray after;
};

void PrintTo(const CWriteCase& c, std::ostream* os) {
    *os << c.name;
}

class ProfileWrite : public testing::TestWithParam<CWriteCase> {};

TEST_P(ProfileWrite, LeavesEveryOtherLine) {
    const CWriteCase& c = GetParam();
    CProfileText text(c.before);
    // A refused write leaves nothing worth comparing, so the test stops here.
    ASSERT_TRUE(text.Write("PLT", QString::fromUtf8(c.key), QString::fromUtf8(c.value)));
    EXPECT_EQ(text.Bytes(), c.after);
}

// A replaced line is written anew as key=value, so "  WIN = 3 " becomes "win=4", but it keeps its
// own line end. A new key goes below the section's last line that is not blank, hence after ";
// note" and before the empty line. Line breaks inside a value turn into blanks; otherwise
// "Bob\n[PLT]\rwin=999" would add a section and a key of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileWrite,
    testing::Values(
        CWriteCase{"replace in place", Bytes("; top\n[A]\nwin=7\n[PLT]\n  WIN = 3 \n; tail\n"),
                   "win", "4", Bytes("; top\n[A]\nwin=7\n[PLT]\nwin=4\n; tail\n")},
        CWriteCase{"new key after the section's last line",
                   Bytes("[PLT]\nwin=1\n; note\n\n[B]\ny=2\n"), "user", "Bob",
                   Bytes("[PLT]\nwin=1\n; note\nuser=Bob\n\n[B]\ny=2\n")},
        CWriteCase{"new key in an empty section", Bytes("[PLT]\n[B]\n"), "win", "1",
                   Bytes("[PLT]\nwin=1\n[B]\n")},
        CWriteCase{"new key when the last line is open", Bytes("[PLT]\nwin=1"), "fail", "2",
                   Bytes("[PLT]\nwin=1\nfail=2\n")},
        CWriteCase{"new section at the end", Bytes("[B]\ny=2"), "user", "Bob",
                   Bytes("[B]\ny=2\n[PLT]\nuser=Bob\n")},
        CWriteCase{"empty file", QByteArray(), "win", "0", Bytes("[PLT]\nwin=0\n")},
        CWriteCase{"first duplicate key only", Bytes("[PLT]\nwin=1\nwin=2\n"), "win", "5",
                   Bytes("[PLT]\nwin=5\nwin=2\n")},
        CWriteCase{"key of a later duplicate section", Bytes("[PLT]\nai=1\n[B]\n[PLT]\nwin=1\n"),
                   "win", "5", Bytes("[PLT]\nai=1\n[B]\n[PLT]\nwin=5\n")},
        CWriteCase{"CR LF kept", Bytes("[PLT]\r\nwin=1\r\n"), "fail", "2",
                   Bytes("[PLT]\r\nwin=1\r\nfail=2\r\n")},
        CWriteCase{"CR kept", Bytes("[PLT]\rwin=1\r"), "win", "2", Bytes("[PLT]\rwin=2\r")},
        CWriteCase{"byte-order mark kept", Bytes("\xEF\xBB\xBF[PLT]\nwin=1\n"), "win", "2",
                   Bytes("\xEF\xBB\xBF[PLT]\nwin=2\n")},
        CWriteCase{"empty value", Bytes("[PLT]\nuser=Bob\n"), "user", "", Bytes("[PLT]\nuser=\n")},
        CWriteCase{"line break in a value stays on its line", Bytes("[PLT]\nwin=1\n"), "user",
                   "Bob\n[PLT]\rwin=999", Bytes("[PLT]\nwin=1\nuser=Bob [PLT] win=999\n")},
        CWriteCase{"GBK file goes over to UTF-8",
                   Bytes("; \xD7\xA2\n[PLT]\nuser=\xD5\xC5\xC8\xFD\r\nwin=1\r\n"), "win", "2",
                   Bytes("; 注\n[PLT]\nuser=张三\r\nwin=2\r\n")},
        CWriteCase{"unreadable bytes of a GBK file replaced",
                   Bytes("\xFF\xFF\n[PLT]\nuser=\xD5\xC5\n"), "win", "1",
                   Bytes("\uFFFD\uFFFD\n[PLT]\nuser=张\nwin=1\n")},
        CWriteCase{"garbage lines kept", Bytes("\x01\x02garbage\n[PLT]\n=x\nwin=1\n"), "win", "2",
                   Bytes("\x01\x02garbage\n[PLT]\n=x\nwin=2\n")}));

TEST(ProfileWrite, WhatIsWrittenReadsBack) {
    // The padded value comes back without its outer blanks, because a read drops them, and the 300
    // letters come back as 254.
    const QString values[] = {"0", "-17", "张三", "", "  padded  ", QString(300, u'z')};
    for (const QString& value : values) {
        CProfileText text(QByteArray("[PLT]\nuser=x\n"));
        ASSERT_TRUE(text.Write("PLT", "user", value));
        // Parsing the bytes afresh shows what a later start would see, and the other letter case
        // shows that names still match. Cutting by characters equals cutting by bytes here, since
        // the only value over the limit is ASCII.
        EXPECT_EQ(CProfileText(text.Bytes()).Read("plt", "USER"),
                  value.trimmed().left(CProfileText::ValueLimit))
            << value.toStdString();
    }
}

TEST(ProfileWrite, NamesThatCannotStandInALineAreRefused) {
    // Each name would read back as something else: "a=b" as key a, "[x" as a section header, "P]T"
    // as a header closed early, a line break as two lines, and blanks alone as no name.
    const char* const names[][2] = {{"PLT", ""}, {"PLT", "a=b"}, {"PLT", "[x"},   {"PLT", "a\nb"},
                                    {"", "win"}, {"P]T", "win"}, {"P\rT", "win"}, {"PLT", "  \t "}};
    const QByteArray before("[PLT]\nwin=1\n");
    for (const auto& name : names) {
        CProfileText text(before);
        EXPECT_FALSE(text.Write(name[0], name[1], "2")) << name[0] << " / " << name[1];
        // A refusal must come before any edit, so the text is still byte for byte what it was.
        EXPECT_EQ(text.Bytes(), before);
    }
}

}  // namespace
