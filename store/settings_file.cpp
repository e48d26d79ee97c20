// SPDX-License-Identifier: MIT
#include "store/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>

#include "store/folder_lock.h"

namespace {

// Reads go in pieces of this size, so that memory follows the file, not the limit.
constexpr qint64 ReadPiece = qint64(64) << 10;

QByteArray Name(const QString& path) {
    return QFile::encodeName(path);
}

// Read-only for this process, or marked so by its owner even when this process could write.
bool MarkedReadOnly(const QFileInfo& info) {
    return !info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner);
}

// Path itself, or the regular file at the end of its links (a dotfile manager's link stays a
// link). Nothing for a dangling link, a link to anything but a regular file, a chain of links
// that does not end, or anything other than a regular file.
std::optional<CWriteTarget> FindWriteTarget(const QString& path) {
    QByteArray at = Name(path);
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(at.constData(), &st) != 0) {
            if (errno != ENOENT || hops > 0) return std::nullopt;
            return CWriteTarget{path, false};
        }
        if (S_ISREG(st.st_mode)) return CWriteTarget{QFile::decodeName(at), true};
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
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    qsizetype written = 0;
    while (ok && written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += n;
    }
    ok = ok && written == bytes.size() && ::ftruncate(fd, bytes.size()) == 0 && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

bool Replace(const CWriteTarget& target, const QByteArray& bytes) {
    struct stat old {};
    if (target.exists && ::stat(Name(target.path).constData(), &old) != 0) return false;
    QSaveFile file(target.path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const int fd = file.handle();
    if (target.exists) {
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
    }
    // A user's settings are the user's alone, as other programs keep theirs.
    if (::fchmod(fd, target.exists ? old.st_mode & 07777 : S_IRUSR | S_IWUSR) != 0) {
        file.cancelWriting();
        return false;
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

// A temporary file of `name` as QSaveFile and QTemporaryFile make them: the name, a dot and six
// letters or digits. Read by hand, as no other regular expression is compiled at start.
bool IsTemporaryOf(const QString& entry, const QString& name) {
    if (entry.size() != name.size() + 7 || !entry.startsWith(name) || entry[name.size()] != u'.')
        return false;
    return std::all_of(entry.cbegin() + name.size() + 1, entry.cend(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    });
}

}  // namespace

EFileRead ReadBoundedFile(const QString& path, qint64 limit, QByteArray& bytes) {
    bytes.clear();
    const int fd = ::open(Name(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return errno == ENOENT ? EFileRead::Missing : EFileRead::Unreadable;
    EFileRead result = EFileRead::Unreadable;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > limit) {
        result = EFileRead::TooLarge;
    } else if (S_ISREG(st.st_mode)) {
        // The file may grow while it is read: never more than one byte past its size.
        const qint64 want = qint64(st.st_size) + 1;
        qint64 got = 0;
        bool failed = false;
        while (got < want) {
            const qint64 piece = qMin(ReadPiece, want - got);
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
        // A file that grew while it was read was not read whole.
        if (!failed && got <= st.st_size) result = EFileRead::Ok;
    }
    ::close(fd);
    if (result != EFileRead::Ok) bytes.clear();
    return result;
}

CFileChange::CFileChange(const QString& path, int lockWaitMs) {
    const std::optional<CWriteTarget> found = FindWriteTarget(path);
    if (!found) return;
    const QString folder = FolderOf(found->path);
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir() || MarkedReadOnly(folderInfo)) return;
    m_lock = std::make_unique<CFolderLock>(folder, lockWaitMs);
    if (!m_lock->Locked()) {
        m_status = m_lock->Busy() ? EFileWrite::Busy : EFileWrite::Refused;
        return;
    }
    const std::optional<CWriteTarget> target = FindWriteTarget(path);
    if (!target || target->path != found->path) return;
    // A file marked read-only stays as it is, whoever runs the program.
    if (target->exists && MarkedReadOnly(QFileInfo(target->path))) return;
    m_target = *target;
    m_status = EFileWrite::Written;
}

CFileChange::~CFileChange() = default;

EFileWrite CFileChange::Replace(const QByteArray& bytes) {
    if (m_status != EFileWrite::Written) return m_status;
    return ::Replace(m_target, bytes) ? EFileWrite::Written : EFileWrite::Refused;
}

void RemoveLeftoverTemporaries(const QString& folder, const QString& name, int lockWaitMs) {
    if (folder.isEmpty()) return;
    // Writers make their temporary files only while they hold the lock, so none seen while it
    // is held here belongs to a writer at work; the age spares writers that take no lock.
    const CFolderLock lock(folder, lockWaitMs);
    if (!lock.Locked()) return;
    const qint64 cutoff = QDateTime::currentSecsSinceEpoch() - 60;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    for (const QString& entry : names) {
        if (!IsTemporaryOf(entry, name)) continue;
        const QByteArray path = Name(prefix + entry);
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (st.st_mtime < cutoff) ::unlink(path.constData());
    }
}

bool MakePrivateFolder(const QString& folder) {
    const QString clean = QDir::cleanPath(folder);
    if (QFileInfo(clean).isDir()) return true;
    const QString above = QFileInfo(clean).path();
    if (above == clean || !MakePrivateFolder(above)) return false;
    const QByteArray name = Name(clean);
    if (::mkdir(name.constData(), S_IRWXU) != 0) return errno == EEXIST && QFileInfo(clean).isDir();
    // The umask may have taken the owner's own bits away.
    return ::chmod(name.constData(), S_IRWXU) == 0;
}
