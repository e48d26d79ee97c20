// SPDX-License-Identifier: MIT
// Commands are matched without regard to case; every refusal leaves the position as it was.
#include "engine/brain.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <limits>

#include "ai/opponent_factory.h"
#include "engine/playable_point.h"

namespace {

constexpr const char* AboutReply = "name=\"pelltar\", version=\"" PELLTAR_VERSION
                                   "\", author=\"The Pelltar developers\", country=\"CN\"";
constexpr const char* RuleFault =
    "ERROR only rules 0 (free-style), 1 (standard) and 4 (renju) are supported";
constexpr const char* NotStarted = "ERROR no game started: send START 15 first";
constexpr std::uint8_t StagedOwn = 1;
constexpr std::uint8_t StagedOpponent = 2;

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\v\f";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

std::string Upper(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return result;
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Reads exactly N comma-separated integers, blanks allowed around each.
template <std::size_t N>
bool ParseNumbers(std::string_view text, std::array<int, N>& out) {
    for (std::size_t i = 0; i < N; ++i) {
        const auto comma = text.find(',');
        if ((comma == std::string_view::npos) != (i + 1 == N)) return false;
        const std::string_view field = Trim(text.substr(0, comma));
        if (field.empty()) return false;
        const auto [end, error] =
            std::from_chars(field.data(), field.data() + field.size(), out[i]);
        if (error != std::errc() || end != field.data() + field.size()) return false;
        if (comma != std::string_view::npos) text.remove_prefix(comma + 1);
    }
    return true;
}

std::string PointText(int x, int y) {
    return std::to_string(x) + "," + std::to_string(y);
}

// The command word as it may be echoed back: printable, and short enough for one reply line.
std::string Printable(std::string_view word) {
    constexpr std::size_t shown = 24;
    std::string result;
    for (char c : word.substr(0, shown)) result.push_back(c > ' ' && c < 127 ? c : '?');
    if (word.size() > shown) result += "...";
    return result;
}

int StagedCount(const std::array<std::uint8_t, MaxPointCount>& staged, std::uint8_t value) {
    int count = 0;
    for (std::uint8_t cell : staged) count += cell == value;
    return count;
}

bool IsEmpty(const CPosition& position) {
    for (Stone cell : position.Grid())
        if (cell != Stone::Empty) return false;
    return true;
}

}  // namespace

CBrain::CBrain(AiLevel level, std::int64_t masterNodes, std::optional<std::uint64_t> seed)
    : m_level(level),
      m_masterNodes(std::max<std::int64_t>(masterNodes, 0)),
      m_opponent(MakeOpponent(
          level, seed ? *seed
                      : static_cast<std::uint64_t>(
                            std::chrono::steady_clock::now().time_since_epoch().count()))) {
    // The rater builds its tables on first use; building them here keeps that off the first
    // move's clock. The master builds its own as it is made, and takes its table's memory only
    // at the first move, once the manager has given its limits.
    if (level != AiLevel::Master) ChooseNow(*m_opponent, m_position, Colour::Black);
}

std::optional<CMasterLimits> CBrain::MasterLimits() const {
    if (m_level != AiLevel::Master) return std::nullopt;
    const std::int64_t us = MasterMoveTimeUs(m_limits);
    return CMasterLimits{us / 1000, m_masterNodes, us};
}

std::size_t CBrain::MasterTableSize() const {
    return m_level == AiLevel::Master ? MasterTableBytes(m_limits) : 0;
}

void CBrain::AbandonSearch() {
    const std::lock_guard lock(m_searchLock);
    if (!m_searching) return;
    m_abandoned = true;
    m_opponent->StopThinking();
}

std::string CBrain::HandleLine(std::string_view line) {
    line = Trim(line);
    if (line.empty()) return {};
    if (m_inBoard) return BoardLine(line);
    const auto blank = line.find_first_of(" \t\v\f");
    const std::string word = Upper(line.substr(0, blank));
    const std::string_view args =
        blank == std::string_view::npos ? std::string_view() : Trim(line.substr(blank));
    // INFO answers at most a MESSAGE, END leaves at once and BOARD answers at DONE: none takes
    // the reply that an unsupported rule is owed.
    if (word == "INFO") return Info(args);
    if (word == "END") {
        m_finished = true;
        return {};
    }
    if (word == "BOARD") {
        m_inBoard = true;
        m_staged.fill(0);
        m_boardFault = args.empty() ? "" : "BOARD takes no arguments";
        return {};
    }
    if (m_ruleErrorPending) {
        m_ruleErrorPending = false;
        return RuleFault;
    }
    return Dispatch(word, args);
}

std::string CBrain::HandleTooLong() {
    if (m_inBoard) {
        if (m_boardFault.empty()) m_boardFault = "line too long";
        return {};
    }
    return "ERROR line too long";
}

std::string CBrain::Dispatch(std::string_view word, std::string_view args) {
    if (word == "START") return Start(args);
    if (word == "RECTSTART") return RectStart(args);
    if (word == "BEGIN") return Begin(args);
    if (word == "TURN") return Turn(args);
    if (word == "TAKEBACK") return TakeBack(args);
    if (word == "RESTART") return Restart(args);
    if (word == "ABOUT") return args.empty() ? AboutReply : "ERROR ABOUT takes no arguments";
    if (word == "DONE") return "ERROR DONE without BOARD";
    const char first = word.front();
    if ((first >= '0' && first <= '9') || first == '-' || first == '+')
        return "ERROR stone line outside BOARD";
    return "UNKNOWN command " + Printable(word);
}

std::string CBrain::Start(std::string_view args) {
    std::array<int, 1> size{};
    if (!ParseNumbers(args, size)) return "ERROR START needs a board size";
    // The master plays every size of the tournaments; the other levels know the game's own.
    const int largest = m_level == AiLevel::Master ? MaxBoardSize : BoardSize;
    if (size[0] < BoardSize || size[0] > largest)
        return largest == BoardSize ? "ERROR only a 15x15 board is supported at this level"
                                    : "ERROR board sizes from 15 to 20 are supported";
    m_position.Reset(size[0]);
    ClearGame();
    m_started = true;
    return "OK";
}

std::string CBrain::RectStart(std::string_view args) {
    std::array<int, 2> size{};
    if (!ParseNumbers(args, size)) return "ERROR RECTSTART needs a board size width,height";
    if (size[0] != BoardSize || size[1] != BoardSize)
        return "ERROR only a 15x15 board is supported";
    m_position.Reset(BoardSize);
    ClearGame();
    m_started = true;
    return "OK";
}

std::string CBrain::MoveRefusal() {
    if (!m_ruleSupported) {
        m_ruleErrorPending = false;
        return RuleFault;
    }
    if (!m_started) return NotStarted;
    return {};
}

std::string CBrain::Begin(std::string_view args) {
    if (std::string refusal = MoveRefusal(); !refusal.empty()) return refusal;
    if (!args.empty()) return "ERROR BEGIN takes no arguments";
    if (!IsEmpty(m_position)) return "ERROR BEGIN needs an empty board";
    // The computer-first opening: black on the centre point.
    m_side = Colour::Black;
    const int centre = m_position.Size() / 2;
    m_position.Put(centre, centre, Stone::Black);
    return PointText(centre, centre);
}

std::string CBrain::Turn(std::string_view args) {
    if (std::string refusal = MoveRefusal(); !refusal.empty()) return refusal;
    std::array<int, 2> p{};
    if (!ParseNumbers(args, p)) return "ERROR TURN needs a point x,y";
    if (!m_position.Contains(p[0], p[1]))
        return "ERROR point " + PointText(p[0], p[1]) + " is off the board";
    if (m_position.At(p[0], p[1]) != Stone::Empty)
        return "ERROR point " + PointText(p[0], p[1]) + " is occupied";
    const std::optional<Colour> sideBefore = m_side;
    // A game opened by the opponent: its first stone is black, so the engine plays white.
    if (!m_side) m_side = Colour::White;
    m_position.Put(p[0], p[1], StoneOf(Other(*m_side)));
    std::string reply = Answer();
    if (reply.empty()) {
        m_position.Put(p[0], p[1], Stone::Empty);
        m_side = sideBefore;
        return NoAnswer();
    }
    return reply;
}

std::string CBrain::TakeBack(std::string_view args) {
    if (!m_started) return NotStarted;
    std::array<int, 2> p{};
    if (!ParseNumbers(args, p)) return "ERROR TAKEBACK needs a point x,y";
    if (!m_position.Contains(p[0], p[1]))
        return "ERROR point " + PointText(p[0], p[1]) + " is off the board";
    if (m_position.At(p[0], p[1]) == Stone::Empty)
        return "ERROR no stone at " + PointText(p[0], p[1]);
    m_position.Put(p[0], p[1], Stone::Empty);
    return "OK";
}

std::string CBrain::Restart(std::string_view args) {
    if (!m_started) return NotStarted;
    if (!args.empty()) return "ERROR RESTART takes no arguments";
    ClearGame();
    return "OK";
}

std::string CBrain::Info(std::string_view args) {
    const auto blank = args.find_first_of(" \t\v\f");
    const std::string key = Upper(args.substr(0, blank));
    const std::string_view value =
        blank == std::string_view::npos ? std::string_view() : Trim(args.substr(blank));
    if (key == "RULE") {
        std::array<int, 1> rule{};
        m_ruleSupported = ParseNumbers(value, rule) && IsGameRule(rule[0]);
        m_ruleErrorPending = !m_ruleSupported;
        // The opponent reads the rule from the position it is handed.
        if (m_ruleSupported) m_position.SetRule(static_cast<GameRule>(rule[0]));
        return {};
    }
    // The limits matter to the master alone: the other levels take far less than any time
    // limit, and keep no files and little memory. A value that is not a number, or negative,
    // is ignored; one too large for 64 bits counts as the largest.
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (end != value.data() + value.size() || value.starts_with('-')) return {};
    if (error == std::errc::result_out_of_range)
        number = std::numeric_limits<std::int64_t>::max();
    else if (error != std::errc())
        return {};
    if (key == "TIMEOUT_TURN") m_limits.timeoutTurn = number;
    if (key == "TIMEOUT_MATCH") m_limits.timeoutMatch = number;
    if (key == "TIME_LEFT") m_limits.timeLeft = number;
    if (key == "THREAD_NUM") m_limits.threadNum = number;
    if (key == "MAX_MEMORY" && m_limits.maxMemory != number) {
        m_limits.maxMemory = number;
        if (m_level != AiLevel::Master) return {};
        // Only sized here: the memory is taken at the next move.
        m_opponent->SetMemory(MasterTableBytes(m_limits));
        return MasterMemoryMessage(m_limits);
    }
    return {};
}

std::string CBrain::BoardLine(std::string_view line) {
    if (Upper(line) == "DONE") return BoardDone();
    if (IsLetter(line.front())) {
        const auto blank = line.find_first_of(" \t\v\f");
        if (Upper(line.substr(0, blank)) == "END") {
            m_finished = true;
            return {};
        }
        m_inBoard = false;
        return "ERROR BOARD ended without DONE";
    }
    if (m_boardFault.empty()) m_boardFault = BoardStone(line);
    return {};
}

std::string CBrain::BoardStone(std::string_view line) {
    std::array<int, 3> stone{};
    if (!ParseNumbers(line, stone)) return "stone line is not x,y,field";
    const auto [x, y, field] = stone;
    if (!m_position.Contains(x, y)) return "point " + PointText(x, y) + " is off the board";
    if (field == 3) return "field 3 (continuous game) is not supported";
    if (field != StagedOwn && field != StagedOpponent) return "field must be 1 or 2";
    std::uint8_t& cell = m_staged[CellIndex(x, y, m_position.Size())];
    if (cell != 0) return "point " + PointText(x, y) + " is given twice";
    cell = static_cast<std::uint8_t>(field);
    return {};
}

std::string CBrain::BoardDone() {
    m_inBoard = false;
    if (std::string refusal = MoveRefusal(); !refusal.empty()) return refusal;
    if (!m_boardFault.empty()) return "ERROR " + m_boardFault;
    const int own = StagedCount(m_staged, StagedOwn);
    const int opponent = StagedCount(m_staged, StagedOpponent);
    // The engine is the side to move: black when both sides have as many stones, else white.
    const Colour side = own == opponent ? Colour::Black : Colour::White;
    const CPosition before = m_position;
    const std::optional<Colour> sideBefore = m_side;
    const int size = m_position.Size();
    for (int i = 0; i < size * size; ++i) {
        const std::uint8_t staged = m_staged[i];
        Stone cell = Stone::Empty;
        if (staged == StagedOwn) cell = StoneOf(side);
        if (staged == StagedOpponent) cell = StoneOf(Other(side));
        m_position.Put(i / size, i % size, cell);
    }
    m_side = side;
    std::string reply = Answer();
    if (reply.empty()) {
        m_position = before;
        m_side = sideBefore;
        return NoAnswer();
    }
    return reply;
}

std::string CBrain::Answer() {
    if (const std::optional<CMasterLimits> limits = MasterLimits()) {
        m_opponent->SetBudget(COpponentBudget{limits->timeMs, limits->nodes, limits->timeUs});
        m_opponent->SetThreads(MasterThreads(m_limits));
    }
    {
        const std::lock_guard lock(m_searchLock);
        m_searching = true;
        m_abandoned = false;
    }
    const BoardPoint chosen = ChooseNow(*m_opponent, m_position, *m_side);
    {
        const std::lock_guard lock(m_searchLock);
        m_searching = false;
        // The command that gave it up comes next and sets up what follows.
        if (m_abandoned) return {};
    }
    const std::optional<BoardPoint> move = PlayablePoint(m_position, chosen, *m_side);
    if (!move) return {};
    m_position.Put(move->x, move->y, StoneOf(*m_side));
    return PointText(move->x, move->y);
}

std::string CBrain::NoAnswer() {
    if (!m_abandoned) return "ERROR no empty point left to answer on";
    m_abandoned = false;
    // The stop holds for the master's later searches until a new game lifts it.
    m_opponent->NewGame();
    return {};
}

void CBrain::ClearGame() {
    m_position.Clear();
    m_side.reset();
    m_opponent->NewGame();
}
