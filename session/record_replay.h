// SPDX-License-Identifier: MIT
// CRecordReplay: an opened game record, looked at one move at a time.
#pragma once

#include <span>
#include <vector>

#include "core/board.h"
#include "record/psq_record.h"

class CRecordReplay {
  public:
    // Starts at the record's last move.
    explicit CRecordReplay(std::vector<PsqMove> moves);

    int Count() const { return static_cast<int>(m_moves.size()); }
    // How many of the record's stones are on the board.
    int Shown() const { return m_shown; }
    // Moves to the given number of stones, kept within 0..Count(); false when nothing changed.
    bool StepTo(int shown);
    // The stones shown now, in the order played.
    std::span<const BoardPoint> ShownPoints() const {
        return std::span(m_points).first(static_cast<std::size_t>(m_shown));
    }
    const std::vector<PsqMove>& Moves() const { return m_moves; }

  private:
    std::vector<PsqMove> m_moves;
    std::vector<BoardPoint> m_points;
    int m_shown = 0;
};
