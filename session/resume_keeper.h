// SPDX-License-Identifier: MIT
// CResumeKeeper: keeps the game running when the window closes and offers it at the next start.
#pragma once

#include <QString>
#include <optional>

#include "core/board.h"
#include "record/resume_record.h"

class CResumeKeeper {
  public:
    // The folder of INFO.INI; an empty one keeps nothing.
    explicit CResumeKeeper(QString directory);

    // The kept game, if there is one that can be read whole. A damaged one is removed and never
    // offered.
    std::optional<ResumeGame> Kept() const;
    // Keeps the board's game with its clock; a game the record format refuses is not kept.
    void Keep(const CBoard& board, std::int32_t elapsedSeconds, bool hintUsed) const;
    // Nothing is offered at the next start.
    void Drop() const;

  private:
    QString m_directory;
};
