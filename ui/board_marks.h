// SPDX-License-Identifier: MIT
// What the board view draws over the stones: the last stone's marker, the move numbers and
// black's forbidden points.
#pragma once

#include <optional>
#include <vector>

#include "core/board.h"

struct CStoneNumber {
    BoardPoint point;
    int number;  // 1 for the game's first stone
    Colour colour;
    friend bool operator==(const CStoneNumber&, const CStoneNumber&) = default;
};

struct CBoardMarks {
    // The stone placed last, marked; none on an empty board or with the marker off.
    std::optional<CStoneNumber> last;
    // Every stone with its number, in the order played; empty with the numbers off.
    std::vector<CStoneNumber> numbers;
    // The empty points black may not play now (ui/forbidden_marks.h).
    std::vector<BoardPoint> forbidden;
    friend bool operator==(const CBoardMarks&, const CBoardMarks&) = default;
};

// From the board's move list; the computer's opening stone, which the list leaves out, is 1.
CBoardMarks MarksOf(const CBoard& board, bool lastMove, bool numbers);
