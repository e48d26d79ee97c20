// SPDX-License-Identifier: MIT
#include "session/game_record.h"

std::vector<PsqMove> RecordMoves(const CBoard& board) {
    std::vector<PsqMove> moves;
    // The opening stone is the one stone on the grid without a record.
    if (board.Steps() > board.MoveCount()) moves.push_back({7, 7, 0});
    for (int i = 0; i < board.MoveCount(); ++i) {
        const MoveRecord& record = board.Moves()[i];
        moves.push_back({record.x, record.y, 0});
    }
    return moves;
}

std::vector<BoardPoint> RecordPoints(std::span<const PsqMove> moves) {
    std::vector<BoardPoint> points;
    points.reserve(moves.size());
    for (const PsqMove& move : moves) points.push_back({move.x, move.y});
    return points;
}
