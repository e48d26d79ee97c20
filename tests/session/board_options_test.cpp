// SPDX-License-Identifier: MIT
// The board's options in a real INFO.INI: defaults for missing or strange values, and writes that
// leave every other line as it was.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "session/board_options.h"
#include "store/info_file.h"

namespace {

struct COptionsCase {
    const char* lines;  // the [PLT] section's option lines
    EShowOption lastMove;
    EShowOption numbers;
    EBoardPicture board;
};

void PrintTo(const COptionsCase& c, std::ostream* os) {
    *os << '"' << c.lines << '"';
}

class BoardOptionsRead : public testing::TestWithParam<COptionsCase> {};

TEST_P(BoardOptionsRead, GivesTheStoredValueOrTheDefault) {
    const COptionsCase c = GetParam();
    QTemporaryDir dir;
    QFile file(dir.filePath("INFO.INI"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("[PLT]\nuser=Li\n") + c.lines);
    file.close();
    CInfoFile info(dir.path() + "/");
    const CBoardOptions options = ReadBoardOptions(info);
    EXPECT_EQ(options.lastMove, c.lastMove);
    EXPECT_EQ(options.numbers, c.numbers);
    EXPECT_EQ(options.board, c.board);
}

constexpr EShowOption On = EShowOption::Shown;
constexpr EShowOption Off = EShowOption::Hidden;

INSTANTIATE_TEST_SUITE_P(
    Values, BoardOptionsRead,
    testing::Values(
        // Missing keys: the marker on, the numbers off, the wooden board; not "1" for each.
        COptionsCase{"", On, Off, EBoardPicture::Wood},
        COptionsCase{"lastmove=0\nnumbers=1\nboard=3\n", Off, On, EBoardPicture::Green},
        COptionsCase{"lastmove = 1 \nnumbers=0\nboard=1\n", On, Off, EBoardPicture::Blue},
        // Values outside their enums, and text, read as the defaults.
        COptionsCase{"lastmove=2\nnumbers=-1\nboard=4\n", On, Off, EBoardPicture::Wood},
        COptionsCase{"lastmove=no\nnumbers=yes\nboard=0\n", On, Off, EBoardPicture::Wood},
        COptionsCase{"lastmove=\nnumbers=1x\nboard=\n", On, Off, EBoardPicture::Wood}));

TEST(BoardOptionsWrite, EachWritesItsKeyAndEveryOtherLineSurvives) {
    QTemporaryDir dir;
    const QByteArray before =
        "; kept by hand\r\n[PLT]\r\nuser=李\r\nwin=3\r\nnumbers=0\r\n\r\n[Other]\r\nlastmove=7\r\n";
    QFile file(dir.filePath("INFO.INI"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(before);
    file.close();
    CInfoFile info(dir.path() + "/");

    WriteNumbersOption(info, EShowOption::Shown);
    WriteLastMoveOption(info, EShowOption::Hidden);
    WriteBoardOption(info, EBoardPicture::Green);

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
              QByteArray("; kept by hand\r\n[PLT]\r\nuser=李\r\nwin=3\r\nnumbers=1\r\n"
                         "lastmove=0\r\nboard=3\r\n\r\n[Other]\r\nlastmove=7\r\n"));
    const CBoardOptions options = ReadBoardOptions(info);
    EXPECT_EQ(options.lastMove, EShowOption::Hidden);
    EXPECT_EQ(options.numbers, EShowOption::Shown);
    EXPECT_EQ(options.board, EBoardPicture::Green);
}

}  // namespace
