// SPDX-License-Identifier: MIT
// The starting INFO.INI, built into the program from res/INFO.INI, and placing it at start.
#pragma once

#include <QByteArray>
#include <QString>

// The bytes a new INFO.INI begins with: the player's default name and settings, no games, and
// records any first win beats.
QByteArray StartingInfoFile();

// At start: makes the settings folder, its owner's alone, if needed, clears leftovers of killed
// writes and writes the starting INFO.INI when there is none, so a fresh player begins from the
// starting values. A folder that is empty (unknown) is left alone.
void PrepareSettings(const QString& settingsDirectory);
