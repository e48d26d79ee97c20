// SPDX-License-Identifier: MIT
// The line reader: every line end, lines split over chunks, and lines over the limit.
#include "engine/line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ReaderCase {
    const char* name;
    // The longest line kept, without its line end: a limit of 4 keeps "abcd" and drops "abcde".
    std::size_t limit;
    std::vector<std::string> chunks;
    // Whether the input ends after the last chunk; without it an unended line stays in the reader.
    bool finish;
    std::vector<CInputLine> lines;
};

// A dropped line keeps its place in the order but none of its text.
const CInputLine TooLong{"", true};

void PrintTo(const ReaderCase& c, std::ostream* os) {
    *os << c.name;
}

class LineReaderTest : public testing::TestWithParam<ReaderCase> {};

TEST_P(LineReaderTest, SplitsChunksIntoLines) {
    const ReaderCase& c = GetParam();
    CLineReader reader(c.limit);
    std::vector<CInputLine> lines;
    for (const std::string& chunk : c.chunks) {
        // Lines are taken after every chunk, so the reader must carry half a line, or a CR whose
        // LF is still to come, over to the next Feed.
        reader.Feed(chunk);
        while (auto line = reader.Next()) lines.push_back(*line);
    }
    // Finish can complete one more line, so the reader is emptied again afterwards.
    if (c.finish) reader.Finish();
    while (auto line = reader.Next()) lines.push_back(*line);
    EXPECT_EQ(lines, c.lines);
}

// A long line gives one entry however many chunks it spans, and the next line is read normally.
// The NUL case passes explicit lengths, since a plain literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineReaderTest,
    testing::Values(
        ReaderCase{"EveryLineEnd", 64, {"a\nb\r\nc\rd\n"}, false, {{"a"}, {"b"}, {"c"}, {"d"}}},
        ReaderCase{"EmptyLinesDropped", 64, {"\n\r\n\r\ra\n\n"}, false, {{"a"}}},
        ReaderCase{"CrLfSplitOverChunks",
                   64,
                   {"START 15\r", "\nBEGIN\r", "\n"},
                   false,
                   {{"START 15"}, {"BEGIN"}}},
        ReaderCase{"LineSplitOverChunks", 64, {"TU", "RN 7", ",8\n"}, false, {{"TURN 7,8"}}},
        ReaderCase{"UnendedLineWaits", 64, {"ABOUT"}, false, {}},
        ReaderCase{"EndOfInputEndsLastLine", 64, {"ABOUT"}, true, {{"ABOUT"}}},
        ReaderCase{"LineAtTheLimitKept", 4, {"abcd\n"}, false, {{"abcd"}}},
        ReaderCase{"LineOverTheLimitSkippedWhole", 4, {"abcde\nok\n"}, false, {TooLong, {"ok"}}},
        ReaderCase{"LongLineOverManyChunks",
                   4,
                   {"abc", "defgh", "ijkl", "mn\r\nok\n"},
                   false,
                   {TooLong, {"ok"}}},
        ReaderCase{"LongLineAtEndOfInput", 4, {"abcdefgh"}, true, {TooLong}},
        ReaderCase{
            "NulBytesAreText", 64, {std::string("a\0b\n", 4)}, false, {{std::string("a\0b", 3)}}}),
    [](const testing::TestParamInfo<ReaderCase>& info) { return info.param.name; });

}  // namespace
