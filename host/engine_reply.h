// SPDX-License-Identifier: MIT
// What one line from a hosted Gomocup brain says: a move, OK, a message, a refusal or its ABOUT.
#pragma once

#include <QByteArray>
#include <QString>

#include "core/types.h"

enum class EReplyKind { Move, Ok, Message, Debug, Error, Unknown, Other };

struct CEngineReply {
    EReplyKind kind = EReplyKind::Other;
    // A Move's point, as written: it may still lie off the board.
    BoardPoint point{-1, -1};
    // What follows the keyword of MESSAGE, DEBUG, ERROR and UNKNOWN, or the whole line otherwise,
    // made printable.
    QString text;
};

// One line without its end. A move is two decimal numbers and a comma, blanks allowed around
// them; nothing else is.
CEngineReply ReadEngineReply(const QByteArray& line);
// The name="..." field of an ABOUT reply; empty when there is none.
QString AboutName(const QByteArray& line);
// At most `most` characters of text from an untrusted line, control characters and invalid
// UTF-8 shown as replacement marks.
QString PrintableText(const QByteArray& bytes, int most = 120);
