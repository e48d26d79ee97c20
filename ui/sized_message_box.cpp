// SPDX-License-Identifier: MIT
#include "ui/sized_message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>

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
    // The box sizes itself to its text as it is shown; it may grow for its title, never shrink.
    QMessageBox::showEvent(event);
    if (width() < TitleWidth()) setFixedWidth(TitleWidth());
}
