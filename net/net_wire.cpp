// SPDX-License-Identifier: MIT
#include "net/net_wire.h"

#include <bitset>

namespace {

// Turns lines of the network game's protocol into CNetMessage values and back, and cuts a byte
// stream into such lines. Bytes go through CNetLineReader::Feed, which hands out one line at a
// time from its own buffer; ReadNetLine then picks the kind by the first word and reads the fields
// from left to right through CFields. The small readers check form and range, and a line that
// fails leaves a default message. WriteNetLine goes the other way and relies on the message
// already keeping its ranges. Feed alone keeps state between calls.
constexpr std::array<std::string_view, 6> ByeWords = {"quit",    "busy",  "code",
                                                      "version", "fault", "silent"};

// The fields of a line, split at single blanks; the last may hold the rest of the line.
class CFields {
  public:
    // The views point into the caller's line, so that text must outlive the reader and the fields
    // it gives out.
    explicit CFields(std::string_view line) : m_rest(line) {}
    bool Next(std::string_view& field) {
        if (m_done) return false;
        const std::size_t blank = m_rest.find(' ');
        field = m_rest.substr(0, blank);
        // Only a field with no blank after it ends the line. "YES " therefore gives YES but is not
        // at its end, and ReadNetLine refuses it.
        if (blank == std::string_view::npos)
            m_done = true;
        else
            m_rest.remove_prefix(blank + 1);
        // Two blanks in a row give an empty field here, so "MOVE  1 7 7" is refused rather than
        // mended.
        return !field.empty();
    }
    // What is left of the line, blanks and all.
    bool Rest(std::string_view& rest) {
        // After Next has taken the last field there is no rest, so "CHAT" without a blank fails
        // here and "CHAT " fails on the empty rest.
        if (m_done) return false;
        m_done = true;
        rest = m_rest;
        return !rest.empty();
    }
    bool AtEnd() const { return m_done; }

  private:
    std::string_view m_rest;
    bool m_done = false;
};

// A decimal number without sign or leading zero, within first..last.
bool ReadNumber(std::string_view text, std::int32_t first, std::int32_t last, std::int32_t& out) {
    // Nine digits give at most 999999999, which fits std::int32_t, so the sum below can't
    // overflow. Refusing leading zeros leaves each number one spelling: "7" is read, "07" is not.
    if (text.empty() || text.size() > 9 || (text.size() > 1 && text[0] == '0')) return false;
    std::int32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value < first || value > last) return false;
    // Set only on success; a refused number leaves `out` as it was.
    out = value;
    return true;
}

// A code is four digits with its zeros kept, unlike the numbers of ReadNumber: "0042" gives 42,
// and "42" is refused.
bool ReadCode(std::string_view text, std::int32_t& out) {
    if (text.size() != 4) return false;
    std::int32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}

// The length of the UTF-8 character at the front of `text`, 0 when it is not one or is a
// control character.
std::size_t CharacterLength(std::string_view text) {
    // Needs a text that is not empty, as byte 0 is read at once. The cast keeps bytes from 0x80 on
    // positive where char is signed, which the comparisons and masks rely on.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    if (first < 0x20 || first == 0x7f) return 0;
    if (first < 0x80) return 1;
    std::size_t length = 0;
    std::uint32_t code = 0;
    if ((first & 0xe0) == 0xc0) {
        length = 2;
        code = first & 0x1f;
    } else if ((first & 0xf0) == 0xe0) {
        length = 3;
        code = first & 0x0f;
    } else if ((first & 0xf8) == 0xf0) {
        length = 4;
        code = first & 0x07;
    } else {
        // A continuation byte (0x80 to 0xBF) can't begin a character, and neither can 0xF8 and
        // above.
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3f);
    }
    // The least code point for each length, indexed by the length. It refuses overlong forms: C1
    // BF decodes to 0x7F, below the 0x80 that two bytes must reach, so a control character can't
    // hide in a longer spelling.
    constexpr std::uint32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < Least[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
    // The C1 controls.
    if (code >= 0x80 && code < 0xa0) return 0;
    return length;
}

// Shown text, a name or a chat line: 1..N bytes of UTF-8 without control characters.
template <std::size_t N>
bool ReadText(std::string_view text, std::array<char, N>& out, std::uint8_t& outLength) {
    if (text.empty() || text.size() > N) return false;
    // The whole text is checked before a byte is copied, so refused text leaves `out` and its
    // length alone. Unlike CutText, one bad byte refuses everything.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = CharacterLength(text.substr(at));
        if (length == 0) return false;
        at += length;
    }
    for (std::size_t i = 0; i < text.size(); ++i) out[i] = text[i];
    outLength = static_cast<std::uint8_t>(text.size());
    return true;
}

