// SPDX-License-Identifier: MIT
#include "tests/i18n/text_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

namespace {

// Finds widget texts that don't fit where they are drawn, and gathers the texts a window shows.
// CutTexts walks the window's descendants and hands each label, button and group box to its own
// check; the checks append a readable line to one shared list, so an empty list means nothing was
// found cut. Sizes are read as they stand, so the window must have its final layout and language
// before the call. ShownTexts makes a similar walk but only collects.
QString Describe(const QWidget& widget, const QString& text) {
    return QStringLiteral("%1 \"%2\"")
        .arg(widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                           : widget.objectName(),
             text);
}

QString Size(const QSize& size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// The room the style draws a button's text in.
QRect ButtonTextRoom(QAbstractButton& button) {
    // The style computes its rectangles from this option, so it carries the button's own state,
    // text and icon.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    // Check boxes and radio buttons lose width to their indicator, so they have contents
    // rectangles of their own; other buttons are measured as push buttons.
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(&button) != nullptr) element = QStyle::SE_CheckBoxContents;
    if (qobject_cast<QRadioButton*>(&button) != nullptr) element = QStyle::SE_RadioButtonContents;
    return button.style()->subElementRect(element, &option, &button);
}

// Lays the text out in the label's room as the label would, and reports it if the result sticks
// out on any side.
void CheckLabel(QLabel& label, QStringList& cut) {
    if (label.text().isEmpty()) return;
    // The label's margin lies inside its contents rectangle and is taken off each side: 100x20
    // with a margin of 2 leaves 96x16.
    const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(),
                                                     -label.margin(), -label.margin());
    // Without the wrap flag, a text that wraps onto several lines would be measured as one long
    // line and reported as cut.
    int flags = static_cast<int>(label.alignment());
    if (label.wordWrap()) flags |= Qt::TextWordWrap;
    const QRect needed = label.fontMetrics().boundingRect(room, flags, label.text());
    if (!room.contains(needed))
        cut << Describe(label, label.text()) +
                   QStringLiteral(" needs %1, has %2").arg(Size(needed.size()), Size(room.size()));
}

void CheckButton(QAbstractButton& button, QStringList& cut) {
    if (button.text().isEmpty()) return;
    const QRect room = ButtonTextRoom(button);
    // The mnemonic flag keeps the ampersand of a shortcut such as "&Save" from being counted as a
    // drawn character.
    const QSize needed = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    // A push button's text is drawn centred in the room, a check box's from its left edge.
    if (needed.width() > room.width() || needed.height() > room.height() ||
        !button.rect().contains(room))
        cut << Describe(button, button.text()) +
                   QStringLiteral(" needs %1, has %2").arg(Size(needed), Size(room.size()));
}

// Only the title's width is compared, with the rectangle the style grants it; that rectangle must
// also lie inside the box.
void CheckGroupBox(QGroupBox& box, QStringList& cut) {
    if (box.title().isEmpty()) return;
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label =
        box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    const int needed = box.fontMetrics().horizontalAdvance(box.title());
    if (!box.rect().contains(label) || label.width() < needed)
        cut << Describe(box, box.title()) + QStringLiteral(" needs %1 wide, has %2 in %3")
                                                .arg(needed)
                                                .arg(label.width())
                                                .arg(box.width());
}

}  // namespace

QStringList CutTexts(QWidget& window) {
    QStringList cut;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // Visibility is asked relative to the window, so this works before the window is shown,
        // while widgets hidden within it are skipped.
        if (!widget->isVisibleTo(&window)) continue;
        QWidget* parent = widget->parentWidget();
        // A child's geometry is in its parent's coordinates, which makes it comparable with the
        // parent's rect; a separate window's is in screen coordinates and is left out.
        if (parent != nullptr && !widget->isWindow() &&
            !parent->rect().contains(widget->geometry()))
            cut << Describe(*widget, QString()) + QStringLiteral(" reaches outside its parent");
        if (auto* label = qobject_cast<QLabel*>(widget)) CheckLabel(*label, cut);
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) CheckButton(*button, cut);
        if (auto* box = qobject_cast<QGroupBox*>(widget)) CheckGroupBox(*box, cut);
    }
    return cut;
}

// The list starts with the window title, then a menu's actions, then the visible descendants; a
// text shown twice appears twice.
QStringList ShownTexts(QWidget& window) {
    QStringList texts{window.windowTitle()};
    // A menu paints its actions itself instead of making a child widget for each, so the walk
    // below would miss them.
    if (auto* menu = qobject_cast<QMenu*>(&window))
        for (const QAction* action : menu->actions()) texts << action->text();
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window)) continue;
        if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
        if (auto* box = qobject_cast<QGroupBox*>(widget)) texts << box->title();
    }
    // Untitled windows, menu separators and buttons with only an icon add empty strings, which are
    // dropped here.
    texts.removeAll(QString());
    return texts;
}
