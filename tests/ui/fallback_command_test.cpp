// SPDX-License-Identifier: MIT
// The browser command line of the fallback: where the target goes and what is refused.
#include <gtest/gtest.h>

#include "ui/fallback_command.h"

namespace {

// Checks how BuildFallbackCommand splits a browser's command line into a program and arguments and
// puts the target in as one argument. The target holds blanks, both kinds of quotes, a semicolon
// and a tilde, so splitting or unquoting it would change the result.
const QString kTarget = "/srv/my games/\"pelltar\" 'x'; rm -rf ~/help.txt";

TEST(FallbackCommand, TargetIsOneArgumentWhereThePlaceholderStood) {
    struct Case {
        QString command;
        QString program;
        QStringList arguments;
    };
    // The line is cut at the first quoted "%1", or at a bare %1 if there is none, and what follows
    // is dropped, like -tail. So -url=%1 gives two arguments, and -a%1 before a quoted placeholder
    // stays literal.
    const Case cases[] = {
        {"browse %1", "browse", {kTarget}},
        {"browse \"%1\"", "browse", {kTarget}},
        {"\"/opt/My Browser/browse\" -new \"%1\" -tail",
         "/opt/My Browser/browse",
         {"-new", kTarget}},
        {"browse -url=%1 -tail", "browse", {"-url=", kTarget}},
        {"browse --private", "browse", {"--private", kTarget}},
        {"browse \"%1\" %1", "browse", {kTarget}},
        {"browse -a%1 \"%1\"", "browse", {"-a%1", kTarget}},
        {"  browse   -a  %1", "browse", {"-a", kTarget}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command.toStdString());
        const auto built = BuildFallbackCommand(c.command, kTarget);
        ASSERT_TRUE(built.has_value());
        EXPECT_EQ(built->program, c.program);
        EXPECT_EQ(built->arguments, c.arguments);
    }
}

TEST(FallbackCommand, RefusesAnEmptyProgramAndALineTooLong) {
    EXPECT_FALSE(BuildFallbackCommand("", kTarget));
    EXPECT_FALSE(BuildFallbackCommand("   ", kTarget));
    // Nothing stands before the placeholder, so no program is left.
    EXPECT_FALSE(BuildFallbackCommand("\"%1\" -x", kTarget));
    // The line is "b ", one more blank and the target; Chinese characters take three bytes.
    const QString command = "b %1";
    const QString fits = QString("中").repeated(172);
    ASSERT_EQ(3 + fits.toUtf8().size(), kFallbackCommandMaxBytes);
    EXPECT_TRUE(BuildFallbackCommand(command, fits));
    EXPECT_FALSE(BuildFallbackCommand(command, fits + "x"));
    // Without a placeholder the line is only "b", a blank and the target: 2 + 517 = 519 bytes,
    // which just fits.
    EXPECT_TRUE(BuildFallbackCommand("b", fits + "x"));
}

}  // namespace
