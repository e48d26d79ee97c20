// SPDX-License-Identifier: MIT
// The ordered table of line shapes that the computer opponent's whole judgement rests on.
#pragma once

#include <array>
#include <string_view>

// '0' an empty cell, 'H' a stone of the viewing side, 'B' one of the other side. A shape's code is
// its position here: lower is more urgent. Entries that no window ever equals keep their places so
// that every other entry keeps its code.
inline constexpr std::array<std::string_view, 62> ShapePatterns = {
    "0HHHHH0", "0HHHHHB", "BHHHHHB", "0BBBBB0", "0BBBBBH", "HBBBBBH",   //  0..5  a five stands
    "0HHHH0",  "0HHHHB",  "0HH0HH0", "0HH0HHB", "BHH0HHB",              //  6..10 own five
    "0H0HHH0", "BH0HHH0", "0H0HHHB", "BH0HHHB",                         // 11..14
    "0BBBB0",  "0BBBBH",  "0BB0BB0", "0BB0BBH", "HBB0BBH",              // 15..19 stop a five
    "0B0BBB0", "HB0BBB0", "0B0BBBH", "HB0BBBH",                         // 20..23
    "0H0HH0",  "0HHH0",   "0B0BB0",  "0BBB0",                           // 24..27 fours
    "0H0H0",   "00HH0",   "00HHHB",  "0HH0HB",  "0H0HHB",  "0HHH0B",   // 28..33
    "0HH0HB",  "0H0HHB",  "00H0",    "0B0B0",   "00BB0",   "00BBBH",   // 34..39
    "0BB0BH",  "0B0BBH",  "0BBB0H",  "0BB0BH",  "0B0BBH",  "00HHB",    // 40..45
    "0HH0B",   "00B0",    "00BBH",   "0BB0H",   "00HB",    "0H0B",     // 46..51
    "00BH",    "0B0H",    "B0HHHB",  "BH0HHB",  "B0HHB",   "BH0HB",    // 52..57
    "H0BBBH",  "HB0BBH",  "H0BBH",   "HB0BH",                           // 58..61
};

// Windows of a shifted centre that never yield a code.
inline constexpr std::array<std::string_view, 3> ShiftRejects = {"00H0", "00B0", "00HHHB"};

// Code ranges the move choice relies on.
constexpr int LastFiveCode = 23;        // 0..23: a five stands, can be made or must be stopped
constexpr int LastStandingFive = 5;     // 0..2 own, 3..5 the other side's
constexpr int LastOwnFive = 14;         // 6..14 the viewing side makes five
constexpr int LastOwnFour = 25;         // 24..25 the viewing side makes a four
constexpr int LastOtherFour = 27;       // 26..27 the other side makes a four
