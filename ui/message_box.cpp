// SPDX-License-Identifier: MIT
#include "ui/message_box.h"

#include <QPushButton>

#include "ui/sized_message_box.h"

bool CMessageBox::Show(QWidget* parent, const QString& text, const QString& caption,
                       MessageIcon icon, MessageButtons buttons) {
    static const QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Warning,
                                              QMessageBox::Question};
    CSizedMessageBox box(icons[static_cast<int>(icon)], caption, text, parent);
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    QPushButton* cancel =
        buttons == MessageButtons::Ok ? nullptr : box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(buttons == MessageButtons::OkCancel ? cancel : ok);
    return box.exec() == QMessageBox::Ok;
}
