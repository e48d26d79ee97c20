// SPDX-License-Identifier: MIT
#include "ai/master/master_patterns.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The window of a line: the point in the centre and five cells either side. Free-style reads
// four either side, and grades with the outermost two blocked.
constexpr int Window = 11;
constexpr int Centre = 5;
constexpr std::uint8_t Empty = 0;
constexpr std::uint8_t Own = 1;
constexpr std::uint8_t Blocked = 2;
using Cells = std::array<std::uint8_t, Window>;

int RunThroughCentre(const Cells& a) {
    int run = 1;
    for (int i = Centre - 1; i >= 0 && a[i] == Own; --i) ++run;
    for (int i = Centre + 1; i < Window && a[i] == Own; ++i) ++run;
    return run;
}

class CGrader {
  public:
    explicit CGrader(FiveKind kind) : m_kind(kind) {}

    bool FiveThroughCentre(const Cells& a) const {
        const int run = RunThroughCentre(a);
        return m_kind == FiveKind::FiveOrMore ? run >= 5 : run == 5;
    }

    // How many empty cells would each complete a five through the centre; the first in `at`.
    int FivePoints(Cells& a, int* at = nullptr) const {
        int count = 0;
        for (int i = 0; i < Window; ++i) {
            if (a[i] != Empty) continue;
            a[i] = Own;
            if (FiveThroughCentre(a)) {
                if (at && count < 2) at[count] = i;
                ++count;
            }
            a[i] = Empty;
        }
        return count;
    }

    // 4 for an open four within one more stone, 3 for a closed one, 0 for neither.
    int FourReach(Cells& a) const {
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
    LinePattern Grade(Cells& a) const {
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

    // The fours of the line: two points that each make a five are one straight four when
    // exactly four own stones in a row lie between them, else two fours.
    int Fours(Cells& a) const {
        int at[2] = {0, 0};
        const int fives = FivePoints(a, at);
        if (fives < 2) return fives;
        if (at[1] - at[0] != 5) return 2;
        for (int i = at[0] + 1; i < at[1]; ++i)
            if (a[i] != Own) return 2;
        return 1;
    }

  private:
    FiveKind m_kind;
};

// The cells of a normalised line: neighbour slots 0..3 before the centre, 4..7 after it, 8 and 9
// the outermost before and after, each own, empty or blocked (three to a digit).
Cells Unpack(int n, int slots) {
    Cells a{};
    a.front() = a.back() = Blocked;
    for (int slot = 0; slot < slots; ++slot) {
        const int i = slot < 4 ? slot + 1 : slot < 8 ? slot + 2 : slot == 8 ? 0 : Window - 1;
        a[i] = static_cast<std::uint8_t>(n % 3);
        n /= 3;
    }
    a[Centre] = Own;
    return a;
}

// The normalised number of a key as the side of the given stone sees it.
int Normalise(std::uint32_t key, int slots, int own) {
    int n = 0;
    for (int slot = slots - 1; slot >= 0; --slot) {
        const int cell = (key >> (2 * slot)) & 3;
        n = n * 3 + (cell == 0 ? Empty : cell == own ? Own : Blocked);
    }
    return n;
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

const std::array<std::array<std::uint8_t, CMasterPatterns::WideKeyCount>, 2>&
CMasterPatterns::ExactLines() {
    static const auto lines = [] {
        // 3^10 lines, the outermost cells included.
        constexpr int Normalised = 59049;
        const CGrader grader(FiveKind::ExactlyFive);
        std::vector<std::uint8_t> graded(Normalised);
        for (int n = 0; n < Normalised; ++n) {
            Cells a = Unpack(n, 10);
            const int fours = grader.Grade(a) >= LineDeadFour ? grader.Fours(a) : 0;
            graded[n] = static_cast<std::uint8_t>(grader.Grade(a) | fours << FoursShift |
                                                  (RunThroughCentre(a) > 5 ? OverlineBit : 0));
        }
        auto tables = std::make_unique<std::array<std::array<std::uint8_t, WideKeyCount>, 2>>();
        for (Colour colour : {Colour::White, Colour::Black}) {
            const int own = static_cast<int>(StoneOf(colour));
            for (std::uint32_t key = 0; key < WideKeyCount; ++key)
                (*tables)[static_cast<int>(colour)][key] = graded[Normalise(key, 10, own)];
        }
        return tables;
    }();
    return *lines;
}

CMasterPatterns::CMasterPatterns() {
    // The pattern depends only on which neighbours are own, empty or blocked: 3^8 lines.
    constexpr int Normalised = 6561;
    const CGrader grader(FiveKind::FiveOrMore);
    std::array<std::uint8_t, Normalised> graded{};
    for (int n = 0; n < Normalised; ++n) {
        Cells a = Unpack(n, 8);
        graded[n] = grader.Grade(a);
    }
    for (Colour colour : {Colour::White, Colour::Black}) {
        const int own = static_cast<int>(StoneOf(colour));
        const int shift = 3 * static_cast<int>(colour);
        for (int key = 0; key < KeyCount; ++key)
            m_lines[key] =
                static_cast<std::uint8_t>(m_lines[key] | graded[Normalise(key, 8, own)] << shift);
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
        m_points[combo] = threat | static_cast<std::uint32_t>(value + threatBonus[threat]) << 8;
    }
}
