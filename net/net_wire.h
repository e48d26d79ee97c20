// SPDX-License-Identifier: MIT
// The network game's line protocol: the bounded line reader and the reading and writing of each
// line, plain C++ so that any bytes can be thrown at it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/types.h"

namespace NetWire {

inline constexpr int Version = 1;
// A line, its end included; anything longer ends the connection.
inline constexpr std::size_t MaxLine = 512;
// A player's name on the wire, in bytes of UTF-8.
inline constexpr std::size_t MaxName = 48;
// A chat line's text, in bytes of UTF-8.
inline constexpr std::size_t MaxChat = 120;
inline constexpr std::int32_t MaxGameNumber = 1000000;

}  // namespace NetWire

// Why a peer says goodbye; each has one word on the wire.
enum class ENetBye : std::uint8_t { Quit, Busy, Code, Version, Fault, Silent };

enum class ENetKind : std::uint8_t {
    Hello,    // HELLO version code name: the joiner's first line
    Welcome,  // WELCOME version name: the host's answer
    Game,     // GAME number joinerColour moves: a game starts or goes on from its moves
    Move,     // MOVE number x y: the number-th stone of the game, on (x, y)
    AskUndo,  // ASK UNDO count: take back to the asker's turn, asked at `count` stones
    AskNew,   // ASK NEW: a new game
    Yes,      // the answer to the ask that is open
    No,
    Resign,
    Ping,  // keep-alive; any line shows the peer is there
    Bye,   // BYE reason
    Chat,  // CHAT text: a short line from one player to the other
};

struct CNetMessage {
    ENetKind kind = ENetKind::Ping;
    std::int32_t version = 0;             // Hello, Welcome
    std::int32_t code = 0;                // Hello: 0..9999
    std::int32_t number = 0;              // Game: 1..MaxGameNumber; Move: 1..225; AskUndo: 1..225
    BoardPoint point{0, 0};               // Move
    Colour joinerColour = Colour::Black;  // Game
    ENetBye bye = ENetBye::Quit;          // Bye
    // Hello, Welcome: valid UTF-8 without control characters, 1..MaxName bytes.
    std::array<char, NetWire::MaxName> name{};
    std::uint8_t nameLength = 0;
    // Chat: text of the same kind as a name, 1..MaxChat bytes.
    std::array<char, NetWire::MaxChat> chat{};
    std::uint8_t chatLength = 0;
    // Game: the stones in the order played, black first, each point once.
    std::array<BoardPoint, PointCount> moves{};
    std::int32_t moveCount = 0;

    std::string_view Name() const { return {name.data(), nameLength}; }
    // Sets the name from text, cut at a character boundary to MaxName bytes and stripped of
    // control characters; false when nothing is left.
    bool SetName(std::string_view text);
    std::string_view Chat() const { return {chat.data(), chatLength}; }
    // Sets the chat text as SetName sets the name, to MaxChat bytes.
    bool SetChat(std::string_view text);
};

// Reads one line, without its end (LF, or CR LF). False for anything that is not exactly one
// message of the protocol with every number in its range.
bool ReadNetLine(std::string_view line, CNetMessage& message);
// The line of a message, its LF included; what ReadNetLine reads back as the same message.
std::string WriteNetLine(const CNetMessage& message);

// Cuts a byte stream into lines in a buffer of fixed size.
class CNetLineReader {
  public:
    enum class EFeed { More, Line, TooLong };
    // Takes bytes from the front of `bytes` up to the end of the first line; `used` says how
    // many. Line: `line` is the line without its end, valid until the next call. TooLong: the
    // line has passed MaxLine; nothing more is read.
    EFeed Feed(std::string_view bytes, std::size_t& used, std::string_view& line);
    // Bytes of a line begun but not ended.
    std::size_t Pending() const { return m_length; }

  private:
    std::array<char, NetWire::MaxLine> m_buffer{};
    std::size_t m_length = 0;
    bool m_lineOut = false;
    bool m_broken = false;
};
