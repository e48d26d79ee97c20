// SPDX-License-Identifier: MIT
// The message boxes of the game window, reached through this interface so tests can answer them.
#pragma once

#include <QRect>
#include <QString>
#include <QVector>

class QWidget;

enum class MessageIcon : int { Information = 0, Exclamation = 1, Question = 2 };
// The default button, the one that Enter and Space press, shown as such, is the safe answer:
// Cancel for OkCancel, OK for OkDefaultCancel.
enum class MessageButtons : int { Ok = 0, OkCancel = 1, OkDefaultCancel = 2 };

class CMessageService {
  public:
    virtual ~CMessageService() = default;
    // Shows the box modally; true when it was answered OK.
    virtual bool Show(QWidget* parent, const QString& text, const QString& caption,
                      MessageIcon icon, MessageButtons buttons) = 0;
    // An OK box placed, where the screen has room, over none of the rectangles (in global
    // coordinates) it must leave in sight; true when answered OK.
    virtual bool ShowClearOf(QWidget* parent, const QString& text, const QString& caption,
                             MessageIcon icon, const QVector<QRect>& inSight) {
        static_cast<void>(inSight);
        return Show(parent, text, caption, icon, MessageButtons::Ok);
    }
};
