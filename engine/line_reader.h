// SPDX-License-Identifier: MIT
// Splits the brain's input into lines in bounded memory, however long a line runs.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

// One line of input without its end; a line over the limit comes with no text and tooLong set.
struct CInputLine {
    std::string text;
    bool tooLong = false;
    friend bool operator==(const CInputLine&, const CInputLine&) = default;
};

class CLineReader {
  public:
    // Long enough for any command a manager sends, "INFO folder" with a long path included.
    static constexpr std::size_t DefaultLimit = 4096;

    explicit CLineReader(std::size_t limit = DefaultLimit) : m_limit(limit) {}

    // Takes the next chunk of input. LF, CR and CR LF all end a line; empty lines are dropped.
    void Feed(std::string_view chunk);
    // The end of input also ends a last line that has no line end.
    void Finish() { EndLine(); }
    // The next complete line, in input order.
    std::optional<CInputLine> Next();

  private:
    void EndLine();

    std::size_t m_limit;
    std::string m_current;
    // Set once the current line has passed the limit: the rest of it is skipped up to its end.
    bool m_skipping = false;
    std::deque<CInputLine> m_ready;
};
