// SPDX-License-Identifier: MIT
// pbrain-pelltar: the computer opponent as a Gomocup brain on standard input and output.
#include <unistd.h>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string_view>

#include "engine/brain.h"
#include "engine/brain_loop.h"

namespace {

// Turns the command line into a level, a node limit and a seed, builds one CBrain from them and
// lets RunBrain drive it over standard input and output. Options are read left to right, a
// repeated one overriding the earlier, and the first bad one ends the program with status 2 before
// a brain exists. After that the exit status is RunBrain's own, 0 or 1.
constexpr const char* Usage =
    "usage: pbrain-pelltar [--level 0|1|2|3] [--nodes N] [--seed N]\n"
    "Plays five-in-a-row on 15x15 (INFO rule 0 free-style, 1 standard, 4 renju) through the\n"
    "Gomocup brain protocol on standard input and output. --level: 0 weak (overlooks threats\n"
    "at times), 1 normal (default), 2 smart (a short search), 3 master (thinks within INFO\n"
    "timeout_turn, timeout_match, time_left and max_memory). --nodes: the master's nodes a\n"
    "move at most. --seed: a seed of level 0's oversights and of the choice among equal\n"
    "opening moves at levels 2 and 3 (by default taken from the clock).\n";

bool ParseLevel(std::string_view text, AiLevel& level) {
    // Exactly one digit, so "" and "03" are refused and the cast below gets only 0 to 3.
    if (text.size() != 1 || text[0] < '0' || text[0] > '3') return false;
    level = static_cast<AiLevel>(text[0] - '0');
    return true;
}

template <typename Number>
bool ParseNumber(std::string_view text, Number& number) {
    // from_chars stops at the first character it cannot use, so the check on end refuses "12x"; a
    // value too large for Number comes back as an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

int main(int argc, char** argv) {
    AiLevel level = AiLevel::Normal;
    std::int64_t nodes = 0;
    std::optional<std::uint64_t> seed;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        }
        // Stays false for an unknown option and for one whose value is missing: a trailing --seed
        // fails i + 1 < argc and falls through.
        bool ok = false;
        std::uint64_t seedValue = 0;
        if (arg == "--level" && i + 1 < argc) {
            ok = ParseLevel(argv[++i], level);
        } else if (arg.starts_with("--level=")) {
            ok = ParseLevel(arg.substr(8), level);
        } else if (arg == "--nodes" && i + 1 < argc) {
            ok = ParseNumber(argv[++i], nodes) && nodes >= 0;
        } else if (arg == "--seed" && i + 1 < argc) {
            ok = ParseNumber(argv[++i], seedValue);
            seed = seedValue;
        }
        if (!ok) {
            std::fputs(Usage, stderr);
            return 2;
        }
    }
    // A manager that has gone away shows as a failed write, not as a signal.
    std::signal(SIGPIPE, SIG_IGN);
    CBrain brain(level, nodes, seed);
    return RunBrain(STDIN_FILENO, STDOUT_FILENO, brain);
}
