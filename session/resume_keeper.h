// SPDX-License-Identifier: MIT
// CResumeKeeper: keeps the game running when the window closes and offers it at the next start.
#pragma once

#include <QString>
#include <optional>

#include "core/board.h"
#include "record/resume_record.h"
#include "store/settings_file.h"

class CResumeKeeper {
  public:
    // The folder of INFO.INI; an empty one keeps nothing.
    explicit CResumeKeeper(QString directory);

    // The kept game, if there is one that can be read whole and that the game itself could have
    // kept; a damaged or impossible one is removed and never offered. Leftovers of writers
    // killed mid-write go first. A game returned is being offered until it is resumed or
    // dropped: a close meanwhile leaves it as it is.
    std::optional<ResumeGame> Kept();
    // The offered game goes on; its file stays until the window closes.
    void Resumed() { m_offered = false; }
    // Keeps the board's game with its clock, waiting at most the store's wait for another
    // writer's lock; Refused when the record format refuses the game or there is no folder.
    EFileWrite Keep(const CBoard& board, std::int32_t elapsedSeconds, bool hintUsed);
    // Nothing is offered at the next start.
    void Drop();
    // As the window closes, however it closes: keeps the running game, or else leaves nothing to
    // offer, but for a game still being offered. Nothing changes the file afterwards. Busy when
    // another game held the lock for the whole wait, so the running game is lost.
    EFileWrite Close(const CBoard& board, bool running, std::int32_t elapsedSeconds, bool hintUsed);

  private:
    QString m_directory;
    bool m_offered = false;
    bool m_closed = false;
};
