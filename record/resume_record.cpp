// SPDX-License-Identifier: MIT
#include "record/resume_record.h"

#include <array>
#include <climits>
#include <span>

#include "core/position.h"

namespace {

constexpr std::string_view Magic = "pelltar-resume 1";
constexpr std::string_view EndLine = "end";
constexpr std::string_view Keys[] = {"mode", "level", "seconds", "hint", "moves"};
// Levels go up to 3, the master.
constexpr std::int64_t Limits[] = {2, 3, INT_MAX, 1, 225};
constexpr int KeyCount = 5;

// "key=digits" for the expected key, the value at most limit; nothing else.
bool ParseValue(std::string_view line, std::string_view key, std::int64_t limit,
                std::int64_t& value) {
    if (!line.starts_with(key) || line.size() <= key.size() + 1 || line[key.size()] != '=') {
        return false;
    }
    line.remove_prefix(key.size() + 1);
    value = 0;
    for (const char c : line) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        if (value > limit) return false;
    }
    return true;
}

// True when the stones, black first and then in turn, were each allowed under the rule and none
// made a five.
bool PlayedOn(const std::vector<PsqMove>& moves, GameRule rule) {
    CPosition position;
    position.SetRule(rule);
    Colour colour = Colour::Black;
    for (const PsqMove& move : moves) {
        if (position.Forbidden(move.x, move.y, colour)) return false;
        position.Put(move.x, move.y, StoneOf(colour));
        if (position.FindFive(colour, move.x, move.y)) return false;
        colour = Other(colour);
    }
    return true;
}

}  // namespace

bool ResumeGameValid(const ResumeGame& game) {
    if (game.mode < 0 || game.mode > 2 || game.level < 0 || game.level > 3) return false;
    if (game.elapsedSeconds < 0) return false;
    // Only a running game with a stone on the board is kept.
    if (game.moves.empty() || CheckPsqMoves(game.moves) != EPsqFault::None) return false;
    // The computer opens a computer-first game on the centre.
    if (game.mode == 1 && (game.moves[0].x != 7 || game.moves[0].y != 7)) return false;
    // Whose turn it is: against the computer the game is kept once the computer has answered,
    // but for the master, which may still have been thinking about its answer. Two players take
    // turns.
    const bool blackLast = game.moves.size() % 2 == 1;
    const bool computerBlack = game.mode == 1;
    if (game.mode != 2 && blackLast != computerBlack && game.level != 3) return false;
    // A five ends the game: no running game holds one.
    return IsGameRule(static_cast<std::int64_t>(game.rule)) && PlayedOn(game.moves, game.rule);
}

std::string WriteResume(const ResumeGame& game) {
    if (!ResumeGameValid(game)) return {};
    std::string out = WritePsqMoves(game.moves);
    const std::int64_t values[] = {game.mode, game.level, game.elapsedSeconds,
                                   game.hintUsed ? 1 : 0,
                                   static_cast<std::int64_t>(game.moves.size())};
    out += "-1\r\n";
    out += Magic;
    out += "\r\n";
    for (int i = 0; i < KeyCount; ++i) {
        out += Keys[i];
        out += '=';
        out += std::to_string(values[i]);
        out += "\r\n";
    }
    if (game.rule != GameRule::Freestyle) {
        out += RuleLine(game.rule);
        out += "\r\n";
    }
    out += EndLine;
    out += "\r\n";
    return out;
}

ResumeReadResult ReadResume(std::string_view text) {
    ResumeReadResult result;
    if (text.size() > RecordSizeLimit) {
        result.fault = EResumeFault::Unreadable;
        return result;
    }
    PsqReadResult record = ReadPsq(text);
    if (!record.Ok()) {
        result.fault = EResumeFault::NotRecord;
        return result;
    }
    // Exactly "-1", the magic line, one line per key in order, the rule's line of a game that
    // is not free-style, and the end line: a file cut short anywhere lacks the end line.
    const std::vector<std::string>& tail = record.tail;
    const bool ruleLine = tail.size() == KeyCount + 4;
    if ((tail.size() != KeyCount + 3 && !ruleLine) || tail[0] != "-1" || tail[1] != Magic ||
        tail.back() != EndLine) {
        result.fault = EResumeFault::NotResume;
        return result;
    }
    std::array<std::int64_t, KeyCount> values{};
    for (int i = 0; i < KeyCount; ++i) {
        if (!ParseValue(tail[i + 2], Keys[i], Limits[i], values[i])) {
            result.fault = EResumeFault::BadValue;
            return result;
        }
    }
    ResumeGame game;
    game.mode = static_cast<std::int32_t>(values[0]);
    game.level = static_cast<std::int32_t>(values[1]);
    game.elapsedSeconds = static_cast<std::int32_t>(values[2]);
    game.hintUsed = values[3] == 1;
    if (ruleLine) {
        const std::string& line = tail[KeyCount + 2];
        game.rule = TailRule(std::span(&line, 1));
        if (game.rule == GameRule::Freestyle || line != RuleLine(game.rule)) {
            result.fault = EResumeFault::BadValue;
            return result;
        }
    }
    game.moves = std::move(record.moves);
    if (values[4] != static_cast<std::int64_t>(game.moves.size()) || !ResumeGameValid(game)) {
        result.fault = EResumeFault::BadValue;
        return result;
    }
    result.game = std::move(game);
    return result;
}
