// SPDX-License-Identifier: MIT
// The number rule, the executable's folder and the starting INFO.INI that the build places.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFileInfo>
#include <climits>

#include "store/app_directory.h"
#include "store/info_file.h"
#include "store/info_value.h"

namespace {

TEST(InfoToInt, FollowsTheNumberRule) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"12", 12},
        {"0", 0},
        {"-7", -7},
        {"+5", 5},
        {"  \t 42 ", 42},
        {"0012", 12},
        {"3x", 3},
        {"x", 0},
        {"", 0},
        {"- 5", 0},
        {"--5", 0},
        {"1 2", 1},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"99999999999999999999", INT_MAX},
        {"-99999999999999999999", INT_MIN},
        {"١٢", 0},  // digits of other scripts are no digits here
        {"１２", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InfoToInt(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(AppDirectory, IsTheExecutablesFolderWithATrailingSlash) {
    char buffer[4096] = {};
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    ASSERT_GT(n, 0);
    const QString expected = QFileInfo(QString::fromLocal8Bit(buffer, n)).absolutePath() + u'/';
    EXPECT_EQ(AppDirectory(), expected);
}

// A missing record reads as 1 and only a strictly smaller number replaces a record, so the
// starting file must hold records that any first win beats: a game clock reads at most 3599
// seconds and a game has at most 225 steps.
TEST(StartingInfoFile, LetsTheFirstWinSetBothRecords) {
    CInfoFile start(QStringLiteral(PELLTAR_RES_DIR));
    ASSERT_TRUE(QFileInfo::exists(start.FilePath()));
    EXPECT_GT(InfoToInt(start.ReadInfoValue("PLT", "recordtime")), 3599);
    EXPECT_GT(InfoToInt(start.ReadInfoValue("PLT", "recordstep")), 225);
    EXPECT_EQ(start.ReadInfoValue("PLT", "win"), "0");
    EXPECT_EQ(start.ReadInfoValue("PLT", "fail"), "0");
    EXPECT_EQ(start.ReadInfoValue("PLT", "model"), "0");  // human first
    EXPECT_EQ(start.ReadInfoValue("PLT", "ai"), "1");     // normal
    EXPECT_EQ(start.ReadInfoValue("PLT", "esc"), "1");    // boss key on
    EXPECT_FALSE(start.ReadInfoValue("PLT", "user").isEmpty());
}

}  // namespace
