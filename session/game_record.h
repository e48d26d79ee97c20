// SPDX-License-Identifier: MIT
// The stones of the board's game as a record holds them, and back.
#pragma once

#include <span>
#include <vector>

#include "core/board.h"
#include "record/psq_record.h"

// Every stone in the order played, black first; a computer-first game starts with the
// computer's opening stone, which the move list leaves out.
std::vector<PsqMove> RecordMoves(const CBoard& board);
std::vector<BoardPoint> RecordPoints(std::span<const PsqMove> moves);
