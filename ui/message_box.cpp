// SPDX-License-Identifier: MIT
#include "ui/message_box.h"

#include <QPushButton>

#include "ui/sized_message_box.h"

namespace {

// Each call builds a box on the stack, runs it modally and reduces the answer to whether OK was
// pressed. The table is indexed by the value of MessageIcon, so its order must follow that enum:
// Exclamation is 1 and picks Warning.
const QMessageBox::Icon Icons[] = {QMessageBox::Information, QMessageBox::Warning,
                                   QMessageBox::Question};

}  // namespace

bool CMessageBox::ShowClearOf(QWidget* parent, const QString& text, const QString& caption,
                              MessageIcon icon, const QVector<QRect>& inSight) {
    CSizedMessageBox box(Icons[static_cast<int>(icon)], caption, text, parent);
    box.setDefaultButton(box.addButton(QMessageBox::Ok));
    box.KeepInSight(inSight);
    return box.exec() == QMessageBox::Ok;
}

bool CMessageBox::Show(QWidget* parent, const QString& text, const QString& caption,
                       MessageIcon icon, MessageButtons buttons) {
    CSizedMessageBox box(Icons[static_cast<int>(icon)], caption, text, parent);
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    QPushButton* cancel =
        buttons == MessageButtons::Ok ? nullptr : box.addButton(QMessageBox::Cancel);
    // OkDefaultCancel has both buttons too, but only OkCancel makes Cancel the default, so cancel
    // is never null here.
    box.setDefaultButton(buttons == MessageButtons::OkCancel ? cancel : ok);
    return box.exec() == QMessageBox::Ok;
}
