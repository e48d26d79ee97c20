// SPDX-License-Identifier: MIT
// The running executable's folder, from the bytes that /proc/self/exe names.
#include "store/app_directory.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

// Folders whose names do not decode, opened once and kept open for the life of the process.
QString OpenedFolderName(const QByteArray& folder) {
    static QMutex mutex;
    static QHash<QByteArray, QString> opened;
    const QMutexLocker lock(&mutex);
    if (const auto found = opened.constFind(folder); found != opened.cend()) return *found;
    const int fd = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return QString();
    // By the process id rather than "self", so that a child given the name (the help text handed
    // to a viewer) reaches the same folder.
    const QString name = QStringLiteral("/proc/%1/fd/%2/").arg(::getpid()).arg(fd);
    opened.insert(folder, name);
    return name;
}

}  // namespace

QString DirectoryOfExecutable(const QByteArray& executablePath) {
    const qsizetype slash = executablePath.lastIndexOf('/');
    if (!executablePath.startsWith('/') || slash < 0) return QString();
    const QByteArray folder = executablePath.left(slash + 1);
    const QString decoded = QFile::decodeName(folder);
    // Qt names files in UTF-8, which cannot name every byte sequence: such a folder is reached
    // through a descriptor of its own, never by a look-alike name.
    if (QFile::encodeName(decoded) != folder) return OpenedFolderName(folder);
    if (::access(folder.constData(), F_OK) != 0) return QString();
    return decoded;
}

QString AppDirectory() {
    QByteArray path(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), size_t(path.size()));
    // Empty or cut short: no folder is better than a wrong one.
    if (length <= 0 || length >= path.size()) return QString();
    path.truncate(length);
    return DirectoryOfExecutable(path);
}
