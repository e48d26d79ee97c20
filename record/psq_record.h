// SPDX-License-Identifier: MIT
// Game records in the PSQ text format of the Gomocup tools: reading with a reason for every
// refusal, and writing what those tools and this reader read back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

// One stone of a record: x the column and y the row, 0-based; timeMs the thinking time written
// beside it (0 when not known).
struct PsqMove {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t timeMs = 0;
    friend bool operator==(const PsqMove&, const PsqMove&) = default;
};

// A record is a few kilobytes; anything larger is not one of ours or the tools'.
constexpr std::size_t RecordSizeLimit = 64 * 1024;

enum class EPsqFault : std::int32_t {
    None = 0,
    TooLarge = 1,      // more than RecordSizeLimit bytes
    Unreadable = 2,    // the file could not be read (missing, a folder, an error)
    NotPsq = 3,        // no "Piskvorky WxH" first line
    WrongSize = 4,     // a board other than 15x15
    OffBoard = 5,      // a point outside 1..15
    PointTwice = 6,    // a point played twice
    TooManyMoves = 7,  // more than 225 moves
    Garbage = 8,       // a line that is neither a move nor a tail line where it stands
};

struct PsqReadResult {
    EPsqFault fault = EPsqFault::None;
    // 1-based line of the fault; 0 when the fault concerns the whole text.
    int line = 0;
    // The board size the first line names, once it has been read.
    int width = 0;
    int height = 0;
    // Every stone in the order played, black first; empty after a fault.
    std::vector<PsqMove> moves;
    // The lines after the moves (player names, "-1", the result line), trimmed, blanks dropped.
    std::vector<std::string> tail;
    bool Ok() const { return fault == EPsqFault::None; }
};

// Reads a record: the first line "Piskvorky 15x15, ...", then one "x,y,time" line per move with
// 1-based x and y (the time may be left out), then the tail lines. Line ends may be LF, CR LF or
// CR; blank lines, blanks around fields and a UTF-8 byte order mark are ignored.
PsqReadResult ReadPsq(std::string_view text);

// EPsqFault::None when the moves can be written: on the board, each point once, at most 225.
EPsqFault CheckPsqMoves(std::span<const PsqMove> moves);

// The first line and the move lines only, for files that add a tail of their own; empty when
// CheckPsqMoves refuses the moves.
std::string WritePsqMoves(std::span<const PsqMove> moves);

// The record of a game as the Gomocup tools write it, with CR LF line ends: the first line
// "Piskvorky 15x15, 11:11, 0", the moves, then the names of the black and the white player and
// "-1"; a game of another rule than free-style adds its RuleLine. A name is kept to one line of
// at most 254 bytes; one that could be taken for a move or the rule's line is prefixed with '_',
// an empty one becomes "-". Empty when CheckPsqMoves refuses the moves.
std::string WritePsq(std::span<const PsqMove> moves, std::string_view blackName,
                     std::string_view whiteName, GameRule rule = GameRule::Freestyle);

// The line of the tail that names the game's rule by its Gomocup number: "rule=1", "rule=4".
std::string RuleLine(GameRule rule);
// The rule a tail names; free-style when it names none, as in the records of the Gomocup tools
// and of the game's earlier versions, or a number that is no rule.
GameRule TailRule(std::span<const std::string> tail);

// The message for a refused record, in the game's language, naming the line where it helps.
std::string PsqFaultMessage(const PsqReadResult& result);
