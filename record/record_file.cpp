// SPDX-License-Identifier: MIT
#include "record/record_file.h"

#include <QFileInfo>
#include <QSaveFile>

// Moves PSQ records between disk and the functions that parse and build their text. Opening hands
// the bytes to ReadPsq only after a complete read, and otherwise turns the file's outcome into a
// PSQ fault with no line number. Saving builds the whole text before the disk is touched.
EFileRead ReadRecordFile(const QString& path, std::string& bytes) {
    QByteArray data;
    const EFileRead read = ReadBoundedFile(path, qint64(RecordSizeLimit), data);
    bytes.assign(data.constData(), std::size_t(data.size()));
    return read;
}

bool WriteRecordFile(const QString& path, std::string_view bytes) {
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir()) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // A short write counts as a failure too; cancelling drops the temporary file, so the old
    // record stays.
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
                 std::string_view whiteName, GameRule rule) {
    const std::string text = WritePsq(moves, blackName, whiteName, rule);
    // Empty text means the moves were refused; testing it first keeps an existing record from
    // being replaced by an empty file.
    return !text.empty() && WriteRecordFile(path, text);
}
