// SPDX-License-Identifier: MIT
// The folder of the running executable, found from the bytes of its path.
#pragma once

#include <QByteArray>
#include <QString>

// The executable's folder with a trailing '/', asked of the system at every call; empty when the
// system cannot tell it. Never the current folder.
QString AppDirectory();

// The folder of an executable given by the bytes of its absolute path, with a trailing '/'. A
// folder whose bytes do not survive decoding into a file name (not UTF-8, such as "café" in
// Latin-1) is opened once and named through /proc/<pid>/fd, which every file call of this
// process and of its children can follow. Empty when there is no such folder.
QString DirectoryOfExecutable(const QByteArray& executablePath);
