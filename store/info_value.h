// SPDX-License-Identifier: MIT
// The number rule for stored values and the settings calls on the game's own INFO.INI.
#pragma once

#include <QString>

// Leading blanks, an optional sign, then decimal digits up to the first other character; no
// digits reads 0, and a number beyond the int range stops at its nearest end.
int InfoToInt(const QString& text);

// Read and write one value of the INFO.INI in SettingsDirectory(), anew at every call.
QString ReadInfoValue(const QString& section, const QString& key);
void WriteInfoValue(const QString& section, const QString& key, const QString& value);
