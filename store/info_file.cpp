// SPDX-License-Identifier: MIT
// The INFO.INI of one folder: read whole at every call, changed under a lock, written whole through
// a temporary file.
#include "store/info_file.h"

#include <sys/stat.h>

#include <QFile>
#include <cerrno>
#include <optional>

#include "store/profile_text.h"
#include "store/settings_file.h"

namespace {

// Far beyond any file the program writes; a larger one is not ours to read or replace.
constexpr qint64 FileSizeLimit = qint64(256) << 20;

const QString DefaultValue = QStringLiteral("1");

// The file's bytes, empty when there is no file, nullopt when something is there that cannot
// be read whole (a folder, a pipe, a device, an unreadable or oversized file, or one that grows
// while it is read).
std::optional<QByteArray> ReadWhole(const QString& path) {
    QByteArray bytes;
    switch (ReadBoundedFile(path, FileSizeLimit, bytes)) {
        case EFileRead::Ok:
        case EFileRead::Missing:
            return bytes;
        case EFileRead::Unreadable:
        case EFileRead::TooLarge:
            break;
    }
    return std::nullopt;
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

EFileWrite CInfoFile::UpdateInfoValues(
    const QString& section, const std::function<InfoValueList(const InfoReader&)>& change) {
    return Update(section, change, LockWaitMs);
}

EFileWrite CInfoFile::TryUpdateInfoValues(
    const QString& section, const std::function<InfoValueList(const InfoReader&)>& change) {
    return Update(section, change, 0);
}

EFileWrite CInfoFile::Update(const QString& section,
                             const std::function<InfoValueList(const InfoReader&)>& change,
                             int lockWaitMs) {
    if (m_directory.isEmpty()) return EFileWrite::Refused;
    CFileChange file(FilePath(), lockWaitMs);
    if (file.Status() != EFileWrite::Written) return file.Status();
    // Never replace what could not be read: the rewrite would lose it.
    const std::optional<QByteArray> bytes = ReadWhole(file.Target().path);
    if (!bytes) return EFileWrite::Refused;
    CProfileText text(*bytes);
    const InfoValueList values =
        change([&](const QString& key) { return text.Read(section, key).value_or(DefaultValue); });
    for (const auto& [key, value] : values) {
        if (!text.Write(section, key, value)) return EFileWrite::Refused;
    }
    if (file.Target().exists && text.Bytes() == *bytes) return EFileWrite::Written;
    return file.Replace(text.Bytes());
}

bool CInfoFile::CreateIfMissing(const QByteArray& bytes) {
    if (m_directory.isEmpty()) return false;
    // Whatever bears the name, a link or a file of any kind, stays; looked at under the lock.
    CFileChange file(FilePath(), LockWaitMs);
    struct stat st {};
    if (file.Status() != EFileWrite::Written ||
        ::lstat(QFile::encodeName(FilePath()).constData(), &st) == 0 || errno != ENOENT)
        return false;
    return file.Replace(bytes) == EFileWrite::Written;
}

void CInfoFile::RemoveLeftovers() {
    RemoveLeftoverTemporaries(m_directory, QStringLiteral("INFO.INI"), LockWaitMs);
}
