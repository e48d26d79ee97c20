// SPDX-License-Identifier: MIT
#include "session/board_options.h"

#include <QString>
#include <optional>

#include "store/info_store.h"

namespace {

const QString Section = QStringLiteral("PLT");

// The stored number when it is one of first..last, else nothing.
std::optional<int> StoredChoice(CInfoStore& info, const char* key, int first, int last) {
    const std::optional<QString> text = info.FindInfoValue(Section, QString::fromLatin1(key));
    if (!text) return std::nullopt;
    bool ok = false;
    const int value = text->trimmed().toInt(&ok);
    if (!ok || value < first || value > last) return std::nullopt;
    return value;
}

void Write(CInfoStore& info, const char* key, std::int32_t value) {
    info.WriteInfoValue(Section, QString::fromLatin1(key), QString::number(value));
}

}  // namespace

CBoardOptions ReadBoardOptions(CInfoStore& info) {
    CBoardOptions options;
    if (const auto v = StoredChoice(info, "lastmove", 0, 1)) options.lastMove = EShowOption(*v);
    if (const auto v = StoredChoice(info, "numbers", 0, 1)) options.numbers = EShowOption(*v);
    if (const auto v = StoredChoice(info, "board", 1, 3)) options.board = EBoardPicture(*v);
    return options;
}

void WriteLastMoveOption(CInfoStore& info, EShowOption option) {
    Write(info, "lastmove", static_cast<std::int32_t>(option));
}

void WriteNumbersOption(CInfoStore& info, EShowOption option) {
    Write(info, "numbers", static_cast<std::int32_t>(option));
}

void WriteBoardOption(CInfoStore& info, EBoardPicture board) {
    Write(info, "board", static_cast<std::int32_t>(board));
}
