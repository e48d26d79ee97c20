// SPDX-License-Identifier: MIT
#include "ai/master/master_board.h"

#include <cassert>

#include "core/renju_judge.h"

namespace {

// Keeps a five-in-a-row position ready for searching: a stone played updates just the cells it can
// influence, and taking it back restores saved copies. Reset builds the line keys, patterns,
// totals and masks of an empty board. Play writes the stone into its neighbours' keys, SetLine
// stores the patterns that result, and Combine turns a cell's four patterns into threat and value
// while adjusting the totals. Undo reverses Play strictly last in, first out. The searches for
// threats and the forbidden-point test read this state, and the position hash also keys the cache
// of judged points.
struct CZobrist {
    // Per cell and colour, plus one word for black to move.
    std::array<std::array<std::uint64_t, 2>, CMasterBoard::CellCount> stones{};
    std::uint64_t blackToMove = 0;

    // Made by the compiler, so that no guard of a static is read at every stone.
    constexpr CZobrist() {
        std::uint64_t state = 0x5eed'0f'7a11'a5e5ull;
        auto next = [&state] {
            const std::uint64_t z = MixBits(state);
            state += 0x9e3779b97f4a7c15ull;
            return z;
        };
        // The side's word follows the cells of the game's own 15 x 15 grid, as it did before
        // larger boards came: that board's keys, and so the master's play on it, stay the same.
        constexpr int OwnGridCells =
            (BoardSize + 2 * CMasterBoard::Frame) * (BoardSize + 2 * CMasterBoard::Frame);
        for (int cell = 0; cell < CMasterBoard::CellCount; ++cell) {
            // The own grid has 23 * 23 = 529 cells at two words each, so the side's word is the
            // 1059th drawn; cells from 529 on continue the sequence after it.
            if (cell == OwnGridCells) blackToMove = next();
            for (auto& word : stones[cell]) word = next();
        }
    }
};

constexpr CZobrist ZobristKeys;

// The key slot of a neighbour at the given offset (-4..-1, 1..4) along the line, and that of
// the outermost two (-5, 5) in their own byte.
constexpr int Slot(int offset) {
    // Offset 0 has no slot: -4..-1 take slots 0 to 3 and 1..4 take 4 to 7. At two bits a slot the
    // key fills exactly 16 bits; the neighbour at +1 sits in bits 8 and 9.
    return offset < 0 ? offset + 4 : offset + 3;
}
constexpr int OuterSlot(int offset) {
    return offset < 0 ? 0 : 1;
}

// How far along a line a stone changes the patterns of others.
constexpr int Reach = 4;
// With exact fives the fifth cell matters: a stone on P joining P+1..P+4 makes five, but six if
// P+5 holds the same colour.
constexpr int WideReach = 5;

}  // namespace

CMasterBoard::CMasterBoard() : m_patterns(&CMasterPatterns::Get()) {
    Reset(BoardSize);
}

