// SPDX-License-Identifier: MIT
#include "record/resume_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "record/record_file.h"

CResumeFile::CResumeFile(const QString& directory)
    : m_path(QDir(directory).filePath(QStringLiteral("RESUME.PSQ"))) {}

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

bool CResumeFile::Save(const ResumeGame& game) const {
    const std::string text = WriteResume(game);
    return !text.empty() && WriteRecordFile(m_path, text);
}

bool CResumeFile::Remove() const {
    const QFileInfo info(m_path);
    if (!info.exists() && !info.isSymLink()) return true;
    return QFile::remove(m_path);
}
