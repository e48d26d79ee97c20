// SPDX-License-Identifier: MIT
// CBeginnerPlayer: level 0, the normal opponent's move but, by a seeded chance, blind to a threat.
#pragma once

#include <cstdint>

#include "ai/shape_code.h"
#include "ai/shape_opponent.h"
#include "ai/shape_rater.h"
#include "core/opponent.h"

// Plays level 1's point, except that at times it overlooks the other side's threat (an open
// three often, a four now and then) and plays its own best shape instead, and at times takes one
// of its few best points at random. A five of its own it never misses, nor does it play a point
// the rule forbids it. The chances come from its
// seed and the number of games since it was made, so a seed replays every game exactly.
class CBeginnerPlayer : public COpponent {
  public:
    // Chances in percent per move where they apply.
    static constexpr int OverlookFourPercent = 5;
    static constexpr int OverlookThreePercent = 20;
    static constexpr int LoosePercent = 4;
    // A loose move is one of this many best points.
    static constexpr int LooseChoices = 3;

    explicit CBeginnerPlayer(std::uint64_t seed);

    void StartThinking(const CPosition& position, Colour colour,
                       COpponentListener& listener) override {
        listener.Answered(ChooseMove(position, colour));
    }
    // A move takes well under a millisecond: there is nothing to stop.
    void StopThinking() override {}
    // The next game draws its chances from a stream of its own.
    void NewGame() override;

    BoardPoint ChooseMove(const CPosition& position, Colour colour);

  private:
    std::uint64_t NextRandom();
    bool Chance(int percent) { return NextRandom() % 100 < static_cast<std::uint64_t>(percent); }
    BoardPoint OwnBestPoint(const CPosition& position, Colour colour, BoardPoint fallback);
    BoardPoint LoosePoint(const CPosition& position, Colour colour, BoardPoint fallback);

    CShapeOpponent m_shape;
    CShapeRater m_rater;
    ShapeTable m_own{};
    std::uint64_t m_seed;
    std::uint64_t m_games = 0;
    std::uint64_t m_state = 0;
};