void CMasterBoard::Reset(int size, GameRule rule) {
    assert(size >= 5 && size <= MaxSize);
    m_rule = rule;
    // Indexed by side, white first: under Standard both sides need exactly five, under Renju only
    // black does, under Freestyle neither.
    m_exact = {rule == GameRule::Standard, rule != GameRule::Freestyle};
    m_wide = m_exact[0] || m_exact[1];
    if (m_wide && !m_exactLines) m_exactLines = &CMasterPatterns::ExactLines();
    m_size = size;
    m_stride = size + 2 * Frame;
    // For a 15 x 15 board the stride is 23 and the steps are 23, 1, 24 and 22. Each direction
    // index must keep its step, since keys and combos are stored by it.
    m_steps = {m_stride, 1, m_stride + 1, m_stride - 1};
    m_pointCount = 0;
    // With y in the inner loop the cells come out in ascending order, the same order in which the
    // bit masks are walked.
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y)
            m_points[m_pointCount++] = static_cast<std::int16_t>(Cell(x, y));
    const int cells = m_stride * m_stride;
    m_cells.fill(OffBoard);
    for (int cell : Points()) m_cells[cell] = EmptyCell;
    for (int cell = 0; cell < cells; ++cell) {
        for (int d = 0; d < DirectionCount; ++d) {
            std::uint16_t key = 0;
            std::uint8_t outer = 0;
            for (int offset = -WideReach; offset <= WideReach; ++offset) {
                if (offset == 0) continue;
                // Five steps can run before the start or past the end of the grid, hence the range
                // test. A step across a row's edge from a board point lands in the frame of the
                // next row, which also reads as off the board.
                const int q = cell + offset * m_steps[d];
                if (q >= 0 && q < cells && m_cells[q] != OffBoard) continue;
                if (offset == -WideReach || offset == WideReach)
                    outer |= static_cast<std::uint8_t>(3 << 2 * OuterSlot(offset));
                else
                    key |= static_cast<std::uint16_t>(3 << 2 * Slot(offset));
            }
            // For the corner (0, 0) along y, offsets -4..-1 are off the board and fill slots 0 to
            // 3, giving key 0x00ff on a 15 x 15 board; offset -5 gives outer 3.
            m_keys[cell][d] = key;
            m_outer[cell][d] = outer;
        }
    }
    m_emptyPoints = {};
    for (int cell : Points()) m_emptyPoints[cell >> 6] |= std::uint64_t{1} << (cell & 63);
    m_threatCount = {};
    m_valueSum = {};
    m_threat = {};
    m_value = {};
    m_combo = {};
    m_lineCount = {};
    m_candidates = {};
    m_fourPoints = {};
    // The zeroed arrays stand for no threat and no pattern, so the counts start with all grid
    // cells there, frame included. Refresh then moves each board point to its real entry, which is
    // why these totals must be set first.
    for (auto& counts : m_threatCount) counts[ThreatNone] = cells;
    for (auto& counts : m_lineCount) counts[LineNone] = static_cast<std::int16_t>(cells * 4);
    for (int cell : Points()) Refresh(cell);
    m_moveCount = 0;
    m_savedCount = 0;
    m_stoneCount = 0;
    m_side = Colour::Black;
    m_hash = ZobristKeys.blackToMove;
}

void CMasterBoard::PlaceStone(int x, int y, Colour colour) {
    SetSideToMove(colour);
    Play(Cell(x, y));
    // Dropping the move and its saved cells leaves nothing for Undo, while the stone, the hash and
    // the patterns stay. The other colour is to move afterwards.
    --m_moveCount;
    m_savedCount = m_savedFrom[m_moveCount];
}

void CMasterBoard::SetSideToMove(Colour side) {
    if (side != m_side) PassTurn();
}

// Inline: each runs for every cell a stone changes.
inline void CMasterBoard::Save(int cell) {
    m_saved[m_savedCount++] = {static_cast<std::int16_t>(cell), m_combo[cell], m_threat[cell],
                               m_value[cell]};
}

inline void CMasterBoard::Combine(int cell, const CMasterPatterns& patterns,
                                  std::array<int, 2>& valueSum) {
    for (int side = 0; side < 2; ++side) {
        const std::uint32_t point = patterns.Point(m_combo[cell][side]);
        // One table word holds both results: the threat in the low byte and the signed value in
        // the bits above it.
        const auto threat = static_cast<std::uint8_t>(point);
        const auto value = static_cast<std::int16_t>(point >> 8);
        auto& oldThreat = m_threat[cell][side];
        // Seldom: most changed lines leave the point's threat as it was.
        if (threat != oldThreat) {
            // The toggle relies on the mask bit agreeing with the old threat, so it runs only when
            // the cell enters or leaves the four kinds, and before the old threat is overwritten.
            if (IsFour(static_cast<PointThreat>(threat)) !=
                IsFour(static_cast<PointThreat>(oldThreat)))
                m_fourPoints[side][cell >> 6] ^= std::uint64_t{1} << (cell & 63);
            --m_threatCount[side][oldThreat];
            ++m_threatCount[side][threat];
            oldThreat = threat;
        }
        auto& oldValue = m_value[cell][side];
        valueSum[side] += value - oldValue;
        oldValue = value;
    }
}

inline void CMasterBoard::SetLine(int cell, int direction, unsigned lines,
                                  const CMasterPatterns& patterns, std::array<int, 2>& valueSum) {
    // Three bits per direction: direction 2 has shift 6, so the mask clears bits 6 to 8 and leaves
    // the other three lines alone.
    const int shift = 3 * direction;
    auto& combos = m_combo[cell];
    const auto white =
        static_cast<std::uint16_t>((combos[0] & ~(7 << shift)) | (lines & 7) << shift);
    const auto black =
        static_cast<std::uint16_t>((combos[1] & ~(7 << shift)) | (lines >> 3) << shift);
    // A far stone often leaves the line's shape as it was.
    if (white == combos[0] && black == combos[1]) return;
    // Must come before the combo, threat and value are overwritten, as Undo puts back exactly what
    // is stored here.
    Save(cell);
    --m_lineCount[0][(combos[0] >> shift) & 7];
    --m_lineCount[1][(combos[1] >> shift) & 7];
    ++m_lineCount[0][(white >> shift) & 7];
    ++m_lineCount[1][(black >> shift) & 7];
    combos = {white, black};
    Combine(cell, patterns, valueSum);
}

