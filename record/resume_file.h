// SPDX-License-Identifier: MIT
// CResumeFile: the kept game RESUME.PSQ in the folder of INFO.INI, saved, loaded and removed.
#pragma once

#include <QString>

#include "record/resume_record.h"
#include "store/settings_file.h"

// The file follows the rules of INFO.INI: it is written under the folder's lock to a temporary
// file renamed over the old one, through a symbolic link only to a regular file (which keeps its
// owner and permissions), new for its owner alone; anything else of that name, a pipe, a folder,
// a dangling link, is neither read nor written nor removed.
class CResumeFile {
  public:
    // The folder that holds INFO.INI, with or without a trailing '/'.
    explicit CResumeFile(const QString& directory);

    QString FilePath() const { return m_path; }

    // EResumeFault::Missing when no game is kept; any other fault means the file is not usable.
    ResumeReadResult Load() const;
    // Replaces the kept game whole, waiting at most lockWaitMs for another writer's lock;
    // Refused when the game is refused or the file cannot be written.
    EFileWrite Save(const ResumeGame& game, int lockWaitMs) const;
    // True when no kept file is left afterwards: a regular file or a link of the name is
    // removed (the link, never its target).
    bool Remove() const;
    // Removes the temporary files "RESUME.PSQ.XXXXXX" of killed writers, as INFO.INI's are.
    void RemoveLeftovers() const;

  private:
    QString m_directory;
    QString m_path;
};
