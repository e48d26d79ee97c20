// SPDX-License-Identifier: MIT
// Both sides are made by level exactly as the window makes them, each game with seeds of its own.
#include "tools/match/ladder_match.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "ai/opponent_factory.h"
#include "tools/match/match_referee.h"
#include "tools/match/openings.h"

namespace {

// Indexed by the numeric value of AiLevel, so the order here has to follow that enum.
const char* const LevelNames[] = {"level 0", "level 1", "level 2", "master"};

struct LevelGame {
    AiLevel candidate;
    AiLevel rival;
    int opening;
    Colour candidateColour;
};

// Index 0 of the arrays is the candidate and index 1 the rival, whichever colour each one plays.
struct LevelResult {
    int outcome = 0;  // 1 the candidate won, -1 it lost, 0 a full board
    int moves = 0;
    double ms[2] = {0, 0};  // time spent: the candidate's, the rival's
    int turns[2] = {0, 0};
    int illegal = 0;
};

std::unique_ptr<COpponent> Make(AiLevel level, std::uint64_t seed, const CLadderOptions& options) {
    std::unique_ptr<COpponent> opponent = MakeOpponent(level, seed);
    // Only the master takes the time option; with 0 it keeps the budget it was made with.
    if (level == AiLevel::Master && options.masterTimeMs > 0)
        opponent->SetBudget(COpponentBudget{options.masterTimeMs, 0});
    return opponent;
}

LevelResult PlayLevelGame(const LevelGame& game, const CLadderOptions& options) {
    LevelResult result;
    // Each opening and colour pair gets a number of its own: opening 3 yields 6 and 7. The seed
    // depends on nothing else, so neither the thread that picks up the game nor the order of play
    // changes it.
    const std::uint64_t seed = static_cast<std::uint64_t>(game.opening) * 2 +
                               static_cast<std::uint64_t>(game.candidateColour);
    // The rival's seed differs from the candidate's, so that two sides of one level differ.
    std::unique_ptr<COpponent> sides[2] = {Make(game.candidate, seed, options),
                                           Make(game.rival, seed + 1000, options)};
    // The referee judges the moves while the position is what the opponents see. They are separate
    // boards here, so each stone has to be entered in both.
    CMatchReferee referee;
    CPosition position;
    const Opening& opening = MatchOpenings()[game.opening];
    // Colours alternate from Black through the opening, and whoever is next afterwards moves
    // first: after three stones that is White.
    Colour colour = Colour::Black;
    for (BoardPoint p : opening) {
        referee.Play(p, colour);
        position.Put(p.x, p.y, StoneOf(colour));
        position.PushMove(p.x, p.y, colour);
        colour = Other(colour);
    }
    for (auto& side : sides) side->NewGame();
    for (;;) {
        const int side = colour == game.candidateColour ? 0 : 1;
        const auto start = std::chrono::steady_clock::now();
        const BoardPoint move = ChooseNow(*sides[side], position, colour);
        // The time is added before the move is judged, so the move that ends a game, even an
        // illegal one, counts in both the time and the turns.
        result.ms[side] +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        ++result.turns[side];
        ++result.moves;
        const CMatchReferee::Verdict verdict = referee.Play(move, colour);
        // An illegal move loses at once for the side that made it. Only the number of such games
        // is kept, not which side was at fault.
        if (verdict == CMatchReferee::Illegal) {
            result.illegal = 1;
            result.outcome = side == 0 ? -1 : 1;
            return result;
        }
        if (verdict == CMatchReferee::FiveMade) {
            result.outcome = side == 0 ? 1 : -1;
            return result;
        }
        // The outcome is still 0 here, which is what a draw is recorded as.
        if (verdict == CMatchReferee::BoardFull) return result;
        // Reached only by a legal move that leaves the game open, so the position stays in step
        // with the referee's board.
        position.Put(move.x, move.y, StoneOf(colour));
        position.PushMove(move.x, move.y, colour);
        colour = Other(colour);
    }
}

struct Tally {
    int wins = 0, losses = 0, draws = 0;
    int Games() const { return wins + losses + draws; }
    // A draw counts half: 3 wins, 1 loss and 2 draws give 100 * (3 + 1) / 6, about 66.7. With no
    // games the score is 0 instead of a division by zero.
    double Score() const { return Games() ? 100.0 * (wins + 0.5 * draws) / Games() : 0; }
};

// Plays every pairing's games on the threads, then prints one line per pairing.
void PlayPairings(const std::vector<std::pair<AiLevel, AiLevel>>& pairings,
                  const CLadderOptions& options) {
    // A request for more openings than exist is cut to the number there are, since the number is
    // later used as an index into them.
    const int openingCount = options.openings
                                 ? std::min<int>(options.openings, MatchOpenings().size())
                                 : static_cast<int>(MatchOpenings().size());
    // Every opening is played twice per pairing with the colours swapped, so an opening that
    // favours one colour favours both sides equally. Ten openings and three pairings make 60
    // games.
    std::vector<LevelGame> games;
    for (const auto& [candidate, rival] : pairings)
        for (int o = 0; o < openingCount; ++o)
            for (Colour colour : {Colour::Black, Colour::White})
                games.push_back({candidate, rival, o, colour});
    std::printf("%d openings, both colours; master %ld ms a move\n", openingCount,
                options.masterTimeMs > 0 ? options.masterTimeMs : MasterTimeMs);
    std::fflush(stdout);
    // The shape rater builds its tables on first use: once, before the threads start.
    ChooseNow(*MakeOpponent(AiLevel::Normal), CPosition{}, Colour::Black);
    // Sized in full before the threads start, so that no worker's write can move the storage under
    // another.
    std::vector<LevelResult> results(games.size());
    std::atomic<std::size_t> next{0};
    std::mutex printing;
    auto worker = [&] {
        // The atomic increment hands each index to exactly one worker, which is why results[i]
        // needs no lock. A worker leaves when the index it draws is past the end; the counter may
        // overshoot by one per thread.
        for (std::size_t i = next++; i < games.size(); i = next++) {
            results[i] = PlayLevelGame(games[i], options);
            if (options.quiet) continue;
            // The lock covers only the printing, so lines do not mix while other games go on.
            // Lines appear in the order games finish, not in the order of the list.
            const std::lock_guard lock(printing);
            const LevelGame& g = games[i];
            std::printf("%s vs %s opening %2d %s as %s in %3d moves\n",
                        LevelNames[static_cast<int>(g.candidate)],
                        LevelNames[static_cast<int>(g.rival)], g.opening,
                        results[i].outcome > 0   ? "won "
                        : results[i].outcome < 0 ? "lost"
                                                 : "drew",
                        g.candidateColour == Colour::Black ? "black" : "white", results[i].moves);
            std::fflush(stdout);
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < options.threads; ++t) threads.emplace_back(worker);
    // All results must be in before the table below reads them without a lock.
    for (std::thread& t : threads) t.join();

    std::printf("\n%-18s %5s %11s %6s %11s %11s %8s %8s %7s\n", "candidate vs rival", "games",
                "W/L/D", "score", "as black", "as white", "ms/move", "rival's", "illegal");
    for (const auto& [candidate, rival] : pairings) {
        Tally all, byColour[2];
        double ms[2] = {0, 0};
        int turns[2] = {0, 0}, illegal = 0;
        for (std::size_t i = 0; i < games.size(); ++i) {
            // Games are matched to a pairing by their two levels, so a pairing listed twice would
            // show the games of both entries in each of its rows.
            if (games[i].candidate != candidate || games[i].rival != rival) continue;
            const LevelResult& r = results[i];
            // Each game is counted twice, once in the total and once under the candidate's colour.
            for (Tally* t : {&all, &byColour[static_cast<int>(games[i].candidateColour)]}) {
                t->wins += r.outcome > 0;
                t->losses += r.outcome < 0;
                t->draws += r.outcome == 0;
            }
            for (int s = 0; s < 2; ++s) {
                ms[s] += r.ms[s];
                turns[s] += r.turns[s];
            }
            illegal += r.illegal;
        }
        char wld[32], black[32], white[32], name[40];
        std::snprintf(name, sizeof name, "%s vs %s", LevelNames[static_cast<int>(candidate)],
                      LevelNames[static_cast<int>(rival)]);
        std::snprintf(wld, sizeof wld, "%d/%d/%d", all.wins, all.losses, all.draws);
        const Tally& b = byColour[static_cast<int>(Colour::Black)];
        const Tally& w = byColour[static_cast<int>(Colour::White)];
        std::snprintf(black, sizeof black, "%d/%d/%d", b.wins, b.losses, b.draws);
        std::snprintf(white, sizeof white, "%d/%d/%d", w.wins, w.losses, w.draws);
        // The mean is total time over total turns, so long games weigh more than short ones; a
        // side that never moved shows 0.
        std::printf("%-18s %5d %11s %5.1f%% %11s %11s %8.2f %8.2f %7d\n", name, all.Games(), wld,
                    all.Score(), black, white, turns[0] ? ms[0] / turns[0] : 0,
                    turns[1] ? ms[1] / turns[1] : 0, illegal);
    }
}

}  // namespace

// The return value says that the match was played, not who won it.
int RunLevelMatch(AiLevel candidate, AiLevel rival, const CLadderOptions& options) {
    PlayPairings({{candidate, rival}}, options);
    return 0;
}

// One call for all three pairings lets them share the threads: games of the next pairing start
// while the last ones of the previous are still running.
int RunLadder(const CLadderOptions& options) {
    PlayPairings({{AiLevel::Weak, AiLevel::Normal},
                  {AiLevel::Smart, AiLevel::Normal},
                  {AiLevel::Smart, AiLevel::Master}},
                 options);
    return 0;
}
