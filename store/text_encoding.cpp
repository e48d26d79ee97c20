// SPDX-License-Identifier: MIT
// Telling UTF-8 from GBK, and GBK decoding through the C library's converter.
#include "store/text_encoding.h"

#include <iconv.h>
#include <QSysInfo>

#include <array>
#include <cerrno>

// Checks bytes against the UTF-8 rules by hand and turns GBK into QString through iconv. The check
// walks the bytes once and fails at the first broken sequence. Both decoders share ConvertGbk,
// which differs between them only in what it does when there is no converter or a byte cannot be
// read: the strict one returns nullopt, the lossy one always returns some text.
bool IsValidUtf8(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        // Only the second byte has a range that depends on the lead byte; later ones are held to
        // 0x80 to 0xBF. So E0 9F BF fails, as 9F is below A0.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            if (c == 0xE0) low = 0xA0;   // overlong
            if (c == 0xED) high = 0x9F;  // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            if (c == 0xF0) low = 0x90;   // overlong
            if (c == 0xF4) high = 0x8F;  // beyond U+10FFFF
        } else {
            return false;
        }
        // A lead byte needing 2 more with only 2 bytes left, itself included, is cut off; this
        // also keeps the reads below in bounds.
        if (n - i <= extra) return false;
        if (p[i + 1] < low || p[i + 1] > high) return false;
        for (int k = 2; k <= extra; ++k) {
            if (p[i + k] < 0x80 || p[i + k] > 0xBF) return false;
        }
        i += extra + 1;
    }
    return true;
}

namespace {

// One conversion from CP936 to UTF-16; on a bad byte either gives up or puts U+FFFD for it.
std::optional<QString> ConvertGbk(QByteArrayView bytes, bool lossy) {
    // Naming the byte order keeps iconv from writing a byte order mark and lets the buffer be read
    // as QChar.
    const char* utf16 = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE";
    iconv_t cd = iconv_open(utf16, "CP936");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        if (!lossy) return std::nullopt;
        return QString::fromLatin1(bytes.data(), bytes.size());
    }
    QString text;
    text.reserve(bytes.size());
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = static_cast<size_t>(bytes.size());
    std::array<char, 4096> buffer;
    std::optional<QString> result;
    while (true) {
        char* out = buffer.data();
        size_t outLeft = buffer.size();
        const size_t done = iconv(cd, &in, &inLeft, &out, &outLeft);
        // errno is read at once, before append can change it.
        const int error = done == static_cast<size_t>(-1) ? errno : 0;
        text.append(reinterpret_cast<const QChar*>(buffer.data()),
                    static_cast<qsizetype>((buffer.size() - outLeft) / 2));
        if (error == 0) {
            result = text;
            break;
        }
        // The buffer was full; iconv has moved the input cursor, so the next round goes on from
        // there.
        if (error == E2BIG) continue;
        if (!lossy) break;
        // EILSEQ or EINVAL: the byte at the cursor starts no complete character.
        text.append(QChar::ReplacementCharacter);
        // Skipping just one byte keeps what follows: 0x81 0x20 becomes U+FFFD and a space.
        ++in;
        --inLeft;
    }
    iconv_close(cd);
    return result;
}

}  // namespace

std::optional<QString> DecodeGbkStrict(QByteArrayView bytes) {
    return ConvertGbk(bytes, false);
}

QString DecodeGbkLossy(QByteArrayView bytes) {
    return ConvertGbk(bytes, true).value_or(QString());
}
