// SPDX-License-Identifier: MIT
// CBoardView: shows the board's drawing target in the window and follows its changes at once.
#include "ui/board_view.h"

#include <QPaintEvent>
#include <QPainter>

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
}