void CMasterBoard::Play(int cell) {
    assert(m_cells[cell] == EmptyCell);
    const Colour colour = m_side;
    const auto stone = CellOf(colour);
    m_countsBefore[m_moveCount] = m_threatCount;
    m_sumsBefore[m_moveCount] = m_valueSum;
    m_linesBefore[m_moveCount] = m_lineCount;
    m_masksBefore[m_moveCount] = {m_candidates, m_fourPoints};
    m_savedFrom[m_moveCount] = static_cast<std::int16_t>(m_savedCount);
    // Saved before its threat and value are cleared, so that Undo can make the cell an ordinary
    // empty point again.
    Save(cell);
    Count(cell, -1);
    // The stone's lines leave the line counts for good, whereas its threat is counted again below
    // as ThreatNone, so the threat counts keep a constant total.
    CountLines(cell, -1);
    m_cells[cell] = stone;
    m_threat[cell] = {};
    m_value[cell] = {};
    MarkFour(cell, 0, ThreatNone);
    MarkFour(cell, 1, ThreatNone);
    Count(cell, 1);
    const CMasterPatterns& patterns = *m_patterns;
    // Kept in registers while the neighbours change, in place of a chain of stores.
    std::array<int, 2> valueSum = m_valueSum;
    for (int d = 0; d < DirectionCount; ++d) {
        const int step = m_steps[d];
        for (int k = -Reach; k <= Reach; ++k) {
            if (k == 0) continue;
            const int q = cell + k * step;
            // Seen from q the stone lies at -k. With k = -4 it is at +4, slot 7, so a black stone
            // (2) sets 0x8000. A plain OR suffices because the slot of an empty cell holds 0.
            const auto key = static_cast<std::uint16_t>(m_keys[q][d] | stone << 2 * Slot(-k));
            m_keys[q][d] = key;
            if (m_cells[q] != EmptyCell) continue;
            SetLine(q, d, m_wide ? BothLines(q, d) : patterns.Lines(key), patterns, valueSum);
        }
    }
    // Has to be written back before TouchOuter, which adds its changes directly to the member.
    m_valueSum = valueSum;
    if (m_wide) TouchOuter(cell, stone, true);
    // The empty points of the five rows of five around the stone become candidates, a row at a
    // time (a row crosses at most one boundary of the mask's words).
    const std::uint64_t bit = std::uint64_t{1} << (cell & 63);
    m_emptyPoints[cell >> 6] &= ~bit;
    m_candidates[cell >> 6] &= ~bit;
    constexpr std::uint64_t Row = 0x1f;
    for (int dx = -2; dx <= 2; ++dx) {
        const int first = cell + dx * m_stride - 2;
        const int word = first >> 6;
        const int shift = first & 63;
        m_candidates[word] |= Row << shift & m_emptyPoints[word];
        // Five bits starting at shift 59 still end at bit 63. From shift 62 two bits fit in this
        // word and the remaining three, Row >> 2, go to the next.
        if (shift > 59) m_candidates[word + 1] |= Row >> (64 - shift) & m_emptyPoints[word + 1];
    }
    // The side's word is in the hash exactly when black is to move, so each stone toggles it along
    // with its own word.
    m_hash ^= ZobristKeys.stones[cell][SideIndex(colour)] ^ ZobristKeys.blackToMove;
    m_moves[m_moveCount++] = static_cast<std::int16_t>(cell);
    ++m_stoneCount;
    m_side = Other(colour);
}

