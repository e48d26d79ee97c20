// SPDX-License-Identifier: MIT
// The one conversion from dialog units to pixels, shared by every window of the game.
#pragma once

#include <QRect>

// 3/2 pixel per horizontal unit and 13/8 per vertical unit: the 9-point Song face fits its
// 8-unit labels, and the main window's 446 x 446 board area fits left of its buttons and within
// its 291 units of height.
constexpr int DluX(int units) {
    return (units * 3 + 1) / 2;
}
constexpr int DluY(int units) {
    return (units * 13 + 4) / 8;
}
inline QRect DluRect(int x, int y, int w, int h) {
    return QRect(DluX(x), DluY(y), DluX(w), DluY(h));
}
