// SPDX-License-Identifier: MIT
// The INFO.INI of one folder: read whole at every call, changed under a lock, written whole through
// a temporary file.
#include "store/info_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <cerrno>
#include <optional>

#include "store/folder_lock.h"
#include "store/profile_text.h"

namespace {

// Far beyond any file the program writes; a larger one is not ours to read or replace.
constexpr qint64 FileSizeLimit = qint64(256) << 20;
// Reads go in pieces of this size, so that memory follows the file, not a limit.
constexpr qint64 ReadPiece = qint64(64) << 10;

const QString DefaultValue = QStringLiteral("1");

QByteArray Name(const QString& path) {
    return QFile::encodeName(path);
}

// The file's bytes, empty when there is no file, nullopt when something is there that cannot
// be read whole (a folder, a pipe, a device, an unreadable or oversized file, or one that grows
// while it is read). Opening never waits on a pipe, and no more than the file's size and one
// byte of check is ever taken.
std::optional<QByteArray> ReadWhole(const QString& path) {
    const int fd = ::open(Name(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return errno == ENOENT ? std::optional<QByteArray>(QByteArray()) : std::nullopt;
    std::optional<QByteArray> result;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= FileSizeLimit) {
        QByteArray bytes;
        qint64 got = 0;
        bool failed = false;
        while (got <= st.st_size) {
            const qint64 piece = qMin(ReadPiece, st.st_size + 1 - got);
            bytes.resize(qsizetype(got + piece));
            const ssize_t n = ::read(fd, bytes.data() + got, size_t(piece));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                failed = n < 0;
                break;
            }
            got += n;
        }
        bytes.truncate(qsizetype(got));
        if (!failed && got <= st.st_size) result = bytes;
    }
    ::close(fd);
    return result;
}

// Read-only for this process, or marked so by its owner even when this process could write.
bool MarkedReadOnly(const QFileInfo& info) {
    return !info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner);
}

// The file a write of path changes.
struct CTarget {
    QString path;
    bool exists = false;
};

// Path itself, or the regular file at the end of its links (a dotfile manager's link stays a
// link). Nothing for a dangling link, a link to anything but a regular file, a chain of links
// that does not end, or anything other than a regular file.
std::optional<CTarget> WriteTarget(const QString& path) {
    QByteArray at = Name(path);
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(at.constData(), &st) != 0) {
            if (errno != ENOENT || hops > 0) return std::nullopt;
            return CTarget{path, false};
        }
        if (S_ISREG(st.st_mode)) return CTarget{QFile::decodeName(at), true};
        if (!S_ISLNK(st.st_mode)) return std::nullopt;
        QByteArray link(4096, '\0');
        const ssize_t n = ::readlink(at.constData(), link.data(), size_t(link.size()));
        if (n <= 0 || n >= link.size()) return std::nullopt;
        link.truncate(n);
        if (!link.startsWith('/')) link.prepend(at.left(at.lastIndexOf('/') + 1));
        // A target that Qt could not name again is not written through a look-alike name.
        if (QFile::encodeName(QFile::decodeName(link)) != link) return std::nullopt;
        at = link;
    }
    return std::nullopt;
}

