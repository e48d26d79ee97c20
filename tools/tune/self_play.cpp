// SPDX-License-Identifier: MIT
#include "tools/tune/self_play.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <ostream>
#include <random>
#include <sstream>
#include <thread>

#include "ai/master/master_opponent.h"
#include "core/position.h"
#include "tools/match/openings.h"

namespace {

// One of the board's eight symmetries of a point of the 15 x 15 board.
BoardPoint Transform(BoardPoint p, int symmetry) {
    const int last = BoardSize - 1;
    // Bits 1 and 2 mirror the axes and bit 4 then swaps them, so 0 to 7 give eight different maps.
    // On a board of 15, symmetry 5 takes (3, 5) to (11, 5) and then to (5, 11).
    if (symmetry & 1) p.x = last - p.x;
    if (symmetry & 2) p.y = last - p.y;
    if (symmetry & 4) std::swap(p.x, p.y);
    return p;
}

// The random stream depends only on the seed and the index, so the opening, symmetry, random
// stones and budgets of a game are the same whichever thread plays it. Reordering the draws
// changes the games a seed gives.
CPlayedGame PlayOne(int index, const CSelfPlayOptions& options,
                    std::array<std::unique_ptr<CMasterOpponent>, 2>& masters) {
    std::mt19937_64 random(options.seed * 1000003u + static_cast<unsigned>(index));
    const auto openings = MatchOpenings();
    const Opening& opening = openings[static_cast<std::size_t>(index) % openings.size()];
    const int symmetry = static_cast<int>(random() % 8);
    CPosition position;
    CPlayedGame game;
    Colour side = Colour::Black;
    // Places a stone for the side to move and tells whether it made a five. It has already passed
    // the turn when it returns.
    auto put = [&](BoardPoint p) {
        position.Put(p.x, p.y, StoneOf(side));
        position.PushMove(p.x, p.y, side);
        game.moves.push_back(p);
        const bool five = position.FindFive(side, p.x, p.y).has_value();
        side = Other(side);
        return five;
    };
    for (const BoardPoint& p : opening) put(Transform(p, symmetry));
    std::uniform_int_distribution<int> centre(BoardSize / 2 - 3, BoardSize / 2 + 3);
    // The count rises only when a stone is placed, so an occupied point is drawn again.
    for (int i = 0; i < options.randomMoves;) {
        const BoardPoint p{centre(random), centre(random)};
        if (position.At(p.x, p.y) != Stone::Empty) continue;
        put(p);
        ++i;
    }
    // The distribution requires minNodes to be no more than maxNodes. The two sides draw
    // separately and may get unequal budgets.
    std::uniform_int_distribution<std::int64_t> nodes(options.minNodes, options.maxNodes);
    for (int c = 0; c < 2; ++c) {
        masters[c]->NewGame();
        masters[c]->SetSeed(random());
        CMasterLimits limits;
        limits.timeMs = 0;
        limits.nodes = nodes(random);
        masters[c]->SetLimits(limits);
    }
    while (static_cast<int>(game.moves.size()) < BoardSize * BoardSize) {
        const BoardPoint p = masters[static_cast<int>(side)]->ChooseMove(position, side);
        // A negative x ends the game with winner still 0, so it is written as "D", like a full
        // board.
        if (p.x < 0) break;
        // Kept before put, which flips side.
        const Colour mover = side;
        if (put(p)) {
            game.winner = mover == Colour::Black ? 1 : -1;
            break;
        }
    }
    return game;
}

}  // namespace

void PlaySelfGames(const CSelfPlayOptions& options, std::ostream& out) {
    std::atomic<int> next{0};
    std::mutex lock;
    auto work = [&] {
        std::array<std::unique_ptr<CMasterOpponent>, 2> masters;
        for (auto& master : masters) {
            master = std::make_unique<CMasterOpponent>();
            master->SetMemory(std::size_t{8} << 20);
        }
        // The atomic counter hands each index to one thread, so lines come out in finishing order,
        // not by index.
        for (int index = next++; index < options.games; index = next++) {
            const std::string line = FormatGame(PlayOne(index, options, masters));
            const std::lock_guard<std::mutex> guard(lock);
            out << line << '\n' << std::flush;
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < options.threads; ++t) threads.emplace_back(work);
    // The workers use next, lock and the options by reference, so they must end before this
    // function returns.
    for (auto& thread : threads) thread.join();
}

std::string FormatGame(const CPlayedGame& game) {
    std::string line = game.winner > 0 ? "B" : game.winner < 0 ? "W" : "D";
    for (const BoardPoint& p : game.moves)
        line += ' ' + std::to_string(p.x) + ',' + std::to_string(p.y);
    return line;
}

// The game is filled while reading, so after false it may hold a winner and some of the moves.
bool ParseGame(const std::string& line, CPlayedGame& game) {
    std::istringstream in(line);
    std::string word;
    if (!(in >> word) || (word != "B" && word != "W" && word != "D")) return false;
    game.winner = word == "B" ? 1 : word == "W" ? -1 : 0;
    game.moves.clear();
    while (in >> word) {
        BoardPoint p{};
        char comma = 0;
        std::istringstream point(word);
        if (!(point >> p.x >> comma >> p.y) || comma != ',' || p.x < 0 || p.y < 0 ||
            p.x >= BoardSize || p.y >= BoardSize)
            return false;
        game.moves.push_back(p);
    }
    // A result letter without stones is refused.
    return !game.moves.empty();
}
