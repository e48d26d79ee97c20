// SPDX-License-Identifier: MIT
// The plain reading of the shape coding and the move choice, kept as the yardstick for the fast
// one.
#include "tests/ai/oracle.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

namespace {

// Chooses a move by writing the line through each empty point as a string of 0, H and B and
// looking it up in this list, where a lower index is preferred. ChooseMove rates the grid into
// m_shapes, answers at once if a code of 23 or less stands anywhere, and otherwise lets SearchMove
// probe points in order of their codes. Probe rates into m_probeShapes and leaves an outcome in
// m_probeResults. The grid must be set first. Both shape tables are indexed by (x * 15 + y) * 4 +
// direction, with 255 for no code.
const char* const Patterns[62] = {
    "0HHHHH0", "0HHHHHB", "BHHHHHB", "0BBBBB0", "0BBBBBH", "HBBBBBH", "0HHHH0", "0HHHHB", "0HH0HH0",
    "0HH0HHB", "BHH0HHB", "0H0HHH0", "BH0HHH0", "0H0HHHB", "BH0HHHB", "0BBBB0", "0BBBBH", "0BB0BB0",
    "0BB0BBH", "HBB0BBH", "0B0BBB0", "HB0BBB0", "0B0BBBH", "HB0BBBH", "0H0HH0", "0HHH0",  "0B0BB0",
    "0BBB0",   "0H0H0",   "00HH0",   "00HHHB",  "0HH0HB",  "0H0HHB",  "0HHH0B", "0HH0HB", "0H0HHB",
    "00H0",    "0B0B0",   "00BB0",   "00BBBH",  "0BB0BH",  "0B0BBH",  "0BBB0H", "0BB0BH", "0B0BBH",
    "00HHB",   "0HH0B",   "00B0",    "00BBH",   "0BB0H",   "00HB",    "0H0B",   "00BH",   "0B0H",
    "B0HHHB",  "BH0HHB",  "B0HHB",   "BH0HB",   "H0BBBH",  "HB0BBH",  "H0BBH",  "HB0BH"};
const char* const Rejects[3] = {"00H0", "00B0", "00HHHB"};
const int Steps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};

// Each pattern's first place in the list.
const std::unordered_map<std::string_view, int>& Codes() {
    // Some strings stand in the list twice, such as 0HH0HB at 31 and 34. emplace keeps the first,
    // so 34, 35, 43 and 44 are never given out. The keys are views of string literals, which
    // outlive the map.
    static const std::unordered_map<std::string_view, int> codes = [] {
        std::unordered_map<std::string_view, int> first;
        for (int code = 0; code < 62; ++code) first.emplace(Patterns[code], code);
        return first;
    }();
    return codes;
}

bool On(int x, int y) {
    return x >= 0 && x < 15 && y >= 0 && y < 15;
}

// Ascending order puts the point's best code first whatever its direction, and the 255 entries
// last.
std::array<int, 4> Sorted(const COracle::Table& t, int x, int y) {
    std::array<int, 4> codes;
    for (int d = 0; d < 4; ++d) codes[d] = t[(x * 15 + y) * 4 + d];
    std::sort(codes.begin(), codes.end());
    return codes;
}

}  // namespace

COracle::COracle() {
    m_shapes.fill(255);
    m_probeShapes.fill(255);
}

void COracle::SetGrid(const CPosition& position) {
    for (int i = 0; i < PointCount; ++i) m_grid[i] = static_cast<std::uint8_t>(position.Grid()[i]);
}

// RatePosition pairs view 1 with its own side and view 0 with the other, so H is the same side's
// stone in both passes.
char COracle::Symbol(int x, int y, int view, int colour) const {
    const int cell = m_grid[x * 15 + y];
    if (cell == 0) return '0';
    if (view == 1) return cell == colour + 1 ? 'H' : 'B';
    return cell == colour + 1 ? 'B' : 'H';
}