// A turn passed since the stone was played must be passed back first: the side is set from the
// stone's colour, but the hash is only toggled, and the two would disagree.
void CMasterBoard::Undo() {
    assert(m_moveCount > 0);
    const int cell = m_moves[--m_moveCount];
    const Colour colour = ColourOfCell(m_cells[cell]);
    m_cells[cell] = EmptyCell;
    for (int d = 0; d < DirectionCount; ++d) {
        const int step = m_steps[d];
        for (int k = -Reach; k <= Reach; ++k) {
            if (k != 0)
                m_keys[cell + k * step][d] &= static_cast<std::uint16_t>(~(3 << 2 * Slot(-k)));
        }
    }
    // No refresh here: the patterns of those cells come back from the saved entries below.
    if (m_wide) TouchOuter(cell, EmptyCell, false);
    m_emptyPoints[cell >> 6] |= std::uint64_t{1} << (cell & 63);
    // The cells the stone changed get back what they held before it.
    const int from = m_savedFrom[m_moveCount];
    for (int i = m_savedCount - 1; i >= from; --i) {
        const CSavedCell& saved = m_saved[i];
        m_combo[saved.cell] = saved.combo;
        m_threat[saved.cell] = saved.threat;
        m_value[saved.cell] = saved.value;
    }
    m_savedCount = from;
    // The loop above restores cells without touching the totals, so these come from the copies
    // Play took at the same move index.
    m_threatCount = m_countsBefore[m_moveCount];
    m_valueSum = m_sumsBefore[m_moveCount];
    m_lineCount = m_linesBefore[m_moveCount];
    // Copied whole: cheaper than walking the cells again bit by bit.
    m_candidates = m_masksBefore[m_moveCount].candidates;
    m_fourPoints = m_masksBefore[m_moveCount].fourPoints;
    m_hash ^= ZobristKeys.stones[cell][SideIndex(colour)] ^ ZobristKeys.blackToMove;
    --m_stoneCount;
    m_side = colour;
}

void CMasterBoard::TouchOuter(int cell, unsigned stone, bool refresh) {
    // Where the path to a cell five apart leaves the board it ends in the frame, whose keys
    // nothing reads.
    for (int d = 0; d < DirectionCount; ++d) {
        for (int k : {-WideReach, WideReach}) {
            const int q = cell + k * m_steps[d];
            if (q < 0 || q >= CellCount) continue;
            const int shift = 2 * OuterSlot(-k);
            m_outer[q][d] =
                static_cast<std::uint8_t>((m_outer[q][d] & ~(3 << shift)) | stone << shift);
            // SetLine saves the cell too, so this must run while Play's move is still being
            // recorded.
            if (refresh && m_cells[q] == EmptyCell)
                SetLine(q, d, BothLines(q, d), *m_patterns, m_valueSum);
        }
    }
}

void CMasterBoard::PassTurn() {
    // Patterns are kept for both sides at once, so only the side and the hash change, and a second
    // call undoes the first.
    m_side = Other(m_side);
    m_hash ^= ZobristKeys.blackToMove;
}

void CMasterBoard::Refresh(int cell) {
    if (m_wide) {
        RefreshWide(cell);
        return;
    }
    const CMasterPatterns& patterns = *m_patterns;
    const auto& keys = m_keys[cell];
    // The old patterns are taken off the counts before the combo changes and the new ones added
    // after; Combine adjusts the threat counts and value sum by difference.
    CountLines(cell, -1);
    for (Colour colour : {Colour::White, Colour::Black})
        m_combo[cell][SideIndex(colour)] = static_cast<std::uint16_t>(
            patterns.Line(colour, keys[0]) | patterns.Line(colour, keys[1]) << 3 |
            patterns.Line(colour, keys[2]) << 6 | patterns.Line(colour, keys[3]) << 9);
    CountLines(cell, 1);
    Combine(cell, patterns, m_valueSum);
}

// The same where exactly five may win, with the cells five apart.
void CMasterBoard::RefreshWide(int cell) {
    // Both totals are taken off while the old entries still stand and added back once the new ones
    // are written, since Combine is not used here.
    Count(cell, -1);
    CountLines(cell, -1);
    for (int side = 0; side < 2; ++side) {
        const auto colour = static_cast<Colour>(side);
        const int combo = Line(colour, cell, 0) | Line(colour, cell, 1) << 3 |
                          Line(colour, cell, 2) << 6 | Line(colour, cell, 3) << 9;
        m_combo[cell][side] = static_cast<std::uint16_t>(combo);
        m_threat[cell][side] = m_patterns->Threat(combo);
        MarkFour(cell, side, m_threat[cell][side]);
        m_value[cell][side] = static_cast<std::int16_t>(m_patterns->Value(combo));
    }
    Count(cell, 1);
    CountLines(cell, 1);
}

