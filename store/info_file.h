// SPDX-License-Identifier: MIT
// CInfoFile: the settings store kept in the INFO.INI file of one folder, read and written anew each
// call.
#pragma once

#include <QString>

#include "store/info_store.h"

class CInfoFile : public CInfoStore {
  public:
    // The folder ends with '/'; the file is that folder followed by "INFO.INI".
    explicit CInfoFile(QString directory);

    QString ReadInfoValue(const QString& section, const QString& key) override;
    void WriteInfoValue(const QString& section, const QString& key, const QString& value) override;

    QString FilePath() const { return m_directory + QStringLiteral("INFO.INI"); }

  private:
    QString m_directory;
};
