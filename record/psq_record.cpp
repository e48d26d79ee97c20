// SPDX-License-Identifier: MIT
#include "record/psq_record.h"

#include <array>
#include <cassert>
#include <climits>

namespace {

// Reads and writes Piskvorky PSQ records held as text: a header with the board size, a line for
// each move, then a tail of names and other lines. ReadPsq takes the text line by line, lets
// LooksLikeMove tell moves from tail lines, and ends at the first fault through Refuse, which
// notes the line for PsqFaultMessage. WritePsq checks the moves, then adds names, "-1" and the
// rule, in a form ReadPsq takes back; TailRule finds the rule again in the tail. Coordinates count
// from 1 in the text and from 0 in PsqMove.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view LineEnd = "\r\n";
constexpr std::size_t NameLimit = 254;
constexpr std::string_view RulePrefix = "rule=";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Control bytes other than tab mean the text is not a line of a record at all.
bool HasControlBytes(std::string_view line) {
    for (const char c : line) {
        // Without the cast a UTF-8 byte would be negative where char is signed, and count as a
        // control byte.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t') || byte == 0x7F) return true;
    }
    return false;
}

// The next line of text, without its end (LF, CR LF or CR); text moves past it.
std::string_view NextLine(std::string_view& text) {
    std::size_t end = 0;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
    const std::string_view line = text.substr(0, end);
    if (end < text.size()) {
        // CR LF must count as one end, or each such line would add an empty one and upset the line
        // numbers in the messages. A CR alone ends a line too.
        const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        end += crlf ? 2 : 1;
    }
    text.remove_prefix(end);
    return line;
}

// Decimal digits with an optional sign, saturating far beyond any board or time; nothing else.
bool ParseInt(std::string_view field, bool allowSign, std::int64_t& value) {
    bool negative = false;
    if (allowSign && !field.empty() && (field.front() == '-' || field.front() == '+')) {
        negative = field.front() == '-';
        field.remove_prefix(1);
    }
    // Refuses an empty field and a sign without digits, before `value` is touched.
    if (field.empty()) return false;
    value = 0;
    for (const char c : field) {
        if (!IsDigit(c)) return false;
        // Stops growing once INT_MAX is reached but still checks the remaining digits. The value
        // stays below 22 thousand million, well within 64 bits: 99999999999 stops at 9999999999
        // and is then cut to INT_MAX.
        if (value < INT_MAX) value = value * 10 + (c - '0');
    }
    if (value > INT_MAX) value = INT_MAX;
    if (negative) value = -value;
    return true;
}

// Splits at commas into at most four fields (a fourth means too many), each trimmed.
int SplitFields(std::string_view line, std::array<std::string_view, 4>& fields) {
    int count = 0;
    while (count < 4) {
        const std::size_t comma = line.find(',');
        // With no comma left, substr takes the whole rest. "5," gives two fields, the second
        // empty, and "1,2,3,4,5" gives four, the last being "4".
        fields[count++] = Trim(line.substr(0, comma));
        if (comma == std::string_view::npos) break;
        line.remove_prefix(comma + 1);
    }
    return count;
}

// A line meant as a move: a number and a comma, then three fields or more, or a second field
// that is empty or starts like a number. Names and the tools' result line ("1,Freestyle15_1")
// do not look like this.
bool LooksLikeMove(std::string_view line) {
    std::array<std::string_view, 4> fields;
    const int count = SplitFields(line, fields);
    // Looser than ParseMove on purpose of the caller: "8," or "8,8,x" counts as a move here and
    // fails there, so ReadPsq reports a damaged move instead of taking it for a name. "-1" has one
    // field and goes to the tail.
    if (count < 2) return false;
    std::int64_t ignored = 0;
    if (!ParseInt(fields[0], true, ignored)) return false;
    const std::string_view second = fields[1];
    return count > 2 || second.empty() || IsDigit(second.front()) || second.front() == '-' ||
           second.front() == '+';
}

// "x,y" or "x,y,time" with 1-based coordinates; false when the line is malformed.
bool ParseMove(std::string_view line, std::int64_t& x, std::int64_t& y, std::int64_t& time) {
    std::array<std::string_view, 4> fields;
    const int count = SplitFields(line, fields);
    if (count < 2 || count > 3) return false;
    // Signs are allowed for the coordinates, so "-3,4" is read and then refused as off the board,
    // not as garbage. The time takes none.
    if (!ParseInt(fields[0], true, x) || !ParseInt(fields[1], true, y)) return false;
    time = 0;
    return count == 2 || ParseInt(fields[2], false, time);
}

// "Piskvorky WxH" followed by the end of the line or a comma; the rest is the tools' business.
bool ParseHeader(std::string_view line, std::int64_t& width, std::int64_t& height) {
    constexpr std::string_view Name = "piskvorky";
    // Ensures at least one character after the name, which front() below needs.
    if (line.size() <= Name.size()) return false;
    for (std::size_t i = 0; i < Name.size(); ++i) {
        // Setting bit 0x20 turns an ASCII capital into its small letter, 'P' (0x50) into 'p'
        // (0x70), so any case of the name is accepted.
        if ((line[i] | 0x20) != Name[i]) return false;
    }
    line.remove_prefix(Name.size());
    if (!IsBlank(line.front())) return false;
    line = Trim(line);
    const std::size_t comma = line.find(',');
    // From "Piskvorky 15x15, 11:11, 0" this leaves "15x15". ParseInt trims nothing, so "15 x 15"
    // is refused.
    const std::string_view size = Trim(line.substr(0, comma));
    const std::size_t cross = size.find_first_of("xX");
    if (cross == std::string_view::npos) return false;
    return ParseInt(size.substr(0, cross), false, width) &&
           ParseInt(size.substr(cross + 1), false, height);
}

PsqReadResult Refuse(EPsqFault fault, int line, PsqReadResult result) {
    // Width and height stay for the message about a wrong size, while moves and tail are emptied
    // so that no half-read record gets out.
    result.fault = fault;
    result.line = line;
    result.moves.clear();
    result.tail.clear();
    return result;
}

void AppendNumber(std::string& out, std::int64_t value) {
    out += std::to_string(value);
}

// One line, at most NameLimit bytes cut between UTF-8 characters, never read back as a move.
std::string NameLine(std::string_view name) {
    std::string line;
    for (const char c : name) {
        if (c == '\n' || c == '\r') break;
        // Control bytes are left out because ReadPsq refuses a line that holds one; tabs stay.
        if (!HasControlBytes(std::string_view(&c, 1))) line += c;
    }
    std::string_view kept = Trim(line);
    if (kept.size() > NameLimit) {
        // kept[cut] is the first byte left out. While it is a continuation byte the cut moves back
        // to the start of that character: with 85 characters of three bytes it goes from 254 to
        // 252, and 84 remain.
        std::size_t cut = NameLimit;
        while (cut > 0 && (static_cast<unsigned char>(kept[cut]) & 0xC0) == 0x80) --cut;
        kept = Trim(kept.substr(0, cut));
    }
    // ReadPsq skips empty lines, so an empty name would vanish from the tail and the next line
    // would move into its place.
    if (kept.empty()) return "-";
    // Such a name would be mistaken for the line after the names, for a move or for the rule. "_"
    // in front prevents it: "8,8" is written as "_8,8".
    if (kept == "-1" || LooksLikeMove(kept) || kept.starts_with(RulePrefix))
        return "_" + std::string(kept);
    return std::string(kept);
}

}  // namespace

