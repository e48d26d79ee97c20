// SPDX-License-Identifier: MIT
// The settings, cue and help folders of the game, beside its executable or where it is installed.
#include "store/program_places.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "store/app_directory.h"

namespace {

// Appends a path below a folder that ends with '/', the result ending with '/' too. Folders
// reached through /proc are descriptors, whose ".." only the system may resolve.
QString Below(const QString& directory, const QString& relative) {
    const QString joined = directory + relative;
    if (directory.startsWith(QStringLiteral("/proc/"))) return joined;
    return QDir::cleanPath(joined) + u'/';
}

// A variable's folder, or nothing when Qt could not name it again.
QString FromEnvironment(const char* name) {
    const QByteArray bytes = qgetenv(name);
    const QString decoded = QFile::decodeName(bytes);
    return QFile::encodeName(decoded) == bytes ? decoded : QString();
}

}  // namespace

QString DataDirectory(const QString& executableDirectory) {
    if (executableDirectory.isEmpty()) return QString();
    const QDir beside(executableDirectory);
    if (beside.exists(QStringLiteral("dat")) || beside.exists(QStringLiteral("help.txt")))
        return executableDirectory;
    const QString installed = Below(executableDirectory, QStringLiteral("../share/pelltar/"));
    if (QFileInfo(installed).isDir()) return installed;
    return executableDirectory;
}

QString DataDirectory() {
    return DataDirectory(AppDirectory());
}

QString SettingsDirectory(const QString& executableDirectory, const QString& dataDirectory,
                          bool executableDirectoryWritable, const QString& xdgConfigHome,
                          const QString& home) {
    if (executableDirectory.isEmpty()) return QString();
    // A copy that carries its data keeps its settings with it; an installed one, even where this
    // user could write (root under /usr), keeps them in the user's own folder.
    if (executableDirectoryWritable && dataDirectory == executableDirectory)
        return executableDirectory;
    QString configHome = xdgConfigHome;
    if (!QDir::isAbsolutePath(configHome)) {
        if (!QDir::isAbsolutePath(home)) return QString();
        configHome = home + QStringLiteral("/.config");
    }
    return QDir::cleanPath(configHome + QStringLiteral("/pelltar")) + u'/';
}

QString SettingsDirectory() {
    const QString executable = AppDirectory();
    return SettingsDirectory(executable, DataDirectory(executable), FolderWritable(executable),
                             FromEnvironment("XDG_CONFIG_HOME"), FromEnvironment("HOME"));
}

bool FolderWritable(const QString& directory) {
    if (directory.isEmpty()) return false;
    const QFileInfo info(directory);
    return info.isDir() && info.isWritable() && (info.permissions() & QFileDevice::WriteOwner);
}
