// SPDX-License-Identifier: MIT
// CBoardView: shows the board's drawing target in the window and follows its changes at once.
#include "ui/board_view.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr qreal HintOpacity = 0.45;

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
        if (op == RopSrcAnd)
            repaint(rect);
        else
            update(rect);
    });
}

void CBoardView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const int s = m_target.Scale();
    const QRect area = event->rect();
    // On a screen whose ratio is not the target's own the pictures are scaled, smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, devicePixelRatioF() != s);
    painter.drawImage(area, m_target.Image(),
                      QRect(area.x() * s, area.y() * s, area.width() * s, area.height() * s));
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
