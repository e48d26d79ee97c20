// SPDX-License-Identifier: MIT
// Where the game keeps its settings file and finds its cues and help text, built or installed.
#pragma once

#include <QString>

// Every folder here ends with '/'; an empty one means the folder is unknown.

// The cues (dat/) and help.txt: beside the executable when they are there (the build folder, an
// unpacked copy), else in the installed data folder <executable folder>/../share/pelltar/ when
// that exists, else beside the executable.
QString DataDirectory(const QString& executableDirectory);
QString DataDirectory();

// INFO.INI stays beside the executable when that folder can be written and the data lies there
// too; an installed program (data in share/pelltar, or a folder it cannot write) keeps it in
// configHome/pelltar/, where configHome is $XDG_CONFIG_HOME when that is an absolute path and
// else $HOME/.config. Empty when the executable's folder is unknown or no home is known.
QString SettingsDirectory(const QString& executableDirectory, const QString& dataDirectory,
                          bool executableDirectoryWritable, const QString& xdgConfigHome,
                          const QString& home);
QString SettingsDirectory();

// A folder this process may write into and whose owner has not marked it read-only.
bool FolderWritable(const QString& directory);
