// SPDX-License-Identifier: MIT
#include "ui/sized_message_box.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

#include "ui/dialog_buttons.h"

namespace {

// Room for the window manager's icon, its three buttons and its margins, and for a title face a
// little larger and bolder than the dialogs' own.
constexpr int TitleBarButtons = 140;
constexpr int TitleFaceGrowth = 140;  // percent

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
    if (missing <= 0 || label == nullptr) return;
    label->setMinimumWidth(label->width() + missing);
    QEvent relayout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &relayout);
}
