// SPDX-License-Identifier: MIT
// The skin layer: starts it, loads a skin package from the resources and names the dialog skin.
#pragma once

#include <QString>

// Starts the skin layer for the process, once; later calls change nothing. Returns true.
bool SkinKitStartup();
// Loads the package stored as resource `name` of type `type` and makes it the current skin. The
// module is the folder that holds the resources, empty for the program's own. Returns nonzero on
// success, 0 when the package is missing or cannot be read (the current skin then stays).
int SkinKitLoadPackage(const QString& module, const QString& name, const QString& type);
// Names the skin object (at most 49 characters; a longer name is cut) that every dialog and
// message box created from now on wears. An object the package lacks leaves Qt's own look.
// Returns 1.
int SkinKitUseDialogSkin(const QString& objectName);
