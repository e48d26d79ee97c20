// SPDX-License-Identifier: MIT
#include "session/board_options.h"

#include "store/settings_schema.h"

// Translates the board's display choices between the numbers in the settings store and their enum
// types. Reading gathers all four into one value, while each writer stores a single choice and
// leaves the others alone.
CBoardOptions ReadBoardOptions(CInfoStore& info) {
    CBoardOptions options;
    options.lastMove = EShowOption(Settings::ReadChoice(info, Settings::LastMove));
    options.numbers = EShowOption(Settings::ReadChoice(info, Settings::Numbers));
    options.board = EBoardPicture(Settings::ReadChoice(info, Settings::Board));
    options.coordinates = EShowOption(Settings::ReadChoice(info, Settings::Coordinates));
    return options;
}

void WriteLastMoveOption(CInfoStore& info, EShowOption option) {
    // The enumerator's number is what gets stored, so renumbering EShowOption would change the
    // meaning of settings already saved.
    Settings::WriteNumber(info, Settings::LastMove, static_cast<std::int32_t>(option));
}

void WriteNumbersOption(CInfoStore& info, EShowOption option) {
    Settings::WriteNumber(info, Settings::Numbers, static_cast<std::int32_t>(option));
}

void WriteBoardOption(CInfoStore& info, EBoardPicture board) {
    Settings::WriteNumber(info, Settings::Board, static_cast<std::int32_t>(board));
}

void WriteCoordinatesOption(CInfoStore& info, EShowOption option) {
    Settings::WriteNumber(info, Settings::Coordinates, static_cast<std::int32_t>(option));
}
