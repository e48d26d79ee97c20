// SPDX-License-Identifier: MIT
#include "store/starting_info.h"

#include <QDir>
#include <QFileInfo>

#include "store/info_file.h"
#include "store/settings_file.h"
#include "store/starting_info_bytes.h"

// Hands out the built-in INFO.INI bytes with their length taken from sizeof, so a zero byte would
// not end them early, and stores them only once the folder exists.
QByteArray StartingInfoFile() {
    return QByteArray(reinterpret_cast<const char*>(StartingInfoBytes), sizeof StartingInfoBytes);
}

void PrepareSettings(const QString& settingsDirectory) {
    if (settingsDirectory.isEmpty()) return;
    if (!QFileInfo(settingsDirectory).isDir()) {
        // Only the configuration folder and ours below it are made, never a missing home.
        const QString configHome = QFileInfo(QDir::cleanPath(settingsDirectory)).path();
        // For /home/u/.config/app, /home/u must exist already; cleanPath drops a trailing slash,
        // which path() would otherwise count as a level.
        if (!QFileInfo(QFileInfo(configHome).path()).isDir()) return;
        if (!MakePrivateFolder(settingsDirectory)) return;
    }
    CInfoFile file(settingsDirectory);
    file.RemoveLeftovers();
    file.CreateIfMissing(StartingInfoFile());
}
