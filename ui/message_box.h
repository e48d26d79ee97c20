// SPDX-License-Identifier: MIT
// CMessageBox: the game window's message boxes as Qt message boxes.
#pragma once

#include "ui/message_service.h"

class CMessageBox : public CMessageService {
  public:
    bool Show(QWidget* parent, const QString& text, const QString& caption, MessageIcon icon,
              MessageButtons buttons) override;
    bool ShowClearOf(QWidget* parent, const QString& text, const QString& caption, MessageIcon icon,
                     const QVector<QRect>& inSight) override;
};
