// SPDX-License-Identifier: MIT
#include "ui/sized_message_box.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <limits>

#include "ui/dialog_buttons.h"

namespace {

// Room for the window manager's icon, its three buttons and its margins, and for a title face a
// little larger and bolder than the dialogs' own.
constexpr int TitleBarButtons = 140;
constexpr int TitleFaceGrowth = 140;  // percent
// What a window manager's frame may add around the box: borders, and the title bar above.
constexpr int FrameSide = 8;
constexpr int FrameTop = 40;
// The step of the places tried for a box that must leave rectangles in sight.
constexpr int PlaceStep = 8;

}  // namespace

CSizedMessageBox::CSizedMessageBox(Icon icon, const QString& caption, const QString& text,
                                   QWidget* parent)
    : QMessageBox(icon, caption, text, NoButton, parent) {
    setTextFormat(Qt::PlainText);
}

int CSizedMessageBox::TitleWidth() const {
    QFont face = QApplication::font();
    face.setBold(true);
    const int caption = QFontMetrics(face).horizontalAdvance(windowTitle());
    return caption * TitleFaceGrowth / 100 + TitleBarButtons;
}

void CSizedMessageBox::showEvent(QShowEvent* event) {
    ClearAutoDefault(*this);
    // The box sizes itself to its text as it is shown, and again at every layout request; a
    // text label as much wider as the title needs makes it wide enough every time.
    QMessageBox::showEvent(event);
    const int missing = TitleWidth() - width();
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (missing <= 0 || label == nullptr) {
        PlaceInSight();
        return;
    }
    label->setMinimumWidth(label->width() + missing);
    QEvent relayout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &relayout);
    PlaceInSight();
}

// The box as placed (centred on its parent) when that covers nothing to keep in sight, else the
// free place on the screen nearest to that.
void CSizedMessageBox::PlaceInSight() {
    if (m_inSight.isEmpty() || screen() == nullptr) return;
    const QRect area = screen()->availableGeometry();
    const QSize framed = size() + QSize(2 * FrameSide, FrameTop + FrameSide);
    const auto covers = [&](QPoint at) {
        const QRect box(at, framed);
        for (const QRect& r : m_inSight)
            if (box.intersects(r)) return true;
        return false;
    };
    const QPoint wanted = pos();
    if (!covers(wanted)) return;
    QPoint best = wanted;
    qint64 nearest = std::numeric_limits<qint64>::max();
    for (int y = area.top(); y + framed.height() <= area.bottom() + 1; y += PlaceStep)
        for (int x = area.left(); x + framed.width() <= area.right() + 1; x += PlaceStep) {
            const qint64 dx = x - wanted.x(), dy = y - wanted.y();
            if (dx * dx + dy * dy >= nearest || covers({x, y})) continue;
            nearest = dx * dx + dy * dy;
            best = {x, y};
        }
    move(best);
}
