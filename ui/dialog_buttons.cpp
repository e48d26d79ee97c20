// SPDX-License-Identifier: MIT
#include "ui/dialog_buttons.h"

#include <QKeyEvent>
#include <QPushButton>

// Clears auto-default on the buttons present at the call, nested ones included, and recognises a
// plain Enter.
void ClearAutoDefault(QWidget& dialog) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) button->setAutoDefault(false);
}

bool IsEnterKey(const QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier itself, so that bit is masked out.
    return enter && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}
