// SPDX-License-Identifier: MIT
#include "ui/text_room.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <algorithm>

namespace {

// The room the style draws a button's text in, at the button's present size.
QRect ButtonTextRoom(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    // A push button unless a cast below succeeds; qobject_cast gives null for a button of another
    // class.
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&button) != nullptr) element = QStyle::SE_CheckBoxContents;
    if (qobject_cast<const QRadioButton*>(&button) != nullptr)
        element = QStyle::SE_RadioButtonContents;
    return button.style()->subElementRect(element, &option, &button);
}

}  // namespace

// Adds to the text's width whatever the control now spends on other things, its present width less
// its text room. With a text of 80 in a button 100 wide that leaves 76 for text, the result is 80
// + 100 - 76 = 104.
int WidthForText(const QWidget& control, const QString& text) {
    // With this flag the ampersand that marks a shortcut key takes no width.
    const int textWidth = control.fontMetrics().size(Qt::TextShowMnemonic, text).width();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return textWidth + button->width() - ButtonTextRoom(*button).width();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return textWidth + label->width() - label->contentsRect().width() + 2 * label->margin();
    if (const auto* box = qobject_cast<const QGroupBox*>(&control)) {
        // The title sits in the frame's top edge, with the same margin on either side.
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = text;
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        return 2 * title.left() + textWidth;
    }
    return textWidth;
}

int WidthForText(const QWidget& control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return WidthForText(control, button->text());
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return WidthForText(control, label->text());
    if (const auto* box = qobject_cast<const QGroupBox*>(&control))
        return WidthForText(control, box->title());
    // No text is known here, so the present width is returned and Widen to it changes nothing.
    return control.width();
}

// Never shrinks a control. For EAnchor::Centre half the growth goes to the left: from left 50 and
// width 100 to width 131, the left edge moves by 31 / 2 = 15 to 35.
int Widen(QWidget& control, int width, EAnchor anchor, int left, int right) {
    const int growth = width - control.width();
    if (growth <= 0) return 0;
    QRect place = control.geometry();
    if (anchor == EAnchor::Centre) place.moveLeft(place.left() - growth / 2);
    place.setWidth(width);
    if (place.right() > right) place.moveRight(right);
    // Checked after the right limit, so a control wider than the whole span starts at left and
    // runs past right.
    if (place.left() < left) place.moveLeft(left);
    control.setGeometry(place);
    return growth;
}

// Grows one pixel at a time with the left edge and height kept, so it stops at the first width
// that fits. On false the label keeps the width it has reached.
bool WidenToWrap(QWidget& label, int right) {
    while (label.heightForWidth(label.width()) > label.height()) {
        if (label.geometry().right() >= right) return false;
        label.resize(label.width() + 1, label.height());
    }
    return true;
}
