// SPDX-License-Identifier: MIT
// The INI rules on the bytes of one file, scanning without copying its lines.
#include "store/profile_text.h"

#include <cstring>

#include "store/text_encoding.h"

namespace {

constexpr char Utf8Bom[] = "\xEF\xBB\xBF";

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// Where the line starting at `pos` ends, and where the next one starts.
struct CLineBounds {
    qsizetype end;
    qsizetype next;
};

CLineBounds LineAt(const QByteArray& bytes, qsizetype pos) {
    const qsizetype n = bytes.size();
    const char* data = bytes.constData();
    qsizetype end = pos;
    while (end < n && data[end] != '\n' && data[end] != '\r') ++end;
    if (end == n) return {end, n};
    if (data[end] == '\r' && end + 1 < n && data[end + 1] == '\n') return {end, end + 2};
    return {end, end + 1};
}

void TrimBlanks(const QByteArray& bytes, qsizetype& start, qsizetype& end) {
    const char* data = bytes.constData();
    while (start < end && IsBlank(data[start])) ++start;
    while (end > start && IsBlank(data[end - 1])) --end;
}

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A name as the caller gives it: blanks around it dropped like those in the file.
QString TrimName(const QString& name) {
    qsizetype start = 0;
    qsizetype end = name.size();
    while (start < end && name[start].unicode() < 0x80 && IsBlank(char(name[start].unicode())))
        ++start;
    while (end > start && name[end - 1].unicode() < 0x80 && IsBlank(char(name[end - 1].unicode())))
        --end;
    return name.mid(start, end - start);
}

bool HasLineBreakOrNul(const QString& text) {
    return text.contains(u'\n') || text.contains(u'\r') || text.contains(QChar(0));
}

// The first ValueLimit bytes of the UTF-8 form, never ending inside a character.
QString CutToLimit(const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    if (utf8.size() <= CProfileText::ValueLimit) return value;
    qsizetype cut = CProfileText::ValueLimit;
    while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80) --cut;
    return QString::fromUtf8(utf8.constData(), cut);
}

// A line of a file that is not UTF-8 as a whole: GBK, or UTF-8 added by hand, or else GBK with
// U+FFFD for the bytes that no encoding can read.
QString DecodeLine(QByteArrayView line) {
    if (auto gbk = DecodeGbkStrict(line)) return *gbk;
    if (IsValidUtf8(line)) return QString::fromUtf8(line);
    return DecodeGbkLossy(line);
}

}  // namespace

CProfileText::CProfileText(QByteArray bytes) : m_bytes(std::move(bytes)) {
    if (m_bytes.startsWith(Utf8Bom)) m_bodyStart = 3;
    if (IsValidUtf8(m_bytes)) return;
    // Line ends are never part of a GBK character, so the file goes over to UTF-8 line by line
    // before any name is looked at: in GBK a ']' byte may be the second half of a character.
    m_fromGbk = true;
    QByteArray utf8 = m_bytes.left(m_bodyStart);
    utf8.reserve(m_bytes.size() * 3 / 2);
    for (qsizetype pos = m_bodyStart; pos < m_bytes.size();) {
        const CLineBounds line = LineAt(m_bytes, pos);
        utf8.append(DecodeLine(QByteArrayView(m_bytes.constData() + pos, line.end - pos)).toUtf8());
        utf8.append(m_bytes.constData() + line.end, line.next - line.end);
        pos = line.next;
    }
    m_bytes = std::move(utf8);
}

QString CProfileText::Decode(CSpan span) const {
    return QString::fromUtf8(m_bytes.constData() + span.start, span.length);
}

QByteArray CProfileText::LineEnd() const {
    const qsizetype at = m_bytes.indexOf('\n', m_bodyStart);
    const qsizetype cr = m_bytes.indexOf('\r', m_bodyStart);
    if (cr >= 0 && (at < 0 || cr < at)) return cr + 1 == at ? QByteArray("\r\n") : QByteArray("\r");
    return QByteArray("\n");
}

