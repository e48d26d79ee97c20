// SPDX-License-Identifier: MIT
// The push buttons and Enter keys of the game's dialogs: no button becomes a default by itself.
#pragma once

class QKeyEvent;
class QWidget;

// Qt makes every push button of a dialog an auto-default, so that Enter presses whichever had
// the focus last; the game's windows name their default buttons themselves, or none.
void ClearAutoDefault(QWidget& dialog);

// Enter, on the main keys or the keypad, without other modifiers.
bool IsEnterKey(const QKeyEvent& event);
