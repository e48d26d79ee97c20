// SPDX-License-Identifier: MIT
// CProfileText: the bytes of an INI file and the rules for reading and writing one value in them.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Section and key names match without regard to case, blanks around names and values are
// dropped, and the first matching key in file order wins. Every line but the one written stays
// as it was. A file that is not valid UTF-8 is read as GBK, the code page of older copies of this
// file, and written back whole in UTF-8.
class CProfileText {
  public:
    explicit CProfileText(QByteArray bytes);

    // The value, cut to ValueLimit bytes of UTF-8 on a character boundary; nullopt if missing.
    std::optional<QString> Read(const QString& section, const QString& key) const;
    // Sets the value in place, or adds the key or the section; false (nothing changed) when a
    // name cannot stand in a line of the file.
    bool Write(const QString& section, const QString& key, const QString& value);

    // The contents in UTF-8 with what was written; a GBK file comes back whole in UTF-8.
    const QByteArray& Bytes() const { return m_bytes; }
    bool WasGbk() const { return m_fromGbk; }

    static constexpr int ValueLimit = 254;

  private:
    struct CSpan {
        qsizetype start = 0;
        qsizetype length = 0;
    };
    struct CLookup {
        bool keyFound = false;
        CSpan keyLine;  // the whole line of the key, without its line end
        CSpan value;    // the value, blanks dropped
        bool sectionFound = false;
        qsizetype insertAt = 0;  // just after the last non-blank line of the first section
        bool insertNeedsEnd = false;
    };

    CLookup Find(const QString& section, const QString& key) const;
    QString Decode(CSpan span) const;
    QByteArray LineEnd() const;

    QByteArray m_bytes;         // always UTF-8
    qsizetype m_bodyStart = 0;  // after a byte-order mark
    bool m_fromGbk = false;
};
