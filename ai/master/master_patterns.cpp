// SPDX-License-Identifier: MIT
#include "ai/master/master_patterns.h"

#include <algorithm>

namespace {

constexpr int Window = 9;
constexpr int Centre = 4;
constexpr std::uint8_t Empty = 0;
constexpr std::uint8_t Own = 1;
constexpr std::uint8_t Blocked = 2;
using Cells = std::array<std::uint8_t, Window>;

bool FiveThroughCentre(const Cells& a) {
    int run = 1;
    for (int i = Centre - 1; i >= 0 && a[i] == Own; --i) ++run;
    for (int i = Centre + 1; i < Window && a[i] == Own; ++i) ++run;
    return run >= 5;
}

// How many empty cells would each complete a five through the centre.
int FivePoints(Cells& a) {
    int count = 0;
    for (int i = 0; i < Window; ++i) {
        if (a[i] != Empty) continue;
        a[i] = Own;
        count += FiveThroughCentre(a);
        a[i] = Empty;
    }
    return count;
}

// 4 for an open four within one more stone, 3 for a closed one, 0 for neither.
int FourReach(Cells& a) {
    int best = 0;
    for (int i = 0; i < Window && best < 4; ++i) {
        if (a[i] != Empty) continue;
        a[i] = Own;
        const int fives = FivePoints(a);
        a[i] = Empty;
        if (fives >= 2) best = 4;
        if (fives == 1 && best < 3) best = 3;
    }
    return best;
}

// The pattern of the line with an own stone on the centre.
LinePattern Grade(Cells& a) {
    if (FiveThroughCentre(a)) return LineFive;
    const int fives = FivePoints(a);
    if (fives >= 2) return LineFour;
    if (fives == 1) return LineDeadFour;
    const int three = FourReach(a);
    if (three == 4) return LineThree;
    if (three == 3) return LineDeadThree;
    int two = 0;
    for (int i = 0; i < Window && two < 4; ++i) {
        if (a[i] != Empty) continue;
        a[i] = Own;
        two = std::max(two, FourReach(a));
        a[i] = Empty;
    }
    if (two == 4) return LineTwo;
    if (two == 3) return LineDeadTwo;
    return LineNone;
}

PointThreat ThreatOf(const std::array<int, 4>& lines) {
    int fives = 0, fours = 0, deadFours = 0, threes = 0;
    for (int p : lines) {
        fives += p == LineFive;
        fours += p == LineFour;
        deadFours += p == LineDeadFour;
        threes += p == LineThree;
    }
    if (fives) return ThreatFive;
    if (fours || deadFours >= 2) return ThreatFlexFour;
    if (deadFours && threes) return ThreatFourThree;
    if (deadFours) return ThreatDeadFour;
    if (threes >= 2) return ThreatDoubleThree;
    if (threes) return ThreatThree;
    return ThreatNone;
}

}  // namespace

const CMasterPatterns& CMasterPatterns::Get() {
    static const CMasterPatterns patterns;
    return patterns;
}

CMasterPatterns::CMasterPatterns() {
    // The pattern depends only on which neighbours are own, empty or blocked: 3^8 lines.
    constexpr int Normalised = 6561;
    std::array<std::uint8_t, Normalised> graded{};
    for (int n = 0; n < Normalised; ++n) {
        Cells a{};
        int rest = n;
        for (int slot = 0; slot < 8; ++slot) {
            a[slot < 4 ? slot : slot + 1] = static_cast<std::uint8_t>(rest % 3);
            rest /= 3;
        }
        a[Centre] = Own;
        graded[n] = Grade(a);
    }
    for (Colour colour : {Colour::White, Colour::Black}) {
        const int own = static_cast<int>(StoneOf(colour));
        for (int key = 0; key < KeyCount; ++key) {
            int n = 0;
            for (int slot = 7; slot >= 0; --slot) {
                const int cell = (key >> (2 * slot)) & 3;
                n = n * 3 + (cell == 0 ? Empty : cell == own ? Own : Blocked);
            }
            m_lines[static_cast<int>(colour)][key] = graded[n];
        }
    }
    // An open two at 3 won 54.3% of 600 games against 4 at 100 ms a move (2 and 6 did worse,
    // as did 8 and 20 for an open three).
    constexpr int lineValue[8] = {0, 1, 3, 4, 12, 14, 40, 100};
    constexpr int threatBonus[ThreatKinds] = {0, 0, 40, 0, 80, 150, 400};
    for (int combo = 0; combo < ComboCount; ++combo) {
        std::array<int, 4> lines{};
        int value = 0;
        for (int d = 0; d < 4; ++d) {
            lines[d] = (combo >> (3 * d)) & 7;
            value += lineValue[lines[d]];
        }
        const PointThreat threat = ThreatOf(lines);
        m_threats[combo] = threat;
        m_values[combo] = static_cast<std::int16_t>(value + threatBonus[threat]);
    }
}