CProfileText::CLookup CProfileText::Find(const QString& section, const QString& key) const {
    CLookup found;
    const char* data = m_bytes.constData();
    // A name that matches without regard to case has as many UTF-16 units, and no unit takes
    // more than three bytes of UTF-8: longer names in the file are passed over undecoded.
    const qsizetype keyBytesMax = key.size() * 3;
    const qsizetype sectionBytesMax = section.size() * 3;
    bool inMatching = false;
    bool inFirst = false;
    for (qsizetype pos = m_bodyStart; pos < m_bytes.size();) {
        const CLineBounds line = LineAt(m_bytes, pos);
        qsizetype start = pos;
        qsizetype end = line.end;
        TrimBlanks(m_bytes, start, end);
        if (start < end && data[start] == '[') {
            qsizetype nameEnd = start + 1;
            while (nameEnd < end && data[nameEnd] != ']') ++nameEnd;
            qsizetype nameStart = start + 1;
            TrimBlanks(m_bytes, nameStart, nameEnd);
            inMatching = nameEnd - nameStart <= sectionBytesMax &&
                         SameName(Decode({nameStart, nameEnd - nameStart}), section);
            inFirst = inMatching && !found.sectionFound;
            if (inFirst) {
                found.sectionFound = true;
                found.insertAt = line.next;
                found.insertNeedsEnd = line.next == line.end;
            }
        } else if (inMatching && start < end) {
            const char* equals =
                static_cast<const char*>(memchr(data + start, '=', size_t(end - start)));
            if (equals != nullptr) {
                qsizetype keyStart = start;
                qsizetype keyEnd = equals - data;
                TrimBlanks(m_bytes, keyStart, keyEnd);
                if (keyEnd > keyStart && keyEnd - keyStart <= keyBytesMax &&
                    SameName(Decode({keyStart, keyEnd - keyStart}), key)) {
                    qsizetype valueStart = equals - data + 1;
                    qsizetype valueEnd = end;
                    // The value ends at a NUL byte, as a C string would.
                    const char* nul = static_cast<const char*>(
                        memchr(data + valueStart, '\0', size_t(valueEnd - valueStart)));
                    if (nul != nullptr) valueEnd = nul - data;
                    TrimBlanks(m_bytes, valueStart, valueEnd);
                    found.keyFound = true;
                    found.keyLine = {pos, line.end - pos};
                    found.value = {valueStart, valueEnd - valueStart};
                    return found;
                }
            }
            if (inFirst) {
                found.insertAt = line.next;
                found.insertNeedsEnd = line.next == line.end;
            }
        }
        pos = line.next;
    }
    return found;
}

std::optional<QString> CProfileText::Read(const QString& section, const QString& key) const {
    const QString sectionName = TrimName(section);
    const QString keyName = TrimName(key);
    if (sectionName.isEmpty() || keyName.isEmpty()) return std::nullopt;
    const CLookup found = Find(sectionName, keyName);
    if (!found.keyFound) return std::nullopt;
    return CutToLimit(Decode(found.value));
}

bool CProfileText::Write(const QString& section, const QString& key, const QString& value) {
    const QString sectionName = TrimName(section);
    const QString keyName = TrimName(key);
    if (sectionName.isEmpty() || keyName.isEmpty() || HasLineBreakOrNul(sectionName) ||
        HasLineBreakOrNul(keyName) || sectionName.contains(u']') || keyName.contains(u'=') ||
        keyName.startsWith(u'[')) {
        return false;
    }
    // A value stays on its one line: a line break in it would start lines of its own.
    QString text = value.left(value.indexOf(QChar(0)));
    text.replace(u'\r', u' ').replace(u'\n', u' ');

    const CLookup found = Find(sectionName, keyName);
    const QByteArray end = LineEnd();
    const QByteArray keyLine = keyName.toUtf8() + '=' + text.toUtf8();

    // The new bytes: everything before `from` and after `to` kept, `insert` in between.
    qsizetype from = 0;
    qsizetype to = 0;
    QByteArray insert;
    if (found.keyFound) {
        from = found.keyLine.start;
        to = found.keyLine.start + found.keyLine.length;
        insert = keyLine;
    } else if (found.sectionFound) {
        from = to = found.insertAt;
        insert = (found.insertNeedsEnd ? end : QByteArray()) + keyLine + end;
    } else {
        from = to = m_bytes.size();
        const bool lastLineOpen =
            m_bytes.size() > m_bodyStart && !m_bytes.endsWith('\n') && !m_bytes.endsWith('\r');
        insert = (lastLineOpen ? end : QByteArray()) + '[' + sectionName.toUtf8() + ']' + end +
                 keyLine + end;
    }

    QByteArray result;
    result.reserve(m_bytes.size() + insert.size());
    result.append(m_bytes.constData(), from);
    result.append(insert);
    result.append(m_bytes.constData() + to, m_bytes.size() - to);
    m_bytes = std::move(result);
    return true;
}