PsqReadResult ReadPsq(std::string_view text) {
    PsqReadResult result;
    if (text.size() > RecordSizeLimit) return Refuse(EPsqFault::TooLarge, 0, std::move(result));
    // Trim does not remove the mark, and ParseHeader would fail on it.
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());

    int lineNumber = 0;
    std::string_view header;
    // Blank lines before the header are skipped but counted. Text without any other line leaves
    // the header empty, which ParseHeader refuses.
    while (!text.empty() && header.empty()) {
        header = Trim(NextLine(text));
        ++lineNumber;
    }
    std::int64_t width = 0;
    std::int64_t height = 0;
    if (!ParseHeader(header, width, height)) {
        return Refuse(EPsqFault::NotPsq, lineNumber, std::move(result));
    }
    // Stored before the size check, as the message for WrongSize shows both. ParseInt holds them
    // to INT_MAX, so the casts keep their value.
    result.width = static_cast<int>(width);
    result.height = static_cast<int>(height);
    if (width != BoardSize || height != BoardSize) {
        return Refuse(EPsqFault::WrongSize, lineNumber, std::move(result));
    }
    if (HasControlBytes(header)) return Refuse(EPsqFault::Garbage, lineNumber, std::move(result));

    std::array<bool, PointCount> taken{};
    bool inTail = false;
    while (!text.empty()) {
        const std::string_view line = Trim(NextLine(text));
        ++lineNumber;
        if (line.empty()) continue;
        // Comes before the sorting into moves and tail, so neither can hold control bytes.
        if (HasControlBytes(line)) return Refuse(EPsqFault::Garbage, lineNumber, std::move(result));
        if (!LooksLikeMove(line)) {
            // The moves end at the first other line: player names, "-1", the result line.
            inTail = true;
            // Stores a copy, so the tail does not depend on the text that was read.
            result.tail.emplace_back(line);
            continue;
        }
        std::int64_t x = 0;
        std::int64_t y = 0;
        std::int64_t time = 0;
        // A move after the tail has begun is refused, not added to either list.
        if (inTail || !ParseMove(line, x, y, time)) {
            return Refuse(EPsqFault::Garbage, lineNumber, std::move(result));
        }
        // Must come before the check for a taken point: on a full board the next move on the board
        // always hits a stone and would be reported as PointTwice.
        if (result.moves.size() == PointCount) {
            return Refuse(EPsqFault::TooManyMoves, lineNumber, std::move(result));
        }
        // "8,8" becomes (7, 7). ParseInt gives no less than -INT_MAX, so one less still fits an
        // int.
        if (!OnBoard(static_cast<int>(x - 1), static_cast<int>(y - 1))) {
            return Refuse(EPsqFault::OffBoard, lineNumber, std::move(result));
        }
        const PsqMove move{static_cast<std::int32_t>(x - 1), static_cast<std::int32_t>(y - 1),
                           static_cast<std::int32_t>(time)};
        // Tested and marked through one reference; OnBoard above has already bounded the index.
        bool& cell = taken[CellIndex(move.x, move.y)];
        if (cell) return Refuse(EPsqFault::PointTwice, lineNumber, std::move(result));
        cell = true;
        result.moves.push_back(move);
    }
    return result;
}

