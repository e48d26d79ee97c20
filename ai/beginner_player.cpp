// SPDX-License-Identifier: MIT
// The threat seen is read from the shape codes level 1 rated the position with.
#include "ai/beginner_player.h"

#include <algorithm>

#include "ai/shape_patterns.h"

namespace {

// The other side's four is stopped by codes 15 to 23, its open three by 26 and 27.
constexpr int FirstStopFive = LastOwnFive + 1;
constexpr int FirstStopThree = LastOwnFour + 1;

// SplitMix64's finaliser: well-mixed 64 bits from any counter.
std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

}  // namespace

CBeginnerPlayer::CBeginnerPlayer(std::uint64_t seed) : m_seed(seed) {
    NewGame();
}

void CBeginnerPlayer::NewGame() {
    m_state = Mix(m_seed ^ Mix(++m_games));
}

std::uint64_t CBeginnerPlayer::NextRandom() {
    m_state += 0x9e3779b97f4a7c15ull;
    return Mix(m_state);
}

BoardPoint CBeginnerPlayer::ChooseMove(const CPosition& position, Colour colour) {
    const BoardPoint normal = m_shape.ChooseMove(position, colour, AiLevel::Normal);
    const ShapeTable& shapes = m_shape.Shapes();
    int lowest = NoShape;
    bool threeToStop = false;
    for (ShapeCode code : shapes) {
        lowest = std::min<int>(lowest, code);
        threeToStop = threeToStop || code == FirstStopThree || code == LastOtherFour;
    }
    if (lowest <= LastOwnFive) return normal;
    if (lowest >= FirstStopFive && lowest <= LastFiveCode) {
        return Chance(OverlookFourPercent) ? OwnBestPoint(position, colour, normal) : normal;
    }
    if (threeToStop && lowest > LastOwnFour && Chance(OverlookThreePercent))
        return OwnBestPoint(position, colour, normal);
    if (Chance(LoosePercent)) return LoosePoint(position, colour, normal);
    return normal;
}

// The best point by its own stones alone, as if the other side's were not there to see.
BoardPoint CBeginnerPlayer::OwnBestPoint(const CPosition& position, Colour colour,
                                         BoardPoint fallback) {
    CShapeRater::ClearShapes(m_own);
    m_rater.RateAll(position, colour, m_own, 1);
    int best = -1;
    std::uint32_t bestKey = NoCodes;
    for (int p = 0; p < PointCount; ++p) {
        const std::uint32_t key = SortedKey(m_own, p);
        if (key < bestKey && position.Grid()[p] == Stone::Empty &&
            !position.Forbidden(p / BoardSize, p % BoardSize, colour)) {
            best = p;
            bestKey = key;
        }
    }
    return best < 0 ? fallback : BoardPoint{best / BoardSize, best % BoardSize};
}

// One of the few best-coded empty points of level 1's rating, at random.
BoardPoint CBeginnerPlayer::LoosePoint(const CPosition& position, Colour colour,
                                       BoardPoint fallback) {
    const ShapeTable& shapes = m_shape.Shapes();
    int points[LooseChoices];
    std::uint32_t keys[LooseChoices];
    int count = 0;
    for (int p = 0; p < PointCount; ++p) {
        const std::uint32_t key = SortedKey(shapes, p);
        if (key == NoCodes || position.Grid()[p] != Stone::Empty ||
            position.Forbidden(p / BoardSize, p % BoardSize, colour))
            continue;
        int at = count < LooseChoices ? count++ : LooseChoices;
        while (at > 0 && keys[at - 1] > key) {
            if (at < LooseChoices) {
                keys[at] = keys[at - 1];
                points[at] = points[at - 1];
            }
            --at;
        }
        if (at < LooseChoices) {
            keys[at] = key;
            points[at] = p;
        }
    }
    if (count == 0) return fallback;
    const int pick = points[NextRandom() % static_cast<std::uint64_t>(count)];
    return {pick / BoardSize, pick % BoardSize};
}
