// SPDX-License-Identifier: MIT
// The folder of the running executable, where INFO.INI and the dat folder of cues live.
#pragma once

#include <QString>

// The executable's folder with a trailing '/', asked of the system at every call.
QString AppDirectory();
