// SPDX-License-Identifier: MIT
// The game's shared vocabulary: board geometry, stones, colours, modes, levels, points and codes.
#pragma once

#include <cstdint>

constexpr int BoardSize = 15;
constexpr int PointCount = BoardSize * BoardSize;
constexpr int DirectionCount = 4;

// One byte per cell of the grid.
enum Stone : std::uint8_t { StoneEmpty = 0, StoneWhite = 1, StoneBlack = 2 };

// Colour index of a side; its stone value is the index plus one.
enum Colour : std::int32_t { ColourWhite = 0, ColourBlack = 1 };

// Stored in INFO.INI as "model".
enum GameMode : std::int32_t { ModeHumanFirst = 0, ModeComputerFirst = 1, ModeTwoPlayers = 2 };

// Stored in INFO.INI as "ai".
enum AiLevel : std::int32_t { LevelWeak = 0, LevelNormal = 1, LevelSmart = 2 };

// Position of a shape in the opponent's ordered table; lower is more urgent.
using ShapeCode = std::uint8_t;
constexpr ShapeCode NoShape = 255;

// Outcome of one probe of the forcing search, per point.
enum ProbeResult : std::uint8_t {
    ProbeNotRun = 0,
    ProbeReject = 1,
    ProbeAccept = 2,
    ProbeUndecided = 3
};

// x is the column (left to right), y the row (top to bottom); every operation takes x first.
struct BoardPoint {
    std::int32_t x;
    std::int32_t y;
    friend bool operator==(const BoardPoint&, const BoardPoint&) = default;
};

// One entry of the move list.
struct MoveRecord {
    std::uint8_t used;
    std::uint8_t colour;
    std::int32_t x;
    std::int32_t y;
};

constexpr bool OnBoard(int x, int y) {
    return x >= 0 && x < BoardSize && y >= 0 && y < BoardSize;
}

// The grid is stored as 15 columns of 15 cells.
constexpr int CellIndex(int x, int y) {
    return x * BoardSize + y;
}

constexpr std::uint8_t StoneOf(int colour) {
    return static_cast<std::uint8_t>(colour + 1);
}

// Pixel geometry of the board view: the stone square of (x, y) starts at (29x + 7, 29y + 7).
constexpr int BoardPitch = 29;
constexpr int BoardMargin = 7;
constexpr int StoneSquare = 28;
constexpr int BoardArea = 446;
constexpr int SquareLeft(int x) {
    return BoardPitch * x + BoardMargin;
}
