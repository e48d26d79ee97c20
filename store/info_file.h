// SPDX-License-Identifier: MIT
// CInfoFile: the settings store kept in the INFO.INI file of one folder, read and written anew each
// call.
#pragma once

#include <QByteArray>
#include <QString>

#include "store/info_store.h"

// Every change is a read-modify-write under an advisory lock on the folder that holds the file,
// so games sharing one file never lose each other's updates. A write goes to a temporary file
// renamed over the old one; a symbolic link named INFO.INI is written through to its regular
// file, which keeps its owner and permissions, and a link to anything else is never written.
// Without a folder (an empty one) every read gives "1" and nothing is written.
class CInfoFile : public CInfoStore {
  public:
    // The folder ends with '/'; the file is that folder followed by "INFO.INI".
    explicit CInfoFile(QString directory);

    QString ReadInfoValue(const QString& section, const QString& key) override;
    std::optional<QString> FindInfoValue(const QString& section, const QString& key) override;
    void WriteInfoValue(const QString& section, const QString& key, const QString& value) override;
    void WriteInfoValues(const QString& section, const InfoValueList& values) override;
    EFileWrite UpdateInfoValues(
        const QString& section,
        const std::function<InfoValueList(const InfoReader&)>& change) override;
    EFileWrite TryUpdateInfoValues(
        const QString& section,
        const std::function<InfoValueList(const InfoReader&)>& change) override;

    // Writes bytes as the whole file when there is no INFO.INI at all; an existing file, or a
    // link of that name, is never replaced. False when nothing was written.
    bool CreateIfMissing(const QByteArray& bytes);
    // Removes the temporary files "INFO.INI.XXXXXX" that writers killed mid-write left behind:
    // those older than a minute, while no writer of this program holds the lock.
    void RemoveLeftovers();

    QString FilePath() const { return m_directory + QStringLiteral("INFO.INI"); }

    // How long a change waits for another game's change to finish before it gives up; the
    // one that tries never waits.
    static constexpr int LockWaitMs = 3000;

  private:
    EFileWrite Update(const QString& section,
                      const std::function<InfoValueList(const InfoReader&)>& change,
                      int lockWaitMs);

    QString m_directory;
};
