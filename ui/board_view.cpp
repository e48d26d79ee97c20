// SPDX-License-Identifier: MIT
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
constexpr qreal HintOpacity = 0.45;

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
    if (!m_hint || !area.intersects(HintRect())) return;
    painter.setOpacity(HintOpacity);
    painter.drawImage(HintRect(), m_hintStone);
}

QRect CBoardView::HintRect() const {
    if (!m_hint) return {};
    return QRect(SquareLeft(m_hint->x), SquareLeft(m_hint->y), StoneSquare - 1, StoneSquare - 1);
}

void CBoardView::ShowHint(BoardPoint point, const CSizedDC& stone, const CSizedDC& mask) {
    HideHint();
    // The board draws a stone by painting its square white through the mask, black where the
    // stone is, and then the picture over it; here the mask becomes the picture's alpha.
    const int s = m_target.Scale();
    const QImage& picture = stone.Picture(s);
    const QImage& cutout = mask.Picture(s);
    if (picture.isNull() || cutout.isNull()) return;
    m_hintStone = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < m_hintStone.height(); ++y) {
        for (int x = 0; x < m_hintStone.width(); ++x) {
            const bool inside =
                x < cutout.width() && y < cutout.height() && qGray(cutout.pixel(x, y)) < 128;
            if (!inside) m_hintStone.setPixel(x, y, 0);
        }
    }
    m_hint = point;
    update(HintRect());
}

void CBoardView::HideHint() {
    if (!m_hint) return;
    update(HintRect());
    m_hint.reset();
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
