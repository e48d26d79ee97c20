// SPDX-License-Identifier: MIT
// A point's four codes are compared as one sorted key, and one probe decides for all candidates.
#include "ai/shape_opponent.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <optional>

#include "ai/shape_patterns.h"

namespace {

constexpr int CentreX = 7;
constexpr int CentreY = 7;

// The outcome of one ply: the reply point in the probe table, judged for the viewing side.
int JudgeReply(const ShapeTable& table, BoardPoint reply) {
    int ownFives = 0, otherFives = 0, ownFours = 0, otherFours = 0;
    for (int d = 0; d < DirectionCount; ++d) {
        const int code = table[CellIndex(reply.x, reply.y) * DirectionCount + d];
        if (code <= 2) return ProbeReject;
        if (code <= LastStandingFive) return ProbeAccept;
        if (code <= LastOwnFive)
            ++ownFives;
        else if (code <= LastFiveCode)
            ++otherFives;
        else if (code <= LastOwnFour)
            ++ownFours;
        else if (code <= LastOtherFour)
            ++otherFours;
    }
    const int own = std::min(ownFives, 2) + std::min(ownFours, 2);
    const int other = std::min(otherFives, 2) + std::min(otherFours, 2);
    if (own >= 2) return ProbeReject;
    if (other >= 2) return ProbeAccept;
    return ProbeUndecided;
}

// The first point in scan order with the smallest key below `limit`, skipping rejected points if
// asked; -1 when there is none.
int BestBelow(const std::uint32_t* keys, std::uint32_t limit, const std::uint8_t* results,
              bool skipRejected) {
    int best = -1;
    for (int p = 0; p < PointCount; ++p) {
        if (skipRejected && results[p] == ProbeReject) continue;
        if (keys[p] < limit) {
            best = p;
            limit = keys[p];
        }
    }
    return best;
}

// The first empty point, in scan order, where a stone of `side` makes a five that wins under the
// rule; `trial` is left as it was.
std::optional<BoardPoint> FivePoint(CPosition& trial, Colour side) {
    for (int x = 0; x < BoardSize; ++x)
        for (int y = 0; y < BoardSize; ++y) {
            if (trial.At(x, y) != Stone::Empty) continue;
            trial.Put(x, y, StoneOf(side));
            const bool five = trial.FindFive(side, x, y).has_value();
            trial.Put(x, y, Stone::Empty);
            if (five) return BoardPoint{x, y};
        }
    return std::nullopt;
}

}  // namespace

CShapeOpponent::CShapeOpponent() {
    CShapeRater::ClearShapes(m_probeShapes);
    CShapeRater::ClearShapes(m_shapes);
}

int CShapeOpponent::DepthForLevel(AiLevel level) {
    switch (level) {
        case AiLevel::Weak:
            return 6;
        case AiLevel::Smart:
            return 20;
        default:
            return 10;
    }
}

BoardPoint CShapeOpponent::PickReply() const {
    int best = 0;
    std::uint32_t bestKey = SortedKey(m_probeShapes, 0);
    for (int p = 1; p < PointCount; ++p) {
        const std::uint32_t key = SortedKey(m_probeShapes, p);
        if (key < bestKey) {
            best = p;
            bestKey = key;
        }
    }
    return {best / BoardSize, best % BoardSize};
}

void CShapeOpponent::ClearProbeResults() {
    m_probeResults.fill(ProbeNotRun);
}

// Plies alternate the viewing side on a grid that does not change, so a ply rates exactly what
// the ply two before it rated: once each side has had an undecided ply no later ply decides, and
// only the rating of the last ply has to be left in the probe table.
void CShapeOpponent::Probe(const CPosition& position, Colour colour, int ply, BoardPoint result) {
    int outcome = ProbeUndecided;
    for (int n = ply;; ++n) {
        const Colour side = (n - ply) % 2 == 0 ? colour : Other(colour);
        CShapeRater::ClearShapes(m_probeShapes);
        m_rater.RatePosition(position, side, m_probeShapes);
        outcome = JudgeReply(m_probeShapes, PickReply());
        if (outcome != ProbeUndecided || n >= m_searchDepth) break;
        if (n > ply) {
            const Colour lastSide = (m_searchDepth - n) % 2 == 0 ? side : Other(side);
            if (lastSide != side) {
                CShapeRater::ClearShapes(m_probeShapes);
                m_rater.RatePosition(position, lastSide, m_probeShapes);
            }
            break;
        }
    }
    m_probeResults[CellIndex(result.x, result.y)] = static_cast<std::uint8_t>(outcome);
}

