// SPDX-License-Identifier: MIT
// The board's options the player turns on and off, kept in INFO.INI beside the counts.
#pragma once

#include <cstdint>

class CInfoStore;

// Stored in INFO.INI as "lastmove" and "numbers" (Settings::LastMove, Settings::Numbers).
enum class EShowOption : std::int32_t { Hidden = 0, Shown = 1 };
// Stored as "board" (Settings::Board): the board picture, in the order Change board goes through
// them.
enum class EBoardPicture : std::int32_t { Blue = 1, Wood = 2, Green = 3 };

struct CBoardOptions {
    EShowOption lastMove = EShowOption::Shown;
    EShowOption numbers = EShowOption::Hidden;
    EBoardPicture board = EBoardPicture::Wood;
    // Stored as "coords" (Settings::Coordinates): A-O and 1-15 around the board.
    EShowOption coordinates = EShowOption::Hidden;
};

// A missing key, or a value that is not one of its enum's, gives the default above.
CBoardOptions ReadBoardOptions(CInfoStore& info);
// Each writes its one key and leaves every other line of the file as it was.
void WriteLastMoveOption(CInfoStore& info, EShowOption option);
void WriteNumbersOption(CInfoStore& info, EShowOption option);
void WriteBoardOption(CInfoStore& info, EBoardPicture board);
void WriteCoordinatesOption(CInfoStore& info, EShowOption option);
