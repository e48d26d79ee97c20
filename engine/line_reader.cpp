// SPDX-License-Identifier: MIT
// A line past the limit is dropped as it arrives, so no input grows the buffer beyond it.
#include "engine/line_reader.h"

void CLineReader::Feed(std::string_view chunk) {
    for (char c : chunk) {
        if (c == '\n' || c == '\r') {
            EndLine();
        } else if (m_skipping) {
            continue;
        } else if (m_current.size() == m_limit) {
            // Only the fact that the line was too long is kept, never its bytes.
            m_skipping = true;
            m_current.clear();
        } else {
            m_current.push_back(c);
        }
    }
}

std::optional<CInputLine> CLineReader::Next() {
    if (m_ready.empty()) return std::nullopt;
    CInputLine line = std::move(m_ready.front());
    m_ready.pop_front();
    return line;
}

void CLineReader::EndLine() {
    if (m_skipping) {
        m_ready.push_back({{}, true});
    } else if (!m_current.empty()) {
        m_ready.push_back({m_current, false});
    }
    m_current.clear();
    m_skipping = false;
}