// Rewrites the file where it is: for a file this process may write but whose owner or group a
// new file could not keep. Held under the lock, so no game sees it half written.
bool WriteInPlace(const QString& path, const QByteArray& bytes) {
    const int fd = ::open(Name(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += n;
    }
    const bool ok =
        written == bytes.size() && ::ftruncate(fd, bytes.size()) == 0 && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// Replaces the whole file at once: the old one stays whole until the new one is complete beside
// it and renamed over it. The new file takes the old one's owner, group and permissions.
bool Replace(const CTarget& target, const QByteArray& bytes) {
    struct stat old {};
    if (target.exists && ::stat(Name(target.path).constData(), &old) != 0) return false;
    QSaveFile file(target.path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (target.exists) {
        const int fd = file.handle();
        struct stat made {};
        if (::fstat(fd, &made) != 0) {
            file.cancelWriting();
            return false;
        }
        if (made.st_uid != old.st_uid || made.st_gid != old.st_gid) {
            if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
                file.cancelWriting();
                return WriteInPlace(target.path, bytes);
            }
        }
        if (::fchmod(fd, old.st_mode & 07777) != 0) {
            file.cancelWriting();
            return false;
        }
    }
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString FolderOf(const QString& path) {
    return path.left(path.lastIndexOf(u'/') + 1);
}

}  // namespace

CInfoFile::CInfoFile(QString directory) : m_directory(std::move(directory)) {}

QString CInfoFile::ReadInfoValue(const QString& section, const QString& key) {
    return FindInfoValue(section, key).value_or(DefaultValue);
}

std::optional<QString> CInfoFile::FindInfoValue(const QString& section, const QString& key) {
    if (m_directory.isEmpty()) return std::nullopt;
    // Every writer renames a complete file into place, so a read needs no lock.
    const std::optional<QByteArray> bytes = ReadWhole(FilePath());
    if (!bytes) return std::nullopt;
    return CProfileText(*bytes).Read(section, key);
}

void CInfoFile::WriteInfoValue(const QString& section, const QString& key, const QString& value) {
    WriteInfoValues(section, {{key, value}});
}

void CInfoFile::WriteInfoValues(const QString& section, const InfoValueList& values) {
    UpdateInfoValues(section, [&](const InfoReader&) { return values; });
}

void CInfoFile::UpdateInfoValues(const QString& section,
                                 const std::function<InfoValueList(const InfoReader&)>& change) {
    if (m_directory.isEmpty()) return;
    const std::optional<CTarget> found = WriteTarget(FilePath());
    if (!found) return;
    const QString folder = FolderOf(found->path);
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir() || MarkedReadOnly(folderInfo)) return;
    const CFolderLock lock(folder, LockWaitMs);
    if (!lock.Locked()) return;
    // Looked at again under the lock: another game may have made the file meanwhile.
    const std::optional<CTarget> target = WriteTarget(FilePath());
    if (!target || target->path != found->path) return;
    // A file or folder marked read-only stays as it is, whoever runs the program.
    if (target->exists && MarkedReadOnly(QFileInfo(target->path))) return;
    // Never replace what could not be read: the rewrite would lose it.
    const std::optional<QByteArray> bytes = ReadWhole(target->path);
    if (!bytes) return;
    CProfileText text(*bytes);
    const InfoValueList values =
        change([&](const QString& key) { return text.Read(section, key).value_or(DefaultValue); });
    for (const auto& [key, value] : values) {
        if (!text.Write(section, key, value)) return;
    }
    if (target->exists && text.Bytes() == *bytes) return;
    Replace(*target, text.Bytes());
}

bool CInfoFile::CreateIfMissing(const QByteArray& bytes) {
    if (m_directory.isEmpty()) return false;
    const QFileInfo folderInfo(m_directory);
    if (!folderInfo.isDir() || MarkedReadOnly(folderInfo)) return false;
    const CFolderLock lock(m_directory, LockWaitMs);
    if (!lock.Locked()) return false;
    // Whatever bears the name, a link or a file of any kind, stays.
    struct stat st {};
    if (::lstat(Name(FilePath()).constData(), &st) == 0 || errno != ENOENT) return false;
    return Replace(CTarget{FilePath(), false}, bytes);
}

void CInfoFile::RemoveLeftovers() {
    if (m_directory.isEmpty()) return;
    // Writers make their temporary files only while they hold the lock, so none seen while it
    // is held here belongs to a writer at work; the age spares writers that take no lock.
    const CFolderLock lock(m_directory, LockWaitMs);
    if (!lock.Locked()) return;
    static const QRegularExpression temporary(QStringLiteral("^INFO\\.INI\\.[A-Za-z0-9]{6}$"));
    const qint64 cutoff = QDateTime::currentSecsSinceEpoch() - 60;
    const QStringList names =
        QDir(m_directory).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!temporary.match(name).hasMatch()) continue;
        const QByteArray path = Name(m_directory + name);
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (st.st_mtime < cutoff) ::unlink(path.constData());
    }
}
