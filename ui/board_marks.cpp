// SPDX-License-Identifier: MIT
#include "ui/board_marks.h"

// Numbers the stones once in playing order, then takes both the last marker and the number list
// from that sequence; forbidden is left empty here.
CBoardMarks MarksOf(const CBoard& board, bool lastMove, bool numbers) {
    std::vector<CStoneNumber> stones;
    if (board.Steps() > board.MoveCount() && board.At(7, 7) == Stone::Black)
        stones.push_back({{7, 7}, 1, Colour::Black});
    for (int i = 0; i < board.MoveCount(); ++i) {
        const MoveRecord& record = board.Moves()[i];
        stones.push_back(
            {{record.x, record.y}, static_cast<int>(stones.size()) + 1, record.colour});
    }
    CBoardMarks marks;
    // Copied before the move below empties stones.
    if (lastMove && !stones.empty()) marks.last = stones.back();
    if (numbers) marks.numbers = std::move(stones);
    return marks;
}
