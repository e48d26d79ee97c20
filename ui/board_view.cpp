// SPDX-License-Identifier: MIT
// CBoardView: shows the board's drawing target in the window and follows its changes at once.
#include "ui/board_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <utility>

namespace {

// Red reads on the black and the white stone alike, and on none of the three boards is a stone
// red; the disc's light rim keeps it apart from a black stone's shading.
const QColor MarkerRed(0xE8, 0x1C, 0x1C);
const QColor MarkerRim(0xFF, 0xF0, 0xE0);
const QColor NumberOnBlack(Qt::white);
const QColor NumberOnWhite(Qt::black);
// The last number on a black stone takes a lighter red, to stand out from the dark stone.
const QColor LastOnBlack(0xFF, 0x5A, 0x48);
// The picture's stone is 27 pixels wide inside its 28-pixel square.
constexpr double StoneCentre = 13.5;

QPointF CentreOf(BoardPoint p) {
    return {SquareLeft(p.x) + StoneCentre, SquareLeft(p.y) + StoneCentre};
}

}  // namespace

CBoardView::CBoardView(CImageDrawTarget& target, QWidget* parent)
    : QWidget(parent), m_target(target) {
    // Clicks belong to the window, which turns them into points.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(target.Image().size() / target.Scale());
    m_target.SetChanged([this](const QRect& rect, RasterOp op) {
        // A finished stone or mark is shown at once, even while the computer is still thinking
        // and no event loop runs; other steps are gathered into the next paint.
        if (op == RopSrcAnd && m_immediate)
            repaint(rect);
        else
            update(rect);
    });
}

void CBoardView::SetMarks(CBoardMarks marks) {
    if (marks == m_marks) return;
    m_marks = std::move(marks);
    update();
}

void CBoardView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const int s = m_target.Scale();
    const QRect area = event->rect();
    // On a screen whose ratio is not the target's own the pictures are scaled, smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, devicePixelRatioF() != s);
    painter.drawImage(area, m_target.Image(),
                      QRect(area.x() * s, area.y() * s, area.width() * s, area.height() * s));
    DrawMarks(painter);
}

void CBoardView::DrawMarks(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont face(QStringLiteral("DejaVu Sans"));
    face.setBold(true);
    for (const CStoneNumber& stone : m_marks.numbers) {
        // Three digits need a smaller face to stay inside the stone.
        face.setPixelSize(stone.number >= 100 ? 10 : 13);
        painter.setFont(face);
        const bool last = m_marks.last && m_marks.last->point == stone.point;
        const bool black = stone.colour == Colour::Black;
        if (last)
            painter.setPen(black ? LastOnBlack : MarkerRed);
        else
            painter.setPen(black ? NumberOnBlack : NumberOnWhite);
        const QPointF centre = CentreOf(stone.point);
        painter.drawText(QRectF(centre.x() - 14, centre.y() - 14, 28, 28), Qt::AlignCenter,
                         QString::number(stone.number));
    }
    // With the numbers shown the last one is told by its red; without them a red disc marks it.
    if (!m_marks.last || !m_marks.numbers.empty()) return;
    painter.setPen(QPen(MarkerRim, 1.5));
    painter.setBrush(MarkerRed);
    painter.drawEllipse(CentreOf(m_marks.last->point), 5.0, 5.0);
}
