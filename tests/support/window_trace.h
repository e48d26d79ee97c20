// SPDX-License-Identifier: MIT
// CWindowTrace: the one trace that every recording double of the windows' services writes to.
#pragma once

#include <QString>
#include <QStringList>
#include <ostream>
#include <utility>

// Failure messages show texts as they are.
inline std::ostream& operator<<(std::ostream& os, const QString& text) {
    return os << text.toStdString();
}

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << text.toStdString();
}

inline void PrintTo(const QStringList& lines, std::ostream* os) {
    *os << "{\n";
    for (QString line : lines) *os << "  \"" << line.replace('\n', "\\n").toStdString() << "\"\n";
    *os << "}";
}

class CWindowTrace {
  public:
    void Add(const QString& line) { m_lines.append(line); }
    // What was recorded since the last call.
    QStringList Take() { return std::exchange(m_lines, {}); }
    const QStringList& Lines() const { return m_lines; }

  private:
    QStringList m_lines;
};