BoardPoint CShapeOpponent::SearchMove(const CPosition& position, Colour colour) {
    ClearProbeResults();
    std::uint32_t keys[PointCount];
    for (int p = 0; p < PointCount; ++p) keys[p] = SortedKey(m_shapes, p);

    // The candidates are the points better than (0, 1), probed best first. Every probe of one
    // search ends the same way, so the first probe decides for all of them.
    const std::uint32_t floor = keys[CellIndex(0, 1)];
    const int first = BestBelow(keys, floor, m_probeResults.data(), false);
    if (first >= 0) {
        const BoardPoint candidate{first / BoardSize, first % BoardSize};
        Probe(position, colour, 1, candidate);
        const std::uint8_t outcome = m_probeResults[first];
        if (outcome == ProbeAccept) return candidate;
        for (int p = 0; p < PointCount; ++p)
            if (keys[p] < floor) m_probeResults[p] = outcome;
    }

    for (bool skipRejected : {true, false}) {
        const int best = BestBelow(keys, keys[0], m_probeResults.data(), skipRejected);
        if (best >= 0) return {best / BoardSize, best % BoardSize};
    }
    return {CentreX, CentreY};
}

BoardPoint CShapeOpponent::ChooseMove(const CPosition& position, Colour colour, AiLevel level) {
    assert((colour == Colour::White || colour == Colour::Black) && position.Size() == BoardSize);
    CShapeRater::ClearShapes(m_shapes);
    m_rater.RatePosition(position, colour, m_shapes);
    m_searchDepth = DepthForLevel(level);
    if (position.Rule() != GameRule::Freestyle) return RuleMove(position, colour);

    int lowest = NoShape;
    int lowestPoint = 0;
    for (int i = 0; i < PointCount * DirectionCount; ++i) {
        if (m_shapes[i] <= lowest) {
            lowest = m_shapes[i];
            lowestPoint = i / DirectionCount;
        }
    }
    if (lowest <= LastFiveCode) return {lowestPoint / BoardSize, lowestPoint % BoardSize};

    const BoardPoint move = SearchMove(position, colour);
    if (position.At(move.x, move.y) == Stone::Empty) return move;
    return BestEmptyPoint(position, colour);
}

// The codes take an overline for a five and see no forbidden point: the fives of either side are
// tried on the board first, and the search's point is kept only where the rule allows it.
BoardPoint CShapeOpponent::RuleMove(const CPosition& position, Colour colour) {
    CPosition trial = position;
    for (Colour side : {colour, Other(colour)}) {
        const std::optional<BoardPoint> five = FivePoint(trial, side);
        if (five && !position.Forbidden(five->x, five->y, colour)) return *five;
    }
    const BoardPoint move = SearchMove(position, colour);
    if (position.At(move.x, move.y) == Stone::Empty && !position.Forbidden(move.x, move.y, colour))
        return move;
    return BestEmptyPoint(position, colour);
}

// When the search leaves the computer only the occupied centre, or a point the rule forbids it:
// the best-coded empty point it may play, or failing that the one nearest the centre, so that
// the computer never loses its turn; (-1, -1) when the rule forbids every empty point.
BoardPoint CShapeOpponent::BestEmptyPoint(const CPosition& position, Colour colour) const {
    const StoneGrid& grid = position.Grid();
    const auto allowed = [&](int p) {
        return grid[p] == Stone::Empty && !position.Forbidden(p / BoardSize, p % BoardSize, colour);
    };
    int best = -1;
    std::uint32_t bestKey = NoCodes;
    for (int p = 0; p < PointCount; ++p) {
        const std::uint32_t key = SortedKey(m_shapes, p);
        if (key < bestKey && allowed(p)) {
            best = p;
            bestKey = key;
        }
    }
    if (best >= 0) return {best / BoardSize, best % BoardSize};
    int bestDistance = BoardSize;
    for (int p = 0; p < PointCount; ++p) {
        const int dx = std::abs(p / BoardSize - CentreX);
        const int dy = std::abs(p % BoardSize - CentreY);
        if (std::max(dx, dy) < bestDistance && allowed(p)) {
            best = p;
            bestDistance = std::max(dx, dy);
        }
    }
    if (best >= 0) return {best / BoardSize, best % BoardSize};
    if (position.Rule() != GameRule::Freestyle) return {-1, -1};
    return {CentreX, CentreY};
}
