// SPDX-License-Identifier: MIT
#include "record/resume_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>

#include "record/record_file.h"

namespace {

// Keeps one unfinished game under a fixed name in the folder given. The record functions check and
// build the text, while this code maps file outcomes to resume faults and guards replacement and
// removal.
const QString FileName = QStringLiteral("RESUME.PSQ");

}  // namespace

CResumeFile::CResumeFile(const QString& directory)
    : m_directory(directory), m_path(QDir(directory).filePath(FileName)) {}

ResumeReadResult CResumeFile::Load() const {
    std::string bytes;
    ResumeReadResult result;
    switch (ReadRecordFile(m_path, bytes)) {
        case EFileRead::Ok:
            return ReadResume(bytes);
        case EFileRead::Missing:
            result.fault = EResumeFault::Missing;
            return result;
        case EFileRead::Unreadable:
        case EFileRead::TooLarge:
            break;
    }
    result.fault = EResumeFault::Unreadable;
    return result;
}

EFileWrite CResumeFile::Save(const ResumeGame& game, int lockWaitMs) const {
    const std::string text = WriteResume(game);
    // Refused before the lock is sought, so an invalid game neither waits for it nor disturbs the
    // kept file.
    if (text.empty()) return EFileWrite::Refused;
    CFileChange file(m_path, lockWaitMs);
    return file.Replace(QByteArray(text.data(), qsizetype(text.size())));
}

bool CResumeFile::Remove() const {
    const QByteArray name = QFile::encodeName(m_path);
    struct stat st {};
    // lstat looks at the link itself, so a dangling link still counts as present; a name already
    // gone is success.
    if (::lstat(name.constData(), &st) != 0) return errno == ENOENT;
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return false;
    // Another process may remove the file between the two calls, which leaves the wanted result.
    return ::unlink(name.constData()) == 0 || errno == ENOENT;
}

void CResumeFile::RemoveLeftovers() const {
    RemoveLeftoverTemporaries(QDir(m_directory).path() + u'/', FileName, 0);
}
