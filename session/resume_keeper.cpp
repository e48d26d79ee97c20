// SPDX-License-Identifier: MIT
#include "session/resume_keeper.h"

#include <utility>

#include "record/resume_file.h"
#include "session/game_record.h"
#include "store/info_file.h"

// Carries one unfinished game across a restart through a file in the given directory. Two flags
// steer it: m_offered protects a loaded game from being dropped at close, and m_closed turns Kept,
// Keep and Drop into early returns after Close. With an empty directory the file is never touched.
CResumeKeeper::CResumeKeeper(QString directory) : m_directory(std::move(directory)) {}

std::optional<ResumeGame> CResumeKeeper::Kept() {
    if (m_directory.isEmpty() || m_closed) return std::nullopt;
    const CResumeFile file(m_directory);
    file.RemoveLeftovers();
    const ResumeReadResult read = file.Load();
    if (read.Ok()) {
        m_offered = true;
        return read.game;
    }
    // Missing leaves nothing to remove; any other fault has the file removed, so that it does not
    // come up again at the next start.
    if (read.fault != EResumeFault::Missing) file.Remove();
    return std::nullopt;
}

EFileWrite CResumeKeeper::Keep(const CBoard& board, std::int32_t elapsedSeconds, bool hintUsed) {
    if (m_directory.isEmpty() || m_closed) return EFileWrite::Refused;
    ResumeGame game;
    game.mode = static_cast<std::int32_t>(board.Mode());
    game.level = static_cast<std::int32_t>(board.Level());
    game.elapsedSeconds = elapsedSeconds;
    game.hintUsed = hintUsed;
    game.rule = board.Rule();
    game.moves = RecordMoves(board);
    const CResumeFile file(m_directory);
    const EFileWrite written = file.Save(game, CInfoFile::LockWaitMs);
    // A game the file refuses must not leave an older one to be offered in its place; while
    // another program holds the folder's lock the file is left to it.
    if (written == EFileWrite::Refused) file.Remove();
    // The offer ends whatever the write returned, so a later Close with no game running drops the
    // file.
    m_offered = false;
    return written;
}

void CResumeKeeper::Drop() {
    if (m_directory.isEmpty() || m_closed) return;
    CResumeFile(m_directory).Remove();
    m_offered = false;
}

EFileWrite CResumeKeeper::Close(const CBoard& board, bool running, std::int32_t elapsedSeconds,
                                bool hintUsed) {
    EFileWrite written = EFileWrite::Written;
    if (running)
        written = Keep(board, elapsedSeconds, hintUsed);
    else if (!m_offered)
        Drop();
    // Set last, because Keep and Drop return early once it is true.
    m_closed = true;
    return written;
}
