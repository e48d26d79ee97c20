// SPDX-License-Identifier: MIT
// Black's forbidden points under renju, found on the board and marked over it while black is to
// move.
#pragma once

#include <vector>

#include "core/board.h"

class QPainter;

// Every empty point the rule forbids black, in scan order, while the game runs and black is to
// move (as many black stones on the board as white ones); none under another rule.
std::vector<BoardPoint> ForbiddenPoints(const CBoard& board);

// A red cross on each point, in the board's logical pixels.
void DrawForbiddenMarks(QPainter& painter, const std::vector<BoardPoint>& points);
