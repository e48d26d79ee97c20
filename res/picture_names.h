// SPDX-License-Identifier: MIT
// Resource paths of the pictures built into the programs; each has an "@2x" twin for dense screens.
#pragma once

#include <QString>

namespace PictureNames {
extern const QString BoardBlue;   // 446 x 443
extern const QString BoardWood;   // 446 x 443
extern const QString BoardGreen;  // 446 x 443
extern const QString BlackStone;  // 27 x 28, on white
extern const QString WhiteStone;  // 27 x 28, on white
extern const QString StoneMask;   // 27 x 27, black disc on white
extern const QString WinMark;     // 27 x 27, green disc on white
extern const QString About;       // 120 x 180
extern const QString Icon;        // 32 x 32
// The twin of a picture at twice the size.
QString DoubleSize(const QString& path);
}  // namespace PictureNames
