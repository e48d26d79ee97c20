// SPDX-License-Identifier: MIT
// CResumeFile: the kept game RESUME.PSQ in the folder of INFO.INI, saved, loaded and removed.
#pragma once

#include <QString>

#include "record/resume_record.h"

class CResumeFile {
  public:
    // The folder that holds INFO.INI, with or without a trailing '/'.
    explicit CResumeFile(const QString& directory);

    QString FilePath() const { return m_path; }

    // EResumeFault::Missing when no game is kept; any other fault means the file is not usable.
    ResumeReadResult Load() const;
    // Replaces the kept game whole; false when the game is refused or the file cannot be written.
    bool Save(const ResumeGame& game) const;
    // True when no kept file is left afterwards.
    bool Remove() const;

  private:
    QString m_path;
};