// Leaves the target entry as it was whenever no pattern fits, which lets one pass be written over
// another.
void COracle::RatePoint(int x, int y, int s, Table& target, int direction, int view) const {
    if (m_grid[x * 15 + y] != 0) return;
    const int dx = Steps[direction][0], dy = Steps[direction][1];
    int cx = x, cy = y, state = 0, lneg = 1, lpos = 1;
    while (true) {
        lneg = 1;
        while (On(cx - lneg * dx, cy - lneg * dy) &&
               m_grid[(cx - lneg * dx) * 15 + cy - lneg * dy] == s + 1)
            ++lneg;
        lpos = 1;
        while (On(cx + lpos * dx, cy + lpos * dy) &&
               m_grid[(cx + lpos * dx) * 15 + cy + lpos * dy] == s + 1)
            ++lpos;
        // With no stone of the side next to the centre, the window moves to P+d, then to P-d. If
        // P+d is off the board or occupied, the search ends there and P-d is not tried.
        if (!(lneg == 1 && lpos == 1)) break;
        if (state == 0) {
            state = 1;
            cx = x + dx, cy = y + dy;
        } else if (state == 1) {
            state = 2;
            cx = x - dx, cy = y - dy;
        } else {
            return;
        }
        if (!On(cx, cy) || m_grid[cx * 15 + cy] != 0) return;
    }
    const int n = lneg + lpos + 1;
    // A run on one side only moves both windows one cell further. With stones on columns 6 to 9
    // and the centre at 5, f reads 4 to 10 and k reads 11 down to 5, both 00HHHH0. Without its
    // first cell that is 0HHHH0, code 6.
    const int eneg = lneg > 1 && lpos == 1 ? 1 : 0;
    const int epos = lpos > 1 && lneg == 1 ? 1 : 0;
    std::string f, k;
    for (int i = 0; i < n; ++i) {
        const int fx = cx - (lneg + eneg) * dx + i * dx, fy = cy - (lneg + eneg) * dy + i * dy;
        // Cells off the board are left out, not padded, so a run touching the edge gives a shorter
        // string that may match nothing.
        if (On(fx, fy)) f += Symbol(fx, fy, view, s);
        const int kx = cx + (lpos + epos) * dx - i * dx, ky = cy + (lpos + epos) * dy - i * dy;
        if (On(kx, ky)) k += Symbol(kx, ky, view, s);
    }
    // The centre lies inside both windows, so neither string is empty and substr(1) cannot throw.
    // The views need f and k to stay unchanged.
    const std::string_view candidates[4] = {std::string_view(f).substr(1),
                                            std::string_view(k).substr(1), f, k};
    int first = 0;
    // A moved window counts only at full length, and a reject in any of the four strings ends the
    // rating. A lone stone two cells away reads 00H0 and gets no code, while one next to the point
    // gets 36.
    if (state != 0) {
        for (std::string_view c : candidates)
            for (const char* r : Rejects)
                if (c == r) return;
        first = 2;
    }
    // The first pattern in the list that any candidate reads as.
    int found = 62;
    for (int i = first; i < 4; ++i) {
        const auto code = Codes().find(candidates[i]);
        if (code != Codes().end()) found = std::min(found, code->second);
    }
    if (found < 62) target[(x * 15 + y) * 4 + direction] = static_cast<std::uint8_t>(found);
}

// The second pass overwrites the first where it finds a shape, even with a worse code. The table
// is not cleared here, so callers fill it with 255 beforehand.
void COracle::RatePosition(int colour, Table& target) const {
    for (int pass = 0; pass < 2; ++pass) {
        const int rated = pass == 0 ? colour : 1 - colour;
        for (int x = 0; x < 15; ++x)
            for (int y = 0; y < 15; ++y)
                if (m_grid[x * 15 + y] == 0)
                    for (int d = 0; d < 4; ++d)
                        RatePoint(x, y, rated, target, d, pass == 0 ? 1 : 0);
    }
}

// Compares the sorted codes place by place: 24, 36 beats 24, 255 at the second. Equal points are
// not better, so scans keep the earlier one.
bool COracle::IsBetter(int x, int y, int rx, int ry, const Table& table) const {
    const std::array<int, 4> p = Sorted(table, x, y), r = Sorted(table, rx, ry);
    for (int i = 0; i < 4; ++i)
        if (p[i] != r[i]) return p[i] < r[i];
    return false;
}

BoardPoint COracle::PickReply() const {
    BoardPoint ref{0, 0};
    for (int x = 0; x < 15; ++x)
        for (int y = 0; y < 15; ++y)
            if (IsBetter(x, y, ref.x, ref.y, m_probeShapes)) ref = {x, y};
    return ref;
}

