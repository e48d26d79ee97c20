// SPDX-License-Identifier: MIT
// The running executable's folder, from the application object or from /proc/self/exe.
#include "store/app_directory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QString AppDirectory() {
    QString directory;
    if (QCoreApplication::instance() != nullptr) {
        directory = QCoreApplication::applicationDirPath();
    } else {
        const QString executable = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
        if (!executable.isEmpty()) directory = QFileInfo(executable).absolutePath();
    }
    if (directory.isEmpty()) directory = QDir::currentPath();
    if (!directory.endsWith(u'/')) directory += u'/';
    return directory;
}
