// SPDX-License-Identifier: MIT
#include "session/record_replay.h"

#include <algorithm>
#include <utility>

#include "session/game_record.h"

// Builds the board points once from the moves, which must be declared first, and afterwards steps
// by changing only the shown count.
CRecordReplay::CRecordReplay(std::vector<PsqMove> moves)
    : m_moves(std::move(moves)), m_points(RecordPoints(m_moves)), m_shown(Count()) {}

bool CRecordReplay::StepTo(int shown) {
    const int next = std::clamp(shown, 0, Count());
    if (next == m_shown) return false;
    m_shown = next;
    return true;
}
