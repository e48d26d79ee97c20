// SPDX-License-Identifier: MIT
// A twin's path is the picture's own with "@2x" before its extension.
#include "res/picture_names.h"

namespace PictureNames {
// Holds the paths under which Qt's resource system, marked by the ":/" prefix, finds the built-in
// pictures, and derives the double-size path from the ordinary one.
const QString BoardBlue = QStringLiteral(":/pictures/board_blue.png");
const QString BoardWood = QStringLiteral(":/pictures/board_wood.png");
const QString BoardGreen = QStringLiteral(":/pictures/board_green.png");
const QString BlackStone = QStringLiteral(":/pictures/stone_black.png");
const QString WhiteStone = QStringLiteral(":/pictures/stone_white.png");
const QString StoneMask = QStringLiteral(":/pictures/stone_mask.png");
const QString WinMark = QStringLiteral(":/pictures/win_mark.png");
const QString About = QStringLiteral(":/pictures/about.png");
const QString Icon = QStringLiteral(":/pictures/icon.png");

QString DoubleSize(const QString& path) {
    QString twin = path;
    return twin.replace(QStringLiteral(".png"), QStringLiteral("@2x.png"));
}
}  // namespace PictureNames
