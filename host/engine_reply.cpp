// SPDX-License-Identifier: MIT
#include "host/engine_reply.h"

#include <QStringDecoder>
#include <optional>

namespace {

// A decimal number of at most four digits: no point of any board needs more.
std::optional<int> ReadNumber(QByteArray text) {
    text = text.trimmed();
    // Trimmed first, so blanks around the number do not count; four digits keep the value at 9999
    // or less, well within int.
    if (text.isEmpty() || text.size() > 4) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Only the line is upper-cased, so word must be given in capitals. The key has to end at a blank,
// a tab or the line's end: "ERRORS" is not ERROR.
bool StartsWithWord(const QByteArray& line, const char* word) {
    const QByteArray key(word);
    if (line.size() < key.size() || line.left(key.size()).toUpper() != key) return false;
    return line.size() == key.size() || line[key.size()] == ' ' || line[key.size()] == '\t';
}

}  // namespace

QString PrintableText(const QByteArray& bytes, int most) {
    QStringDecoder decode(QStringDecoder::Utf8);
    QString text = decode(bytes);
    QString shown;
    for (QChar c : text) {
        // Checked before a character is added, so a cut text holds at most `most` characters and
        // then the ellipsis.
        if (shown.size() >= most) {
            shown += QChar(0x2026);
            break;
        }
        shown += c.isPrint() ? c : QChar(QChar::ReplacementCharacter);
    }
    return shown.trimmed();
}

// Keywords are tried first, then OK, then a move; a line that fits none keeps the kind Other with
// its whole text.
CEngineReply ReadEngineReply(const QByteArray& line) {
    CEngineReply reply;
    const QByteArray trimmed = line.trimmed();
    static constexpr struct {
        const char* word;
        EReplyKind kind;
    } Keywords[] = {{"MESSAGE", EReplyKind::Message},
                    {"DEBUG", EReplyKind::Debug},
                    {"ERROR", EReplyKind::Error},
                    {"UNKNOWN", EReplyKind::Unknown}};
    for (const auto& keyword : Keywords) {
        if (StartsWithWord(trimmed, keyword.word)) {
            reply.kind = keyword.kind;
            reply.text = PrintableText(trimmed.mid(qsizetype(qstrlen(keyword.word))));
            return reply;
        }
    }
    reply.text = PrintableText(trimmed);
    if (trimmed.toUpper() == "OK") {
        reply.kind = EReplyKind::Ok;
        return reply;
    }
    const qsizetype comma = trimmed.indexOf(',');
    // Exactly one comma is needed: "7,8" goes on, while "7,8,1" stays Other.
    if (comma < 0 || trimmed.indexOf(',', comma + 1) >= 0) return reply;
    const std::optional<int> x = ReadNumber(trimmed.left(comma));
    const std::optional<int> y = ReadNumber(trimmed.mid(comma + 1));
    if (!x || !y) return reply;
    reply.kind = EReplyKind::Move;
    reply.point = {*x, *y};
    return reply;
}

// The key is searched for in a lower-case copy, but the name is cut from the line itself at the
// same offsets, so its capitals survive.
QString AboutName(const QByteArray& line) {
    const QByteArray lower = line.toLower();
    qsizetype at = 0;
    // The key at the line's start or after a comma or blank, so that author="name=x" is no name.
    while ((at = lower.indexOf("name=\"", at)) >= 0) {
        if (at == 0 || line[at - 1] == ',' || line[at - 1] == ' ') break;
        ++at;
    }
    if (at < 0) return {};
    // The key with its opening quote is 6 bytes long: for name="Abc" at 0, start is 6, end is 9
    // and the result is Abc.
    const qsizetype start = at + 6;
    const qsizetype end = line.indexOf('"', start);
    if (end < 0) return {};
    return PrintableText(line.mid(start, end - start), 40);
}
