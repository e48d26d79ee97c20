// SPDX-License-Identifier: MIT
// CMessageBox: the game window's message boxes as Qt message boxes.
#include "ui/message_box.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

bool CMessageBox::Show(QWidget* parent, const QString& text, const QString& caption,
                       MessageIcon icon, MessageButtons buttons) {
    static const QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Warning,
                                              QMessageBox::Question};
    QMessageBox box(icons[static_cast<int>(icon)], caption, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    box.addButton(QMessageBox::Ok);
    if (buttons == MessageButtons::OkCancel)
        box.setDefaultButton(box.addButton(QMessageBox::Cancel));
    return box.exec() == QMessageBox::Ok;
}
