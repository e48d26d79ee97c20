// SPDX-License-Identifier: MIT
// Whole games between two engine processes, refereed here, each ending in a five.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "ai/shape_opponent.h"
#include "core/position.h"
#include "engine/playable_point.h"
#include "tests/engine/engine_process.h"

namespace {

// How the first move of a game is asked for.
enum class Opening {
    Begin,  // black is told BEGIN
    Turn,   // the referee plays black's first stone and tells white with TURN
    Board,  // the side to move gets the opening stones with BOARD
};

struct MatchCase {
    const char* name;
    int blackLevel;
    int whiteLevel;
    Opening opening;
    // Stones placed before the first engine move, black first, alternating.
    std::vector<BoardPoint> openingStones;
};

void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << c.name;
}

// Keeps the true position, checks every reply against it and against the computer's own
// choice, and tells whether a move made five.
class CReferee {
  public:
    bool Occupied(BoardPoint p) const { return m_position.At(p.x, p.y) != Stone::Empty; }
    int Stones() const {
        const StoneGrid& grid = m_position.Grid();
        return PointCount - static_cast<int>(std::count(grid.begin(), grid.end(), Stone::Empty));
    }
    // The move the engine of this colour and level must make now: level 1's is the shape
    // opponent's; those of levels 0 and 2 hang on their seeds and earlier moves, so only their
    // legality is checked.
    std::optional<BoardPoint> Expected(Colour colour, int level) {
        if (static_cast<AiLevel>(level) != AiLevel::Normal) return std::nullopt;
        return *PlayablePoint(m_position,
                              m_opponent.ChooseMove(m_position, colour, AiLevel::Normal), colour);
    }
    // Places the stone; true when it makes five.
    bool Play(Colour colour, BoardPoint p) {
        m_position.Put(p.x, p.y, StoneOf(colour));
        return m_position.FindFive(colour, p.x, p.y).has_value();
    }
    // The BOARD block for the engine of this colour.
    std::string BoardBlock(Colour colour) const {
        std::string block = "BOARD\n";
        for (int cell = 0; cell < PointCount; ++cell) {
            const Stone stone = m_position.Grid()[cell];
            if (stone == Stone::Empty) continue;
            block += std::to_string(cell / BoardSize) + "," + std::to_string(cell % BoardSize) +
                     (stone == StoneOf(colour) ? ",1\n" : ",2\n");
        }
        return block + "DONE\n";
    }

  private:
    CPosition m_position;
    CShapeOpponent m_opponent;
};

std::optional<BoardPoint> ParseMove(const std::string& text) {
    BoardPoint p{};
    const auto comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const char* end = text.data() + text.size();
    const auto x = std::from_chars(text.data(), text.data() + comma, p.x);
    const auto y = std::from_chars(text.data() + comma + 1, end, p.y);
    if (x.ec != std::errc() || x.ptr != text.data() + comma || y.ec != std::errc() || y.ptr != end)
        return std::nullopt;
    return p;
}

std::string MoveText(BoardPoint p) {
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

class MatchTest : public testing::TestWithParam<MatchCase> {};

TEST_P(MatchTest, GameEndsInAFiveWithEveryReplyLegal) {
    const MatchCase& c = GetParam();
    CEngineProcess black({"--level", std::to_string(c.blackLevel)});
    CEngineProcess white({"--level", std::to_string(c.whiteLevel)});
    std::array<CEngineProcess*, 2> engines = {&white, &black};
    const std::array<int, 2> levels = {c.whiteLevel, c.blackLevel};
    for (CEngineProcess* engine : engines) {
        ASSERT_TRUE(engine->SendLine("START 15"));
        ASSERT_EQ(engine->ReadLine(), "OK");
    }

    CReferee referee;
    Colour toMove = Colour::Black;
    for (BoardPoint p : c.openingStones) {
        ASSERT_FALSE(referee.Play(toMove, p));
        toMove = Other(toMove);
    }
    // What the side to move is told first; later each side hears the other's last move.
    std::string command;
    switch (c.opening) {
        case Opening::Begin:
            command = "BEGIN\n";
            break;
        case Opening::Turn:
            command = "TURN " + MoveText(c.openingStones.back()) + "\n";
            break;
        case Opening::Board:
            command = referee.BoardBlock(toMove);
            break;
    }

    long slowestMicros = 0;
    int replies = 0;
    bool five = false;
    while (!five) {
        ASSERT_LT(referee.Stones(), PointCount) << "the board filled up without a five";
        const int side = static_cast<int>(toMove);
        CEngineProcess& engine = *engines[side];
        const std::optional<BoardPoint> expected = c.opening == Opening::Begin && replies == 0
                                                       ? BoardPoint{7, 7}
                                                       : referee.Expected(toMove, levels[side]);
        const auto sent = std::chrono::steady_clock::now();
        ASSERT_TRUE(engine.Send(command));
        const std::optional<std::string> reply = engine.ReadLine();
        const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                                std::chrono::steady_clock::now() - sent)
                                .count();
        slowestMicros = std::max<long>(slowestMicros, micros);
        ASSERT_TRUE(reply) << "no reply to " << command;
        const std::optional<BoardPoint> move = ParseMove(*reply);
        ASSERT_TRUE(move) << "reply \"" << *reply << "\" is not a move";
        ASSERT_TRUE(OnBoard(move->x, move->y)) << *reply;
        ASSERT_FALSE(referee.Occupied(*move)) << *reply << " is occupied";
        if (expected) {
            EXPECT_EQ(*move, *expected) << "after " << referee.Stones() << " stones";
        }
        ++replies;
        five = referee.Play(toMove, *move);
        toMove = Other(toMove);
        // In a TURN or BOARD opening the side that has not moved yet learns the whole position.
        command = replies == 1 && c.opening != Opening::Begin ? referee.BoardBlock(toMove)
                                                              : "TURN " + MoveText(*move) + "\n";
    }
    std::cout << c.name << ": five after " << referee.Stones() << " stones, " << replies
              << " replies, slowest reply " << slowestMicros << " us\n";
    for (CEngineProcess* engine : engines) {
        ASSERT_TRUE(engine->SendLine("END"));
        EXPECT_EQ(engine->Wait(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Games, MatchTest,
    testing::Values(
        MatchCase{"BeginNormalAgainstNormal", 1, 1, Opening::Begin, {}},
        MatchCase{"BeginWeakAgainstSmart", 0, 2, Opening::Begin, {}},
        MatchCase{"TurnAfterACornerStone", 1, 2, Opening::Turn, {{0, 0}}},
        MatchCase{"TurnAfterAnEdgeStone", 2, 0, Opening::Turn, {{14, 6}}},
        MatchCase{"BoardWithWhiteToMove", 1, 1, Opening::Board, {{7, 7}, {8, 7}, {6, 8}}},
        MatchCase{
            "BoardWithBlackToMove", 2, 1, Opening::Board, {{3, 3}, {4, 4}, {11, 3}, {10, 4}}}),
    [](const testing::TestParamInfo<MatchCase>& info) { return info.param.name; });

}  // namespace