// Text cut at a character boundary to N bytes, its control characters and broken bytes left
// out; false when nothing is left.
template <std::size_t N>
bool CutText(std::string_view text, std::array<char, N>& out, std::uint8_t& outLength) {
    outLength = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = CharacterLength(text.substr(at));
        if (length == 0) {
            // Moves on by one byte, not by the length the lead byte claimed: in E4 BD 41 the first
            // two bytes are dropped and the "A" is kept.
            ++at;
            continue;
        }
        // Stops at the first character that does not fit instead of trying later, shorter ones, so
        // the result has no gap at the cut. With 47 of 48 bytes filled, a two-byte character ends
        // the text.
        if (outLength + length > N) break;
        for (std::size_t i = 0; i < length; ++i) out[outLength++] = text[at + i];
        at += length;
    }
    return outLength > 0;
}

bool ReadMoves(std::string_view text, CNetMessage& message) {
    message.moveCount = 0;
    // An empty list needs a sign of its own, because CFields::Next refuses an empty field.
    if (text == "-") return true;
    // Two letters make a point, column first: "hhhi" is (7, 7), then (7, 8). The size limit keeps
    // the loop within `moves`.
    if (text.size() % 2 != 0 || text.size() > 2 * PointCount) return false;
    std::bitset<PointCount> taken;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int x = text[i] - 'a';
        const int y = text[i + 1] - 'a';
        // OnBoard comes first because the bitset does not check its index; a character such as 'A'
        // gives a negative coordinate.
        if (!OnBoard(x, y) || taken[CellIndex(x, y)]) return false;
        taken[CellIndex(x, y)] = true;
        message.moves[message.moveCount++] = {x, y};
    }
    return true;
}

bool ReadColour(std::string_view text, Colour& colour) {
    if (text == "B") {
        colour = Colour::Black;
        return true;
    }
    if (text == "W") {
        colour = Colour::White;
        return true;
    }
    return false;
}

bool ReadBye(std::string_view text, ENetBye& bye) {
    for (std::size_t i = 0; i < ByeWords.size(); ++i) {
        if (text == ByeWords[i]) {
            // The index becomes the enumerator, so ByeWords must keep the order of ENetBye: "busy"
            // at 1 is Busy. A new reason needs its word at the same place.
            bye = static_cast<ENetBye>(i);
            return true;
        }
    }
    return false;
}

}  // namespace

bool CNetMessage::SetName(std::string_view text) {
    // Check the result before sending a Hello or Welcome: with an empty name WriteNetLine ends the
    // line in a blank, which ReadNetLine refuses.
    return CutText(text, name, nameLength);
}

bool CNetMessage::SetChat(std::string_view text) {
    return CutText(text, chat, chatLength);
}

bool ReadNetLine(std::string_view line, CNetMessage& message) {
    // Starts from defaults, so nothing of an earlier message stays in the fields this kind does
    // not use.
    message = CNetMessage();
    CFields fields(line);
    std::string_view word;
    std::string_view field;
    if (!fields.Next(word)) return false;
    bool read = false;
    if (word == "HELLO") {
        message.kind = ENetKind::Hello;
        // The order of the tests is the order on the wire, as each Next moves on. "HELLO 1 0042
        // Ann Lee" gives version 1, code 42 and the name "Ann Lee"; Rest lets a name hold blanks.
        // Versions other than NetWire::Version are read too, so comparing them is left to the
        // caller.
        read = fields.Next(field) && ReadNumber(field, 1, 9999, message.version) &&
               fields.Next(field) && ReadCode(field, message.code) && fields.Rest(field) &&
               ReadText(field, message.name, message.nameLength);
    } else if (word == "WELCOME") {
        message.kind = ENetKind::Welcome;
        read = fields.Next(field) && ReadNumber(field, 1, 9999, message.version) &&
               fields.Rest(field) && ReadText(field, message.name, message.nameLength);
    } else if (word == "GAME") {
        message.kind = ENetKind::Game;
        read = fields.Next(field) && ReadNumber(field, 1, NetWire::MaxGameNumber, message.number) &&
               fields.Next(field) && ReadColour(field, message.joinerColour) &&
               fields.Next(field) && ReadMoves(field, message);
    } else if (word == "MOVE") {
        message.kind = ENetKind::Move;
        read = fields.Next(field) && ReadNumber(field, 1, PointCount, message.number) &&
               fields.Next(field) && ReadNumber(field, 0, BoardSize - 1, message.point.x) &&
               fields.Next(field) && ReadNumber(field, 0, BoardSize - 1, message.point.y);
    } else if (word == "ASK") {
        read = fields.Next(field);
        if (read && field == "UNDO") {
            message.kind = ENetKind::AskUndo;
            read = fields.Next(field) && ReadNumber(field, 1, PointCount, message.number);
        } else if (read && field == "NEW") {
            message.kind = ENetKind::AskNew;
        } else {
            // ASK alone, or with another word, is no message; the kind is still the default at
            // this point.
            read = false;
        }
    } else if (word == "YES") {
        message.kind = ENetKind::Yes;
        read = true;
    } else if (word == "NO") {
        message.kind = ENetKind::No;
        read = true;
    } else if (word == "RESIGN") {
        message.kind = ENetKind::Resign;
        read = true;
    } else if (word == "PING") {
        message.kind = ENetKind::Ping;
        read = true;
    } else if (word == "BYE") {
        message.kind = ENetKind::Bye;
        read = fields.Next(field) && ReadBye(field, message.bye);
    } else if (word == "CHAT") {
        message.kind = ENetKind::Chat;
        read = fields.Rest(field) && ReadText(field, message.chat, message.chatLength);
    }
    // An unknown first word left `read` false. AtEnd refuses extra fields, such as "YES 1" or
    // "MOVE 1 7 7 9".
    if (read && fields.AtEnd()) return true;
    // Drops the fields read before the fault. The kind is then Ping, so a caller must go by the
    // return value and not by the kind.
    message = CNetMessage();
    return false;
}

