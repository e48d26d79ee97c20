// SPDX-License-Identifier: MIT
#include "ui/fallback_command.h"

#include <QProcess>

std::optional<CFallbackCommand> BuildFallbackCommand(const QString& command,
                                                     const QString& target) {
    qsizetype cut = command.indexOf(QStringLiteral("\"%1\""));
    if (cut < 0) cut = command.indexOf(QStringLiteral("%1"));
    const QString head = cut < 0 ? command : command.left(cut);
    // Measured as the one line "head target" would be, so nothing is ever run cut short.
    if (head.toUtf8().size() + 1 + target.toUtf8().size() > kFallbackCommandMaxBytes) {
        return std::nullopt;
    }
    QStringList words = QProcess::splitCommand(head);
    if (words.isEmpty()) return std::nullopt;
    CFallbackCommand result;
    result.program = words.takeFirst();
    result.arguments = words;
    result.arguments.append(target);
    return result;
}
