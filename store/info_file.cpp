// SPDX-License-Identifier: MIT
// The INFO.INI of one folder: read whole at every call, written whole through a temporary file.
#include "store/info_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>

#include "store/profile_text.h"

namespace {

// Far beyond any file the program writes; a larger one is not ours to read or replace.
constexpr qint64 FileSizeLimit = qint64(256) << 20;

const QString DefaultValue = QStringLiteral("1");

// The file's bytes, empty when there is no file, nullopt when something is there that cannot
// be read whole (a folder, a device, an unreadable or oversized file).
std::optional<QByteArray> ReadWhole(const QFileInfo& info) {
    if (!info.exists()) return QByteArray();
    if (!info.isFile() || info.size() > FileSizeLimit) return std::nullopt;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = file.read(FileSizeLimit + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > FileSizeLimit) return std::nullopt;
    return bytes;
}

// Read-only for this process, or marked so by its owner even when this process could write.
bool MarkedReadOnly(const QFileInfo& info) {
    return !info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner);
}

}  // namespace

CInfoFile::CInfoFile(QString directory) : m_directory(std::move(directory)) {}

QString CInfoFile::ReadInfoValue(const QString& section, const QString& key) {
    const std::optional<QByteArray> bytes = ReadWhole(QFileInfo(FilePath()));
    if (!bytes) return DefaultValue;
    return CProfileText(*bytes).Read(section, key).value_or(DefaultValue);
}

void CInfoFile::WriteInfoValue(const QString& section, const QString& key, const QString& value) {
    const QFileInfo info(FilePath());
    // A file or folder marked read-only stays as it is, whoever runs the program.
    if (info.exists() && MarkedReadOnly(info)) return;
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir() || MarkedReadOnly(folder)) return;
    // Never replace what could not be read: the rewrite would lose it.
    const std::optional<QByteArray> bytes = ReadWhole(info);
    if (!bytes) return;
    CProfileText text(*bytes);
    if (!text.Write(section, key, value)) return;
    if (info.exists() && text.Bytes() == *bytes) return;
    // The old file stays whole until the new one is complete beside it and renamed over it.
    QSaveFile file(info.filePath());
    if (!file.open(QIODevice::WriteOnly)) return;
    if (file.write(text.Bytes()) != text.Bytes().size()) {
        file.cancelWriting();
        return;
    }
    file.commit();
}
