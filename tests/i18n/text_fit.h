// SPDX-License-Identifier: MIT
// Finds the texts of a window that their controls do not show whole.
#pragma once

#include <QStringList>

class QWidget;

// One line for every visible text of the window (its labels, buttons, check and radio buttons and
// group box titles) that is wider or taller than the room its control's style gives it, and for
// every control that reaches outside its parent. Empty when every text shows whole.
QStringList CutTexts(QWidget& window);

// Every visible text of the window, its title first (and a menu's items), for checks on the
// language shown.
QStringList ShownTexts(QWidget& window);
