// SPDX-License-Identifier: MIT
// Builds the browser command line that opens a link when the desktop could not.
#pragma once

#include <optional>

#include <QString>
#include <QStringList>

struct CFallbackCommand {
    QString program;
    QStringList arguments;
    bool operator==(const CFallbackCommand&) const = default;
};

// The command text, the blank and the target must fit the 520-byte buffer they were always
// built in, terminator included.
constexpr int kFallbackCommandMaxBytes = 519;

// The command is cut at its first "\"%1\"" (else its first "%1"; with neither it is kept whole),
// split into program and arguments by the usual quoting rules, and the target follows as one
// argument of its own, whatever blanks or quotes it holds. Empty when the command names no
// program or the whole line would not fit.
std::optional<CFallbackCommand> BuildFallbackCommand(const QString& command, const QString& target);
