// SPDX-License-Identifier: MIT
// The pbrain-pelltar process: line ends on a pipe, leaving, huge lines and its command line.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "engine/brain.h"
#include "tests/engine/engine_process.h"

namespace {

// Starts the engine as a real process, writes raw bytes to its input and checks its reply lines,
// its exit status and, once, its peak memory. ReadAll runs to the end of output, so each test
// first closes the input or sends END to make the process leave; Wait then gives the status. About
// is the full reply to ABOUT, with the version taken from the build's macro so that a new version
// needs no edit here.
const std::string About = "name=\"pelltar\", version=\"" PELLTAR_VERSION
                          "\", author=\"The Pelltar developers\", country=\"CN\"";

// Every reply line up to the end of output.
std::vector<std::string> ReadAll(CEngineProcess& engine) {
    std::vector<std::string> lines;
    while (auto line = engine.ReadLine()) lines.push_back(*line);
    return lines;
}

TEST(EngineProcessTest, EveryLineEndWorksOnAPipe) {
    CEngineProcess engine;
    // One write carries all three line ends: a lone CR after START, CR LF after BEGIN and a lone
    // LF after ABOUT. The final CR LF makes an empty line, which must bring no reply.
    ASSERT_TRUE(engine.Send("START 15\rBEGIN\r\nABOUT\n\r\n"));
    EXPECT_EQ(engine.ReadLine(), "OK");
    EXPECT_EQ(engine.ReadLine(), "7,7");
    EXPECT_EQ(engine.ReadLine(), About);
    engine.CloseInput();
    EXPECT_EQ(ReadAll(engine), std::vector<std::string>{});
    EXPECT_EQ(engine.Wait(), 0);
}

TEST(EngineProcessTest, EndOfInputEndsWithStatusZero) {
    CEngineProcess engine;
    // The last line has no line end: the end of input still ends it.
    ASSERT_TRUE(engine.Send("START 15\nABOUT"));
    EXPECT_EQ(engine.ReadLine(), "OK");
    engine.CloseInput();
    EXPECT_EQ(ReadAll(engine), std::vector<std::string>{About});
    EXPECT_EQ(engine.Wait(), 0);
}

TEST(EngineProcessTest, EndLeavesAtOnceWithInputStillOpen) {
    CEngineProcess engine;
    // The input is not closed here, so END alone must end the process, and the ABOUT behind it
    // must go unanswered.
    ASSERT_TRUE(engine.Send("START 15\nEND\nABOUT\n"));
    EXPECT_EQ(ReadAll(engine), std::vector<std::string>{"OK"});
    EXPECT_EQ(engine.Wait(), 0);
}

TEST(EngineProcessTest, HugeLineIsRefusedInBoundedMemory) {
    constexpr std::size_t megabytes = 256;
    CEngineProcess engine;
    ASSERT_TRUE(engine.SendLine("START 15"));
    EXPECT_EQ(engine.ReadLine(), "OK");
    // One chunk of 1 MiB is sent 256 times, so the test itself never holds the whole line.
    const std::string chunk(1 << 20, 'A');
    ASSERT_TRUE(engine.Send("TURN 1,"));
    for (std::size_t i = 0; i < megabytes; ++i) ASSERT_TRUE(engine.Send(chunk));
    ASSERT_TRUE(engine.Send("\nABOUT\n"));
    // The whole line brings a single error, and the next line is read as a command again.
    EXPECT_EQ(engine.ReadLine(), "ERROR line too long");
    EXPECT_EQ(engine.ReadLine(), About);
    engine.CloseInput();
    EXPECT_EQ(engine.Wait(), 0);
    // Far below the line's size, whatever the build's own overhead.
    std::cout << "peak memory after a " << megabytes << " MiB line: " << engine.PeakKiB()
              << " KiB\n";
    // The limit is 64 MiB in KiB, a quarter of the line, so an engine that stored the line whole
    // would fail.
    EXPECT_LT(engine.PeakKiB(), 64 * 1024);
}

struct CommandLineCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    // Kept apart from status because --help leaves with 0 yet plays no game.
    bool answers;
};

// GoogleTest finds this by its name and prints the case's name in place of its raw bytes.
void PrintTo(const CommandLineCase& c, std::ostream* os) {
    *os << c.name;
}

class CommandLineTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, AcceptsOnlyTheKnownLevels) {
    const CommandLineCase& c = GetParam();
    CEngineProcess engine(c.args);
    // The result is not checked: a process that refuses its command line may be gone before the
    // write.
    engine.Send("START 15\nBEGIN\n");
    engine.CloseInput();
    const std::vector<std::string> replies = ReadAll(engine);
    EXPECT_EQ(engine.Wait(), c.status);
    if (c.answers)
        EXPECT_EQ(replies, (std::vector<std::string>{"OK", "7,7"}));
    else
        EXPECT_TRUE(replies.empty() || replies.front().starts_with("usage:"));
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    testing::Values(CommandLineCase{"Default", {}, 0, true},
                    CommandLineCase{"Weak", {"--level", "0"}, 0, true},
                    CommandLineCase{"SmartJoined", {"--level=2"}, 0, true},
                    CommandLineCase{"Master", {"--level", "3"}, 0, true},
                    CommandLineCase{"MasterOnANodeBudgetAndASeed",
                                    {"--level", "3", "--nodes", "5000", "--seed", "7"},
                                    0,
                                    true},
                    CommandLineCase{"NodesNotANumber", {"--nodes", "many"}, 2, false},
                    CommandLineCase{"SeedMissing", {"--seed"}, 2, false},
                    CommandLineCase{"LevelOutOfRange", {"--level", "4"}, 2, false},
                    CommandLineCase{"LevelNotANumber", {"--level", "x"}, 2, false},
                    CommandLineCase{"LevelMissing", {"--level"}, 2, false},
                    CommandLineCase{"UnknownOption", {"--fast"}, 2, false},
                    CommandLineCase{"Help", {"--help"}, 0, false}),
    [](const testing::TestParamInfo<CommandLineCase>& info) { return info.param.name; });

}  // namespace
