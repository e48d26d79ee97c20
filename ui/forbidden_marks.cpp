// SPDX-License-Identifier: MIT
#include "ui/forbidden_marks.h"

#include <QPainter>

#include "core/renju_judge.h"

namespace {

// A cross thinner and smaller than a stone, red as the last-move marker, with a light edge that
// reads on the blue, the wooden and the green board alike.
const QColor CrossRed(0xD4, 0x1A, 0x1A);
// The fourth value is alpha: 0xC0 of 0xFF lets about a quarter of the board show through the edge.
const QColor CrossEdge(0xFF, 0xF0, 0xE0, 0xC0);
constexpr double CrossHalf = 5.5;
// The middle of a 27-pixel stone square; with CrossHalf the arms run from 8 to 19 within it.
constexpr double StoneCentre = 13.5;

}  // namespace

// Whose turn it is comes from counting stones: black moves first, so equal counts, the empty
// board's 0 and 0 included, mean black is next.
std::vector<BoardPoint> ForbiddenPoints(const CBoard& board) {
    std::vector<BoardPoint> points;
    if (board.Rule() != GameRule::Renju || board.Turn() == TurnState::Over) return points;
    int black = 0, white = 0;
    for (int x = 0; x < BoardSize; ++x)
        for (int y = 0; y < BoardSize; ++y) {
            black += board.At(x, y) == Stone::Black;
            white += board.At(x, y) == Stone::White;
        }
    if (black != white) return points;
    // One judge, built from the position once the cheap tests have passed, answers for all the
    // empty points.
    CRenjuJudge judge(board.Position());
    for (int x = 0; x < BoardSize; ++x)
        for (int y = 0; y < BoardSize; ++y)
            if (board.At(x, y) == Stone::Empty && judge.Forbidden(x, y)) points.push_back({x, y});
    return points;
}

void DrawForbiddenMarks(QPainter& painter, const std::vector<BoardPoint>& points) {
    if (points.empty()) return;
    // The caller's pen and render hints come back at restore().
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // All the edges are drawn before any red, so no cross's edge covers a neighbour's red. The
    // wider pen leaves (4.0 - 2.2) / 2 = 0.9 pixels of light on each side.
    for (const auto& [pen, width] : {std::pair{CrossEdge, 4.0}, std::pair{CrossRed, 2.2}}) {
        painter.setPen(QPen(pen, width, Qt::SolidLine, Qt::RoundCap));
        for (BoardPoint p : points) {
            const QPointF c(SquareLeft(p.x) + StoneCentre, SquareLeft(p.y) + StoneCentre);
            painter.drawLine(c + QPointF(-CrossHalf, -CrossHalf),
                             c + QPointF(CrossHalf, CrossHalf));
            painter.drawLine(c + QPointF(-CrossHalf, CrossHalf),
                             c + QPointF(CrossHalf, -CrossHalf));
        }
    }
    painter.restore();
}
