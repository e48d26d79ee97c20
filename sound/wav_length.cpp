// SPDX-License-Identifier: MIT
// The playing time of a wave file from its format and data chunks.
#include "sound/wav_length.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QtEndian>
#include <cstring>
#include <limits>

namespace {

quint32 Le32(const char* p) {
    return qFromLittleEndian<quint32>(p);
}

quint16 Le16(const char* p) {
    return qFromLittleEndian<quint16>(p);
}

}  // namespace

int WavDurationMs(const QString& path) {
    // Opened without waiting and looked at after the open, so a pipe in the cue's place cannot
    // hold the player.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return -1;
    struct stat st {};
    QFile file;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return -1;
    }
    const qint64 fileSize = file.size();
    char riff[12];
    if (file.read(riff, 12) != 12 || memcmp(riff, "RIFF", 4) != 0 ||
        memcmp(riff + 8, "WAVE", 4) != 0)
        return -1;
    qint64 byteRate = 0;
    qint64 frameBytes = 0;
    qint64 pos = 12;
    while (pos + 8 <= fileSize) {
        char head[8];
        if (!file.seek(pos) || file.read(head, 8) != 8) return -1;
        const qint64 size = Le32(head + 4);
        const qint64 body = pos + 8;
        if (memcmp(head, "fmt ", 4) == 0) {
            char format[16];
            if (size < 16 || file.read(format, 16) != 16) return -1;
            const qint64 channels = Le16(format + 2);
            const qint64 frameRate = Le32(format + 4);
            const qint64 bits = Le16(format + 14);
            byteRate = Le32(format + 8);
            frameBytes = Le16(format + 12);
            // A header that contradicts itself says nothing about the length of its sound.
            if (channels == 0 || bits == 0 || frameBytes != channels * ((bits + 7) / 8) ||
                byteRate == 0 || byteRate != frameRate * frameBytes)
                return -1;
        } else if (memcmp(head, "data", 4) == 0) {
            if (byteRate == 0) return -1;
            const qint64 present = qMin(size, fileSize - body);
            const qint64 ms = present / frameBytes * frameBytes * 1000 / byteRate;
            return static_cast<int>(qMin<qint64>(ms, std::numeric_limits<int>::max()));
        }
        pos = body + size + (size & 1);
    }
    return -1;
}
