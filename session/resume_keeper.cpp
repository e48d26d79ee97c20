// SPDX-License-Identifier: MIT
#include "session/resume_keeper.h"

#include <utility>

#include "record/resume_file.h"
#include "session/game_record.h"

CResumeKeeper::CResumeKeeper(QString directory) : m_directory(std::move(directory)) {}

std::optional<ResumeGame> CResumeKeeper::Kept() const {
    if (m_directory.isEmpty()) return std::nullopt;
    const CResumeFile file(m_directory);
    const ResumeReadResult read = file.Load();
    if (read.Ok()) return read.game;
    if (read.fault != EResumeFault::Missing) file.Remove();
    return std::nullopt;
}

void CResumeKeeper::Keep(const CBoard& board, std::int32_t elapsedSeconds, bool hintUsed) const {
    if (m_directory.isEmpty()) return;
    ResumeGame game;
    game.mode = static_cast<std::int32_t>(board.Mode());
    game.level = static_cast<std::int32_t>(board.Level());
    game.elapsedSeconds = elapsedSeconds;
    game.hintUsed = hintUsed;
    game.moves = RecordMoves(board);
    const CResumeFile file(m_directory);
    // A game the file cannot hold must not leave an older one to be offered in its place.
    if (!file.Save(game)) file.Remove();
}

void CResumeKeeper::Drop() const {
    if (m_directory.isEmpty()) return;
    CResumeFile(m_directory).Remove();
}
