// SPDX-License-Identifier: MIT
#include "ui/dialog_font.h"

#include <QFontDatabase>
#include <QResource>

namespace {

const char* const kDialogFace = "宋体";

bool RegisterFaceOnce() {
    const QResource resource(QStringLiteral(":/fonts/pelltar_song.ttf"));
    // Stored uncompressed, the face is read in place from the program's pages: only the glyphs
    // drawn are ever brought into memory.
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return false;
    return QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
               reinterpret_cast<const char*>(resource.data()), resource.size())) >= 0;
}

}  // namespace

QStringList DialogFaceSubstitutes() {
    // AR PL UMing is the Debian package fonts-arphic-uming; Noto Serif CJK covers systems that
    // carry fonts-noto-cjk instead.
    return {"Pelltar Song", "AR PL UMing CN", "AR PL UMing TW", "Noto Serif CJK SC",
            "Noto Serif CJK TC"};
}

bool RegisterDialogFace() {
    static const bool registered = RegisterFaceOnce();
    return registered;
}

QFont DialogFont() {
    static const bool installed = [] {
        RegisterDialogFace();
        QFont::insertSubstitutions(QString::fromUtf8(kDialogFace), DialogFaceSubstitutes());
        return true;
    }();
    (void)installed;
    QFont font(QString::fromUtf8(kDialogFace), 9);
    // Without the substitution table, a serif CJK face is still the nearest match.
    font.setStyleHint(QFont::Serif);
    return font;
}