// Stores 1, 2 or 3, never 0, because SearchMove takes 0 as not yet probed and would otherwise not
// end. At a depth of 10 the loop rates at most ten times.
void COracle::Probe(int m, int n, BoardPoint result) {
    int outcome = 3;
    while (true) {
        m_probeShapes.fill(255);
        RatePosition(m, m_probeShapes);
        const BoardPoint q = PickReply();
        int ownFive = 0, otherFive = 0, ownFour = 0, otherFour = 0, decided = 0;
        for (int d = 0; d < 4 && !decided; ++d) {
            const int code = m_probeShapes[(q.x * 15 + q.y) * 4 + d];
            if (code <= 2)
                decided = 1;
            else if (code <= 5)
                decided = 2;
            else if (code <= 14)
                ownFive++;
            else if (code <= 23)
                otherFive++;
            else if (code <= 25)
                ownFour++;
            else if (code <= 27)
                otherFour++;
        }
        if (decided) {
            outcome = decided;
            break;
        }
        // One code of 6 to 14 and one of 24 or 25 already make two. This test comes before the
        // other side's, so 1 wins when both hold.
        if (std::min(ownFive, 2) + std::min(ownFour, 2) >= 2) {
            outcome = 1;
            break;
        }
        if (std::min(otherFive, 2) + std::min(otherFour, 2) >= 2) {
            outcome = 2;
            break;
        }
        if (n < m_searchDepth) {
            ++n;
            m = 1 - m;
            continue;
        }
        outcome = 3;
        break;
    }
    m_probeResults[result.x * 15 + result.y] = static_cast<std::uint8_t>(outcome);
}

BoardPoint COracle::SearchMove(int c) {
    m_probeResults.fill(0);
    while (true) {
        // A point must be strictly better than (0, 1) to be probed, so (0, 1) itself never is.
        BoardPoint ref{0, 1};
        bool found = false;
        for (int x = 0; x < 15; ++x)
            for (int y = 0; y < 15; ++y)
                if (m_probeResults[x * 15 + y] == 0 && IsBetter(x, y, ref.x, ref.y, m_shapes)) {
                    ref = {x, y};
                    found = true;
                }
        if (!found) break;
        Probe(c, 1, ref);
        if (m_probeResults[ref.x * 15 + ref.y] == 2) return ref;
    }
    // The first pass leaves out points with outcome 1, and the second admits them if nothing else
    // beats (0, 0).
    for (int pass = 0; pass < 2; ++pass) {
        BoardPoint ref{0, 0};
        bool found = false;
        for (int x = 0; x < 15; ++x)
            for (int y = 0; y < 15; ++y)
                if ((pass == 1 || m_probeResults[x * 15 + y] != 1) &&
                    IsBetter(x, y, ref.x, ref.y, m_shapes)) {
                    ref = {x, y};
                    found = true;
                }
        if (found) return ref;
    }
    return {7, 7};
}

BoardPoint COracle::ChooseMove(int c) {
    m_shapes.fill(255);
    RatePosition(c, m_shapes);
    m_searchDepth = m_level == 0 ? 6 : m_level == 2 ? 20 : 10;
    // The comparison below is <=, so among equal lowest codes the last one scanned wins, unlike in
    // the other scans.
    int low = 255;
    BoardPoint lowPoint{0, 0};
    for (int x = 0; x < 15; ++x)
        for (int y = 0; y < 15; ++y)
            for (int d = 0; d < 4; ++d)
                if (m_shapes[(x * 15 + y) * 4 + d] <= low) {
                    low = m_shapes[(x * 15 + y) * 4 + d];
                    lowPoint = {x, y};
                }
    if (low <= 23) return lowPoint;
    const BoardPoint move = SearchMove(c);
    // Only empty points get codes, and the scans return only coded points, so an occupied answer
    // can only be the fallback (7, 7).
    if (m_grid[move.x * 15 + move.y] == 0) return move;
    // The occupied centre: the best-coded empty point, else the empty point nearest the centre.
    BoardPoint best{-1, -1};
    for (int x = 0; x < 15; ++x)
        for (int y = 0; y < 15; ++y)
            if (m_grid[x * 15 + y] == 0 && Sorted(m_shapes, x, y)[0] != 255 &&
                (best.x < 0 || IsBetter(x, y, best.x, best.y, m_shapes)))
                best = {x, y};
    if (best.x >= 0) return best;
    // Each r is a square ring around (7, 7), so the first empty point found is nearest by the
    // larger of the two offsets. A full board falls through to the centre.
    for (int r = 0; r < 15; ++r)
        for (int x = 0; x < 15; ++x)
            for (int y = 0; y < 15; ++y)
                if (m_grid[x * 15 + y] == 0 && std::max(std::abs(x - 7), std::abs(y - 7)) == r)
                    return {x, y};
    return {7, 7};
}