void CMasterBoard::Count(int cell, int sign) {
    for (int side = 0; side < 2; ++side) {
        m_threatCount[side][m_threat[cell][side]] += sign;
        m_valueSum[side] += sign * m_value[cell][side];
    }
}

void CMasterBoard::CountLines(int cell, int sign) {
    for (int side = 0; side < 2; ++side) {
        const int combo = m_combo[cell][side];
        for (int d = 0; d < DirectionCount; ++d)
            m_lineCount[side][(combo >> (3 * d)) & 7] =
                static_cast<std::int16_t>(m_lineCount[side][(combo >> (3 * d)) & 7] + sign);
    }
}

int CMasterBoard::FindThreat(Colour colour, PointThreat threat) const {
    if (ThreatCount(colour, threat) == 0) return -1;
    if (IsFour(threat)) {
        const CellMask& fours = FourPoints(colour);
        // The mask mixes all the four kinds, so the exact threat is still compared. Lowest bit
        // first gives the same cell as a walk over Points().
        for (int word = 0; word < MaskWords; ++word)
            for (std::uint64_t bits = fours[word]; bits; bits &= bits - 1)
                if (const int cell = MaskCell(word, bits); Threat(colour, cell) == threat)
                    return cell;
        return -1;
    }
    for (int cell : Points())
        if (m_cells[cell] == EmptyCell && Threat(colour, cell) == threat) return cell;
    return -1;
}

int CMasterBoard::FiveNear(Colour colour, int near) const {
    for (int d = 0; d < DirectionCount; ++d) {
        // A five that contains `near` spans five cells, so its last empty point is at most four
        // away, a distance the frame keeps inside the array.
        for (int k = -4; k <= 4; ++k) {
            const int q = near + k * m_steps[d];
            if (k != 0 && m_cells[q] == EmptyCell && Line(colour, q, d) == LineFive) return q;
        }
    }
    return -1;
}

int CMasterBoard::FindPlayable(Colour colour, PointThreat threat) const {
    if (ThreatCount(colour, threat) == 0) return -1;
    if (IsFour(threat)) {
        const CellMask& fours = FourPoints(colour);
        for (int word = 0; word < MaskWords; ++word)
            for (std::uint64_t bits = fours[word]; bits; bits &= bits - 1)
                if (const int cell = MaskCell(word, bits);
                    Threat(colour, cell) == threat && !IsForbidden(colour, cell))
                    return cell;
        return -1;
    }
    for (int cell : Points())
        if (m_cells[cell] == EmptyCell && Threat(colour, cell) == threat &&
            !IsForbidden(colour, cell))
            return cell;
    return -1;
}

bool CMasterBoard::BlackForbidden(int cell) const {
    // The lines alone decide a five, an overline and two fours; a double three needs the judge.
    int fours = 0, threes = 0;
    bool overline = false;
    for (int d = 0; d < DirectionCount; ++d) {
        const std::uint8_t line = ExactLine(Colour::Black, cell, d);
        // A five on any line outranks everything, so an overline found on an earlier line is only
        // remembered until all four have been read.
        if ((line & LinePatternMask) == LineFive) return false;
        overline = overline || (line & OverlineBit) != 0;
        fours += line >> FoursShift;
        threes += (line & LinePatternMask) == LineThree;
    }
    if (overline || fours >= 2) return true;
    return threes >= 2 && JudgedForbidden(cell);
}

bool CMasterBoard::JudgedForbidden(int cell) const {
    // Setting the low bit keeps the key from being 0, which marks an unused slot. The full key is
    // compared, and a different point falling on the same slot simply replaces the entry.
    const std::uint64_t key = MixBits(m_hash ^ static_cast<std::uint64_t>(cell)) | 1;
    CJudged& slot = m_judged[key & (JudgedSlots - 1)];
    if (slot.key == key) return slot.forbidden;
    // The judge works on a CPosition, so the stones are copied over one by one; the cache spares
    // this when the same point is asked for again.
    CPosition position;
    position.Reset(m_size);
    for (int point : Points())
        if (m_cells[point] != EmptyCell)
            position.Put(CellX(point), CellY(point), StoneOf(ColourOfCell(m_cells[point])));
    slot = {key, CRenjuJudge(position).Forbidden(CellX(cell), CellY(cell))};
    return slot.forbidden;
}
