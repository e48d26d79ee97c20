// SPDX-License-Identifier: MIT
// The 9-point "宋体" face of every window: the game's own Song face, then the installed ones.
#pragma once

#include <QFont>
#include <QStringList>

// The faces that stand in for "宋体", the first installed one that has a glyph wins: the game's
// own face first, cut from AR PL UMing with the glyphs of its texts only, then the installed
// Song faces for every other character (a file's path, an engine's name).
QStringList DialogFaceSubstitutes();

// Registers the game's own Song face from the program's resources, once per process, whichever
// thread asks first; false when it cannot be read.
bool RegisterDialogFace();

// Maps "宋体" to the faces above (once per process) and returns the 9-point font of every dialog
// and window.
QFont DialogFont();
