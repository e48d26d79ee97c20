// SPDX-License-Identifier: MIT
// CShapeOpponent: the computer's move from the shape codes, with a probing search behind it.
#pragma once

#include <array>
#include <cstdint>

#include "ai/shape_code.h"
#include "ai/shape_rater.h"
#include "core/position.h"
#include "core/types.h"

// Plays a five at once where one can be made or must be stopped; otherwise probes the best
// candidate and falls back on the codes. The level sets only how deep a probe may go, never which
// point is chosen. Its tables stay as the last move left them, for inspection. The codes know
// free-style only: under another rule the fives are looked for on the board, and a point the
// rule forbids is never chosen.
class CShapeOpponent {
  public:
    CShapeOpponent();

    // The point `colour` plays next on `position`, which stays as it was.
    BoardPoint ChooseMove(const CPosition& position, Colour colour, AiLevel level);

    // The ply limit of a probe at a level: 6, 10 or 20; any other level searches like Normal.
    static int DepthForLevel(AiLevel level);

    // The last move's main rating, the last probe ply's rating, the probe outcome per point and
    // the ply limit it ran with.
    const ShapeTable& Shapes() const { return m_shapes; }
    const ShapeTable& ProbeShapes() const { return m_probeShapes; }
    const std::array<std::uint8_t, PointCount>& ProbeResults() const { return m_probeResults; }
    int SearchDepth() const { return m_searchDepth; }

  private:
    BoardPoint PickReply() const;
    BoardPoint SearchMove(const CPosition& position, Colour colour);
    void Probe(const CPosition& position, Colour colour, int ply, BoardPoint result);
    void ClearProbeResults();
    BoardPoint RuleMove(const CPosition& position, Colour colour);
    BoardPoint BestEmptyPoint(const CPosition& position, Colour colour) const;

    CShapeRater m_rater;
    ShapeTable m_probeShapes{};
    ShapeTable m_shapes{};
    std::array<std::uint8_t, PointCount> m_probeResults{};
    std::int32_t m_searchDepth = 0;
};
