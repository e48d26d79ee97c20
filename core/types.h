// SPDX-License-Identifier: MIT
// The game's shared vocabulary: board geometry, stones, colours, modes, levels, rules, turns and
// points.
#pragma once

#include <cstdint>

// The game's board, its records and its window are 15 x 15; a position (the engine's) may be
// anything from that up to MaxBoardSize.
constexpr int BoardSize = 15;
constexpr int PointCount = BoardSize * BoardSize;
constexpr int MaxBoardSize = 20;
constexpr int MaxPointCount = MaxBoardSize * MaxBoardSize;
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

// Stored in INFO.INI as "rule", with Gomocup's numbers. Freestyle: five or more wins. Standard:
// exactly five wins, an overline does not. Renju: black wins by exactly five and may not play an
// overline, a double four or a double three; white wins by five or more.
enum class GameRule : std::int32_t { Freestyle = 0, Standard = 1, Renju = 4 };

// True for the numbers of the three rules.
constexpr bool IsGameRule(std::int64_t number) {
    return number == 0 || number == 1 || number == 4;
}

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

constexpr bool OnBoard(int x, int y, int size = BoardSize) {
    return x >= 0 && x < size && y >= 0 && y < size;
}

// The grid is stored as `size` columns of `size` cells: on the game's board, 15 columns of 15.
constexpr int CellIndex(int x, int y, int size = BoardSize) {
    return x * size + y;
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
