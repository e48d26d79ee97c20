// SPDX-License-Identifier: MIT
// The 9-point "宋体" face of every window, mapped to the Song face installed on this system.
#pragma once

#include <QFont>
#include <QStringList>

// The Song faces that stand in for "宋体", the first installed one wins.
QStringList DialogFaceSubstitutes();

// Maps "宋体" to the installed Song face (once per process) and returns the 9-point font of
// every dialog and window.
QFont DialogFont();