EPsqFault CheckPsqMoves(std::span<const PsqMove> moves) {
    // An empty list passes, so a game without moves can be written.
    if (moves.size() > PointCount) return EPsqFault::TooManyMoves;
    std::array<bool, PointCount> taken{};
    for (const PsqMove& move : moves) {
        if (!OnBoard(move.x, move.y)) return EPsqFault::OffBoard;
        bool& cell = taken[CellIndex(move.x, move.y)];
        if (cell) return EPsqFault::PointTwice;
        cell = true;
    }
    return EPsqFault::None;
}

std::string WritePsqMoves(std::span<const PsqMove> moves) {
    // An empty string means refused moves and nothing else, since even a game without moves gets
    // its header.
    if (CheckPsqMoves(moves) != EPsqFault::None) return {};
    // ParseHeader checks the size in this text against BoardSize, so the two must change together;
    // it ignores what follows the comma.
    std::string out = "Piskvorky 15x15, 11:11, 0";
    out += LineEnd;
    for (const PsqMove& move : moves) {
        AppendNumber(out, move.x + 1);
        out += ',';
        AppendNumber(out, move.y + 1);
        out += ',';
        // ParseMove takes no sign on the time, so a negative one is written as 0.
        AppendNumber(out, move.timeMs < 0 ? 0 : move.timeMs);
        out += LineEnd;
    }
    return out;
}

std::string WritePsq(std::span<const PsqMove> moves, std::string_view blackName,
                     std::string_view whiteName, GameRule rule) {
    std::string out = WritePsqMoves(moves);
    // Passes the refusal on, before names could make the result look like a record.
    if (out.empty()) return out;
    for (const std::string_view name : {blackName, whiteName}) {
        out += NameLine(name);
        out += LineEnd;
    }
    out += "-1";
    out += LineEnd;
    // Freestyle needs no line, because TailRule gives it when it finds none.
    if (rule != GameRule::Freestyle) {
        out += RuleLine(rule);
        out += LineEnd;
    }
    // ReadPsq refuses anything larger. With 225 moves of at most 18 bytes and two names of at most
    // 257 with their line ends, the record stays under 5 KB.
    assert(out.size() <= RecordSizeLimit);
    return out;
}

std::string RuleLine(GameRule rule) {
    // The enumerator's number goes into the record, so renumbering GameRule would change what
    // saved records mean.
    return std::string(RulePrefix) + std::to_string(static_cast<int>(rule));
}

GameRule TailRule(std::span<const std::string> tail) {
    for (const std::string& line : tail) {
        std::int64_t number = 0;
        // The first line with a number IsGameRule accepts wins. A damaged or unknown one is passed
        // over and the search goes on, so a bad rule line gives Freestyle, not an error.
        if (line.starts_with(RulePrefix) &&
            ParseInt(std::string_view(line).substr(RulePrefix.size()), false, number) &&
            IsGameRule(number))
            return static_cast<GameRule>(number);
    }
    return GameRule::Freestyle;
}

std::string PsqFaultMessage(const PsqReadResult& result) {
    const std::string line = std::to_string(result.line);
    switch (result.fault) {
        case EPsqFault::None:
            return {};
        case EPsqFault::TooLarge:
            // The 64 KB here is plain text and must follow RecordSizeLimit.
            return "棋谱文件太大 (超过 64 KB), 不是棋谱。";
        case EPsqFault::Unreadable:
            return "无法读取棋谱文件。";
        case EPsqFault::NotPsq:
            return "这不是 PSQ 棋谱: 第一行应为 \"Piskvorky 15x15, ...\"。";
        case EPsqFault::WrongSize:
            return "这是 " + std::to_string(result.width) + "x" + std::to_string(result.height) +
                   " 棋盘的棋谱, 本游戏的棋盘是 15x15。";
        case EPsqFault::OffBoard:
            return "棋谱第 " + line + " 行的点不在 15x15 棋盘上。";
        case EPsqFault::PointTwice:
            return "棋谱第 " + line + " 行的点已经下过子。";
        case EPsqFault::TooManyMoves:
            // The 225 is fixed text as well and must match PointCount.
            return "棋谱超过 225 步 (第 " + line + " 行)。";
        case EPsqFault::Garbage:
            return "棋谱第 " + line + " 行无法识别。";
    }
    return {};
}
