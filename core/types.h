// SPDX-License-Identifier: MIT
// The game's shared vocabulary: board geometry, stones, colours, modes, levels, turns and points.
#pragma once

#include <cstdint>

constexpr int BoardSize = 15;
constexpr int PointCount = BoardSize * BoardSize;
constexpr int DirectionCount = 4;

// One byte per cell of the grid.
enum class Stone : std::uint8_t { Empty = 0, White = 1, Black = 2 };

// A side; its stone value is the colour's number plus one.
enum class Colour : std::uint8_t { White = 0, Black = 1 };

// Stored in INFO.INI as "model". A stored value outside these is kept as it is: such a game
// takes no stones and names nobody's turn. The board plays a network game as TwoPlayers, each
// side's stones coming from its own computer; until a peer is there it takes none.
enum class GameMode : std::int32_t {
    HumanFirst = 0,
    ComputerFirst = 1,
    TwoPlayers = 2,
    Network = 3
};

// Stored in INFO.INI as "ai". Master is the strong opponent of its own; Hosted is another Gomocup
// brain of the player's choosing, run by the window. Any other stored value searches like Normal,
// and so does Hosted wherever no brain is run.
enum class AiLevel : std::int32_t { Weak = 0, Normal = 1, Smart = 2, Master = 3, Hosted = 4 };

// Whose move it is. In two-player games the side that moved last tells it; in the one-player
// games it stays BlackToMove while the game runs, since the computer answers within the move.
enum class TurnState : std::int32_t { BlackToMove = 0, WhiteToMove = 1, Over = -1 };

// x is the column (left to right), y the row (top to bottom); every operation takes x first.
struct BoardPoint {
    std::int32_t x;
    std::int32_t y;
    friend bool operator==(const BoardPoint&, const BoardPoint&) = default;
};

// One entry of the move list.
struct MoveRecord {
    std::uint8_t used;
    Colour colour;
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

constexpr Stone StoneOf(Colour colour) {
    return static_cast<Stone>(static_cast<int>(colour) + 1);
}

constexpr Colour Other(Colour colour) {
    return colour == Colour::White ? Colour::Black : Colour::White;
}

// Pixel geometry of the board view: the stone square of (x, y) starts at (29x + 7, 29y + 7).
constexpr int BoardPitch = 29;
constexpr int BoardMargin = 7;
constexpr int StoneSquare = 28;
constexpr int BoardArea = 446;
constexpr int SquareLeft(int x) {
    return BoardPitch * x + BoardMargin;
}
