// SPDX-License-Identifier: MIT
#include "ui/dialog_font.h"

namespace {

const char* const kDialogFace = "宋体";

}  // namespace

QStringList DialogFaceSubstitutes() {
    // AR PL UMing is the Debian package fonts-arphic-uming; Noto Serif CJK covers systems that
    // carry fonts-noto-cjk instead.
    return {"AR PL UMing CN", "AR PL UMing TW", "Noto Serif CJK SC", "Noto Serif CJK TC"};
}

QFont DialogFont() {
    static const bool installed = [] {
        QFont::insertSubstitutions(QString::fromUtf8(kDialogFace), DialogFaceSubstitutes());
        return true;
    }();
    (void)installed;
    QFont font(QString::fromUtf8(kDialogFace), 9);
    // Without the substitution table, a serif CJK face is still the nearest match.
    font.setStyleHint(QFont::Serif);
    return font;
}