std::string WriteNetLine(const CNetMessage& message) {
    std::string line;
    const auto number = [&](std::int32_t value) { line += std::to_string(value); };
    switch (message.kind) {
        case ENetKind::Hello: {
            line = "HELLO ";
            number(message.version);
            // Adding 10000 and cutting the first digit keeps the leading zeros that ReadCode
            // demands: 42 becomes 10042, then "0042".
            const std::string code = std::to_string(10000 + message.code % 10000);
            line += ' ';
            line += code.substr(1);
            line += ' ';
            line += message.Name();
            break;
        }
        case ENetKind::Welcome:
            line = "WELCOME ";
            number(message.version);
            line += ' ';
            line += message.Name();
            break;
        case ENetKind::Game:
            line = "GAME ";
            number(message.number);
            line += message.joinerColour == Colour::Black ? " B " : " W ";
            if (message.moveCount == 0) line += '-';
            // The longest game still fits MaxLine: 15 bytes up to the moves with number 1000000,
            // 450 for 225 points and the LF make 466 of 512.
            for (std::int32_t i = 0; i < message.moveCount; ++i) {
                line += static_cast<char>('a' + message.moves[i].x);
                line += static_cast<char>('a' + message.moves[i].y);
            }
            break;
        case ENetKind::Move:
            line = "MOVE ";
            number(message.number);
            line += ' ';
            number(message.point.x);
            line += ' ';
            number(message.point.y);
            break;
        case ENetKind::AskUndo:
            line = "ASK UNDO ";
            number(message.number);
            break;
        case ENetKind::AskNew:
            line = "ASK NEW";
            break;
        case ENetKind::Yes:
            line = "YES";
            break;
        case ENetKind::No:
            line = "NO";
            break;
        case ENetKind::Resign:
            line = "RESIGN";
            break;
        case ENetKind::Ping:
            line = "PING";
            break;
        case ENetKind::Bye:
            line = "BYE ";
            line += ByeWords[static_cast<std::size_t>(message.bye)];
            break;
        case ENetKind::Chat:
            line = "CHAT ";
            line += message.Chat();
            break;
    }
    line += '\n';
    return line;
}

CNetLineReader::EFeed CNetLineReader::Feed(std::string_view bytes, std::size_t& used,
                                           std::string_view& line) {
    // One call gives at most one line, and the caller feeds the bytes from `used` on again:
    // "YES\nNO\n" gives YES with `used` 4, then NO with 3 from the rest.
    used = 0;
    // Too long is final: the reader takes no more bytes, as it no longer knows where a line
    // begins.
    if (m_broken) return EFeed::TooLong;
    // The line given out last still lies in the buffer, so the buffer is emptied only now, on the
    // next call.
    if (m_lineOut) {
        m_lineOut = false;
        m_length = 0;
    }
    while (used < bytes.size()) {
        const char c = bytes[used++];
        if (c == '\n') {
            std::size_t length = m_length;
            // The CR is looked for in the buffer, not in `bytes`, so it is found even when CR and
            // LF came in separate calls.
            if (length > 0 && m_buffer[length - 1] == '\r') --length;
            line = std::string_view(m_buffer.data(), length);
            m_lineOut = true;
            return EFeed::Line;
        }
        // The line end must fit too.
        if (m_length + 1 >= NetWire::MaxLine) {
            // At most 511 bytes are stored, a CR among them, and the LF is the 512th. The check
            // comes before the store below, so the buffer can't overrun.
            m_broken = true;
            return EFeed::TooLong;
        }
        m_buffer[m_length++] = c;
    }
    // The bytes are used up and the begun line stays in the buffer for the next call.
    return EFeed::More;
}
