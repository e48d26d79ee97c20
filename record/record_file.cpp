// SPDX-License-Identifier: MIT
#include "record/record_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

EFileRead ReadRecordFile(const QString& path, std::string& bytes) {
    bytes.clear();
    const QFileInfo info(path);
    if (!info.exists()) return EFileRead::Missing;
    if (!info.isFile()) return EFileRead::Unreadable;
    if (info.size() > qint64(RecordSizeLimit)) return EFileRead::TooLarge;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return EFileRead::Unreadable;
    // The file may have grown since it was measured: never read more than one byte past the limit.
    const QByteArray data = file.read(qint64(RecordSizeLimit) + 1);
    if (file.error() != QFileDevice::NoError) return EFileRead::Unreadable;
    if (data.size() > qsizetype(RecordSizeLimit)) return EFileRead::TooLarge;
    bytes.assign(data.constData(), std::size_t(data.size()));
    return EFileRead::Ok;
}

bool WriteRecordFile(const QString& path, std::string_view bytes) {
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir()) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

PsqReadResult OpenPsqFile(const QString& path) {
    std::string bytes;
    switch (ReadRecordFile(path, bytes)) {
        case EFileRead::Ok:
            return ReadPsq(bytes);
        case EFileRead::TooLarge: {
            PsqReadResult result;
            result.fault = EPsqFault::TooLarge;
            return result;
        }
        case EFileRead::Missing:
        case EFileRead::Unreadable:
            break;
    }
    PsqReadResult result;
    result.fault = EPsqFault::Unreadable;
    return result;
}

bool SavePsqFile(const QString& path, std::span<const PsqMove> moves, std::string_view blackName,
                 std::string_view whiteName) {
    const std::string text = WritePsq(moves, blackName, whiteName);
    return !text.empty() && WriteRecordFile(path, text);
}
