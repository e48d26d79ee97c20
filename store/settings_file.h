// SPDX-License-Identifier: MIT
// The rules every file of the settings folder follows: read without ever blocking, written through
// a link only to a regular file, replaced whole under the folder's lock, leftovers of killed
// writers removed.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class CFolderLock;

enum class EFileRead : std::int32_t {
    Ok = 0,
    Missing = 1,     // nothing at the path
    Unreadable = 2,  // a folder, a pipe, a device, no permission, a read error or a file that
                     // grew while it was read
    TooLarge = 3,    // over the limit; refused before anything is read
};

// Reads a regular file of at most limit bytes whole (bytes left empty unless Ok). The open never
// waits on a pipe or a device, and what was opened is checked after the open, so a file swapped
// for a pipe in between cannot hold the reader; a file over the limit is refused by its size, and
// no more than its size and one byte are read.
EFileRead ReadBoundedFile(const QString& path, qint64 limit, QByteArray& bytes);

enum class EFileWrite : std::int32_t {
    Written = 0,
    Busy = 1,     // another writer held the folder's lock for the whole wait; worth trying again
    Refused = 2,  // never to be written: a link to no regular file, a read-only file or folder,
                  // a missing folder, a failed write
};

// The file a write of a path changes: the path itself, or the regular file at the end of its links.
struct CWriteTarget {
    QString path;
    bool exists = false;
};

// One change of a file of the settings folder, held from construction to destruction: the target
// is found, the lock of its folder taken within the wait, and the target looked at again under
// the lock, since another game may have made or replaced it meanwhile.
class CFileChange {
  public:
    CFileChange(const QString& path, int lockWaitMs);
    ~CFileChange();
    CFileChange(const CFileChange&) = delete;
    CFileChange& operator=(const CFileChange&) = delete;

    // Written while the change may go on; otherwise why it may not.
    EFileWrite Status() const { return m_status; }
    const CWriteTarget& Target() const { return m_target; }
    // Replaces the target whole: the old file stays whole until the new one is complete beside it
    // and renamed over it. An existing file keeps its owner, group and permissions; a new one is
    // its owner's alone (0600), whatever the umask.
    EFileWrite Replace(const QByteArray& bytes);

  private:
    std::unique_ptr<CFolderLock> m_lock;
    CWriteTarget m_target;
    EFileWrite m_status = EFileWrite::Refused;
};

// Removes the temporary files "NAME.XXXXXX" of a folder (ending with '/') that writers killed
// mid-write left behind: regular files older than a minute, while no writer holds the lock.
void RemoveLeftoverTemporaries(const QString& folder, const QString& name, int lockWaitMs);

// Makes the folder (ending with '/' or not) and any missing folder above it up to an existing
// one, each for its owner alone (0700) whatever the umask; existing folders keep their
// permissions. False when the folder is not there afterwards.
bool MakePrivateFolder(const QString& folder);
