// SPDX-License-Identifier: MIT
// Fuzzes the command reader: any bytes, cut into chunks of changing size, through the line
// reader into the brain at the level the first byte picks, whose every reply must be a sound
// single line. The master plays on a small node budget, so every limit a manager may send (the
// largest included) passes through its arithmetic while each move stays quick.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/brain.h"
#include "engine/line_reader.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

bool IsMove(std::string_view reply, int& x, int& y) {
    const auto comma = reply.find(',');
    if (comma == std::string_view::npos || comma == 0 || comma + 1 == reply.size()) return false;
    x = 0;
    y = 0;
    for (std::size_t i = 0; i < reply.size(); ++i) {
        if (i == comma) continue;
        if (reply[i] < '0' || reply[i] > '9') return false;
        int& n = i < comma ? x : y;
        n = n * 10 + (reply[i] - '0');
        if (n > 99) return false;
    }
    return true;
}

// The reply to one line must be one line, of a known kind, and a refusal must change nothing.
void Answer(CBrain& brain, const CInputLine& line) {
    const auto grid = brain.Grid();
    const std::optional<Colour> colour = brain.Side();
    const std::string reply = line.tooLong ? brain.HandleTooLong() : brain.HandleLine(line.text);
    Check(reply.size() < 160);
    for (char c : reply) Check(c >= ' ' && c < 127);
    int x = 0;
    int y = 0;
    if (reply.starts_with("ERROR ") || reply.starts_with("UNKNOWN ")) {
        Check(brain.Grid() == grid && brain.Side() == colour);
    } else if (IsMove(reply, x, y)) {
        Check(OnBoard(x, y, brain.Size()) && brain.Side());
        Check(brain.Grid()[CellIndex(x, y, brain.Size())] == StoneOf(*brain.Side()));
    } else {
        Check(reply.empty() || reply == "OK" || reply.starts_with("name=\"pelltar\"") ||
              reply.starts_with("MESSAGE "));
    }
    // Stones only stand on the board once the engine knows its colour.
    bool empty = true;
    for (Stone cell : brain.Grid()) empty = empty && cell == Stone::Empty;
    Check(empty || brain.Side());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::int64_t MasterNodes = 2000;
    if (size == 0) return 0;
    // A small limit lets short inputs reach the path of lines that are too long.
    CLineReader reader(48);
    CBrain brain(static_cast<AiLevel>(data[0] % 4), MasterNodes, 0);
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::size_t at = 0;
    for (std::size_t step = 1; at < input.size() && !brain.Finished(); step = step % 7 + 1) {
        reader.Feed(input.substr(at, step));
        at += step;
        while (!brain.Finished()) {
            const auto line = reader.Next();
            if (!line) break;
            Answer(brain, *line);
        }
    }
    reader.Finish();
    while (!brain.Finished()) {
        const auto line = reader.Next();
        if (!line) break;
        Answer(brain, *line);
    }
    return 0;
}
