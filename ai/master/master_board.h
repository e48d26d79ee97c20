// SPDX-License-Identifier: MIT
// CMasterBoard: the position the master searches, with line patterns kept up to date per stone.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "ai/master/master_patterns.h"
#include "core/position.h"
#include "core/types.h"

// A cell of the master's grid holds the game's stone values, and one more for off the board.
constexpr std::uint8_t EmptyCell = static_cast<std::uint8_t>(Stone::Empty);
constexpr std::uint8_t CellOf(Colour colour) {
    return static_cast<std::uint8_t>(StoneOf(colour));
}
constexpr Colour ColourOfCell(std::uint8_t cell) {
    return static_cast<Colour>(cell - 1);
}
// The slot of a colour in the master's per-side arrays.
constexpr int SideIndex(Colour colour) {
    return static_cast<int>(colour);
}

// Spreads the bits of a word evenly (the splitmix step): for the hash keys and a seed's picks.
constexpr std::uint64_t MixBits(std::uint64_t z) {
    z += 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

class CMasterBoard {
  public:
    // The largest board the master plays, and its points.
    static constexpr int MaxSize = 20;
    static constexpr int MaxPoints = MaxSize * MaxSize;
    // Cells live in a grid framed by four off-board cells on every side, so that a walk of four
    // cells along a line from any point never leaves the array. The grid's stride follows the
    // board's size, so a 15 x 15 board keeps the cells (and the hash keys) it has always had.
    static constexpr int Frame = 4;
    static constexpr int CellCount = (MaxSize + 2 * Frame) * (MaxSize + 2 * Frame);
    static constexpr std::uint8_t OffBoard = 3;

    int Cell(int x, int y) const { return (x + Frame) * m_stride + y + Frame; }
    int CellX(int cell) const { return cell / m_stride - Frame; }
    int CellY(int cell) const { return cell % m_stride - Frame; }
    // The step from a cell to the next along a line, in the order of the game's lines.
    int Step(int direction) const { return m_steps[direction]; }
    int Size() const { return m_size; }
    int PointCount() const { return m_pointCount; }
    // The cells of the board proper, in the order of their cell index.
    std::span<const std::int16_t> Points() const {
        return {m_points.data(), static_cast<std::size_t>(m_pointCount)};
    }

    CMasterBoard();

    // Sets up an empty board of `size` points a side, from 5 to MaxSize, black to move, for a
    // game under the rule.
    void Reset(int size, GameRule rule = GameRule::Freestyle);
    // Puts a stone on an empty point while a position is set up: no move to take back.
    void PlaceStone(int x, int y, Colour colour);
    // Hands the move to the given side, of a position set up.
    void SetSideToMove(Colour side);

    // Puts a stone of the side to move on an empty cell and passes the move.
    void Play(int cell);
    // Takes back the last stone played.
    void Undo();
    // Hands the move to the other side without a stone: for asking what it threatens.
    void PassTurn();

    Colour SideToMove() const { return m_side; }
    int StoneCount() const { return m_stoneCount; }
    std::uint64_t Hash() const { return m_hash; }
    bool IsEmpty(int cell) const { return m_cells[cell] == EmptyCell; }
    std::uint8_t At(int cell) const { return m_cells[cell]; }
    // A set of cells, a bit each, walked lowest first (in the order of Points()) by
    //   for (int word = 0; word < MaskWords; ++word)
    //       for (std::uint64_t bits = mask[word]; bits; bits &= bits - 1)
    //           ... MaskCell(word, bits) ...
    static constexpr int MaskWords = (CellCount + 63) / 64;
    using CellMask = std::array<std::uint64_t, MaskWords>;
    static int MaskCell(int word, std::uint64_t bits) { return word * 64 + std::countr_zero(bits); }
    // The empty points with a stone within two cells in any direction, kept as stones come and
    // go: a move list walks them in place of every point of the board.
    const CellMask& Candidates() const { return m_candidates; }
    // The empty points where the side would make at least a closed four.
    const CellMask& FourPoints(Colour colour) const { return m_fourPoints[SideIndex(colour)]; }

    PointThreat Threat(Colour colour, int cell) const {
        return static_cast<PointThreat>(m_threat[cell][SideIndex(colour)]);
    }
    int Value(Colour colour, int cell) const { return m_value[cell][SideIndex(colour)]; }
    LinePattern Line(Colour colour, int cell, int direction) const {
        if (m_exact[SideIndex(colour)])
            return static_cast<LinePattern>(ExactLine(colour, cell, direction) & LinePatternMask);
        return m_patterns->Line(colour, m_keys[cell][direction]);
    }
    GameRule Rule() const { return m_rule; }
    // Whether the rule forbids the side the empty cell: black's overline, double four and double
    // three under renju. A point that makes a five is never forbidden.
    bool IsForbidden(Colour colour, int cell) const {
        return m_rule == GameRule::Renju && colour == Colour::Black && BlackForbidden(cell);
    }
    // The first empty cell where the side would make the threat and may play, or -1.
    int FindPlayable(Colour colour, PointThreat threat) const;
    // Whether there is such a cell: only counted, but for black under renju.
    bool CanMake(Colour colour, PointThreat threat) const {
        if (m_rule != GameRule::Renju || colour == Colour::White)
            return ThreatCount(colour, threat) > 0;
        return FindPlayable(colour, threat) >= 0;
    }
    // Empty cells where the side would make the threat.
    int ThreatCount(Colour colour, PointThreat threat) const {
        return m_threatCount[SideIndex(colour)][threat];
    }
    // Empty cells where the side would make at least a closed four.
    int FourCount(Colour colour) const {
        const auto& counts = m_threatCount[SideIndex(colour)];
        return counts[ThreatDeadFour] + counts[ThreatFourThree] + counts[ThreatFlexFour] +
               counts[ThreatFive];
    }
    // The sum of the values of all empty cells for the side.
    int ValueSum(Colour colour) const { return m_valueSum[SideIndex(colour)]; }
    // The lines of empty cells where a stone of the side would make the pattern, each of a
    // cell's four lines counted apart.
    int LineCount(Colour colour, LinePattern pattern) const {
        return m_lineCount[SideIndex(colour)][pattern];
    }
    // The first empty cell where the side would make the threat, or -1.
    int FindThreat(Colour colour, PointThreat threat) const;
    // An empty cell where the side completes five, or -1.
    int FindFive(Colour colour) const { return FindThreat(colour, ThreatFive); }
    // An empty cell, other than the given one, on a line through `near` where the side completes
    // five, or -1: the point a four just made on `near` must be answered at.
    int FiveNear(Colour colour, int near) const;

  private:
    // What a stone changed on a cell, kept for taking the stone back.
    struct CSavedCell {
        std::int16_t cell;
        std::array<std::uint16_t, 2> combo;
        std::array<std::uint8_t, 2> threat;
        std::array<std::int16_t, 2> value;
    };
    // Each stone changes itself and at most four cells a side on each of its lines, and where
    // exactly five wins also the cell five apart on either side.
    static constexpr int SavedPerMove = 1 + DirectionCount * 10;

    // Reads the cell's line patterns again.
    void Refresh(int cell);
    void Save(int cell);
    // Sets one line pattern of the cell for both sides (white's in the low three bits of
    // `lines`, black's above) and, where it changed, what follows from it, saved for Undo.
    void SetLine(int cell, int direction, unsigned lines, const CMasterPatterns& patterns,
                 std::array<int, 2>& valueSum);
    // Both sides' patterns of the line as SetLine takes them, for the rule of the position.
    unsigned BothLines(int cell, int direction) const {
        return Line(Colour::White, cell, direction) | Line(Colour::Black, cell, direction) << 3;
    }
    // Derives the cell's threats and values from its line patterns.
    void Combine(int cell, const CMasterPatterns& patterns, std::array<int, 2>& valueSum);
    void Count(int cell, int sign);
    // Adds the cell's four line patterns, for both sides, to the line counts or takes them off.
    void CountLines(int cell, int sign);
    // Writes the cell's stone (0 for none) into the keys of the cells five apart along its
    // lines; a stone played also reads those cells' patterns again.
    void TouchOuter(int cell, unsigned stone, bool refresh);
    // The entry of the exactly-five table for the cell's line.
    std::uint8_t ExactLine(Colour colour, int cell, int direction) const {
        const std::uint32_t key = m_keys[cell][direction] | std::uint32_t{m_outer[cell][direction]}
                                                                << 16;
        return (*m_exactLines)[SideIndex(colour)][key];
    }
    void RefreshWide(int cell);
    void MarkFour(int cell, int side, std::uint8_t threat) {
        std::uint64_t& word = m_fourPoints[side][cell >> 6];
        const std::uint64_t bit = std::uint64_t{1} << (cell & 63);
        word = IsFour(static_cast<PointThreat>(threat)) ? word | bit : word & ~bit;
    }
    bool BlackForbidden(int cell) const;
    // Judges a double three by the rule's own definition, which looks past the lines.
    bool JudgedForbidden(int cell) const;

    const CMasterPatterns* m_patterns;
    GameRule m_rule = GameRule::Freestyle;
    // Per side: whether only exactly five wins, read with the wider keys.
    std::array<bool, 2> m_exact{};
    bool m_wide = false;
    const std::array<std::array<std::uint8_t, CMasterPatterns::WideKeyCount>, 2>* m_exactLines =
        nullptr;
    // Judged points of double threes, by position and cell: each asked for many times in a
    // search.
    struct CJudged {
        std::uint64_t key = 0;
        bool forbidden = false;
    };
    static constexpr int JudgedSlots = 1 << 12;
    mutable std::array<CJudged, JudgedSlots> m_judged{};

    int m_size = 0;
    int m_stride = 0;
    int m_pointCount = 0;
    std::array<int, DirectionCount> m_steps{};
    std::array<std::int16_t, MaxPoints> m_points{};

    std::array<std::uint8_t, CellCount> m_cells{};
    std::array<std::array<std::uint16_t, DirectionCount>, CellCount> m_keys{};
    // Per side, the four line patterns of the cell packed as a combo: a stone changes one line of
    // each neighbour, so only that line is read again.
    std::array<std::array<std::uint16_t, 2>, CellCount> m_combo{};
    // The cells five apart, P-5 and P+5, two bits each: read only where exactly five wins.
    std::array<std::array<std::uint8_t, DirectionCount>, CellCount> m_outer{};
    std::array<std::array<std::uint8_t, 2>, CellCount> m_threat{};
    std::array<std::array<std::int16_t, 2>, CellCount> m_value{};
    CellMask m_emptyPoints{};
    CellMask m_candidates{};
    std::array<CellMask, 2> m_fourPoints{};
    std::array<std::array<int, ThreatKinds>, 2> m_threatCount{};
    std::array<int, 2> m_valueSum{};
    using LineCounts = std::array<std::array<std::int16_t, 8>, 2>;
    LineCounts m_lineCount{};
    std::array<std::int16_t, MaxPoints> m_moves{};
    std::array<CSavedCell, MaxPoints * SavedPerMove> m_saved{};
    int m_savedCount = 0;
    std::array<std::int16_t, MaxPoints> m_savedFrom{};
    std::array<std::array<std::array<int, ThreatKinds>, 2>, MaxPoints> m_countsBefore{};
    std::array<std::array<int, 2>, MaxPoints> m_sumsBefore{};
    std::array<LineCounts, MaxPoints> m_linesBefore{};
    struct CMasks {
        CellMask candidates;
        std::array<CellMask, 2> fourPoints;
    };
    std::array<CMasks, MaxPoints> m_masksBefore{};
    int m_moveCount = 0;
    int m_stoneCount = 0;
    Colour m_side = Colour::Black;
    std::uint64_t m_hash = 0;
};
