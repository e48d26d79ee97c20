// SPDX-License-Identifier: MIT
// CMasterPatterns: the line shape a stone makes on one line, and what a point is worth to a side.
#pragma once

#include <array>
#include <cstdint>

#include "core/types.h"

// What a stone placed on a point makes on one line, read from the four cells on either side.
enum LinePattern : std::uint8_t {
    LineNone = 0,
    LineDeadTwo = 1,    // a two that can only grow into a closed three
    LineTwo = 2,        // a two that can grow into an open three
    LineDeadThree = 3,  // a three that can only grow into a closed four
    LineThree = 4,      // an open three: one more stone makes an open four
    LineDeadFour = 5,   // a four with one point left to complete five
    LineFour = 6,       // an open four, or two fives waiting on the same line
    LineFive = 7,       // five or more in a row
};

// What a stone on a point makes over its four lines together, in rising order of force.
enum PointThreat : std::uint8_t {
    ThreatNone = 0,
    ThreatThree = 1,        // one open three
    ThreatDoubleThree = 2,  // two open threes
    ThreatDeadFour = 3,     // one closed four, nothing else as strong
    ThreatFourThree = 4,    // a closed four and an open three
    ThreatFlexFour = 5,     // an open four or two fours: a win unless the other side has five
    ThreatFive = 6,
};
constexpr int ThreatKinds = 7;

// Whether the threat holds at least a closed four.
constexpr bool IsFour(PointThreat t) {
    return t >= ThreatDeadFour;
}

// How a side's five is made: five or more in a row, or exactly five (an overline makes none).
enum class FiveKind : std::uint8_t { FiveOrMore, ExactlyFive };

// What an entry of the exactly-five table holds beside its line pattern.
constexpr std::uint8_t LinePatternMask = 7;
// The stone makes six or more in a row.
constexpr std::uint8_t OverlineBit = 8;
// The fours the stone makes on the line, a straight four counting one: 0, 1 or 2.
constexpr int FoursShift = 4;

class CMasterPatterns {
  public:
    // The eight neighbours P-4..P-1, P+1..P+4 of a point on one line, two bits each from the
    // low end: 0 empty, 1 white, 2 black, 3 off the board. An exactly-five key adds P-5 and P+5
    // above them: only they tell an overline from a five.
    static constexpr int KeyCount = 1 << 16;
    static constexpr int WideKeyCount = 1 << 20;
    // Four line patterns packed three bits each, direction 0 lowest.
    static constexpr int ComboCount = 1 << 12;

    static const CMasterPatterns& Get();
    // The lines of the exactly-five rule, 2 MB: made at the first game under such a rule.
    static const std::array<std::array<std::uint8_t, WideKeyCount>, 2>& ExactLines();

    LinePattern Line(Colour colour, std::uint32_t key) const {
        return static_cast<LinePattern>(Lines(key) >> 3 * static_cast<int>(colour) & 7);
    }
    // The patterns of both sides on the line, white's in the low three bits and black's above:
    // a stone changes both, and one read of a 64 KB table is cheaper than two of separate ones.
    unsigned Lines(std::uint32_t key) const { return m_lines[key & (KeyCount - 1)]; }
    PointThreat Threat(int combo) const { return static_cast<PointThreat>(m_points[combo] & 0xff); }
    // The worth of the point to the side whose four line patterns make the combo.
    int Value(int combo) const { return static_cast<int>(m_points[combo] >> 8); }
    // The threat in the low byte and the value above it, read together.
    std::uint32_t Point(int combo) const { return m_points[combo]; }

  private:
    CMasterPatterns();

    std::array<std::uint8_t, KeyCount> m_lines{};
    std::array<std::uint32_t, ComboCount> m_points{};
};
