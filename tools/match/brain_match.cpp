// SPDX-License-Identifier: MIT
// Each worker keeps one process of each brain for all its games: RESTART between them.
#include "tools/match/brain_match.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "tools/match/brain_process.h"
#include "tools/match/match_referee.h"
#include "tools/match/openings.h"
#include "tools/match/sprt.h"

namespace {

// Pairs counted before the SPRT may stop the match: a few games are no evidence.
constexpr long MinimumPairs = 10;
// How long past its turn a brain may be before its game is lost on time.
constexpr int GraceMs = 3000;

// The time every reply of one side took, measured from the command's sending.
struct CReplyTimes {
    long count = 0;
    long over = 0;
    double worstMs = 0;
    double totalMs = 0;

    // A reply counts as over only when it took strictly longer than the limit, and a limit of 0 or
    // less counts none: with 300, a reply of 300.0 ms is within it and one of 310 ms is over.
    void Add(double ms, long limitMs) {
        ++count;
        over += limitMs > 0 && ms > static_cast<double>(limitMs);
        worstMs = std::max(worstMs, ms);
        totalMs += ms;
    }
    // Adds up counts and totals instead of averaging means, so the mean printed later weighs every
    // reply equally whichever worker timed it.
    void Merge(const CReplyTimes& other) {
        count += other.count;
        over += other.over;
        worstMs = std::max(worstMs, other.worstMs);
        totalMs += other.totalMs;
    }
};

// Starts out as a draw: PlayGame sets the score only on a five or a fault, so a full board returns
// the 0.5 unchanged.
struct CGameOutcome {
    double score = 0.5;  // the candidate's: 1 won, 0 lost, 0.5 a full board
    int moves = 0;
    std::string fault;  // why a side lost other than by a five
    std::string record;
};

// Holds one brain's process across the games of one worker. Ready must return true before each
// game: Process dereferences the pointer unchecked, and it is null before the first Ready, after
// Drop and after a failed start.
class CBrainSeat {
  public:
    CBrainSeat(const std::string& path, const std::vector<std::string>& args,
               const CBrainMatchOptions& options, int threads)
        : m_path(path), m_args(args), m_options(options), m_threads(threads) {}

    // Ready for a new game: a process started, or the running one restarted.
    bool Ready() {
        // A missing reply compares unequal to "OK", so a brain that died, hung or answered
        // something else is replaced by a new process, and only a failed fresh start makes Ready
        // return false.
        if (m_process) {
            if (m_process->SendLine("RESTART") && m_process->ReadReply(GraceMs) == "OK")
                return true;
            m_process.reset();
        }
        m_process = std::make_unique<CBrainProcess>(m_path, m_args);
        if (!m_process->Running() || !m_process->SendLine("START 15") ||
            m_process->ReadReply(10000) != "OK") {
            m_process.reset();
            return false;
        }
        // The INFO lines go only to a new process and no answer is awaited. The restart path has
        // returned before this point, so the settings rest on the brain keeping them through
        // RESTART.
        m_process->SendLine("INFO timeout_turn " + std::to_string(m_options.timeMs));
        if (m_options.maxMemory > 0)
            m_process->SendLine("INFO max_memory " + std::to_string(m_options.maxMemory));
        if (m_threads > 1) m_process->SendLine("INFO thread_num " + std::to_string(m_threads));
        return true;
    }
    CBrainProcess& Process() { return *m_process; }
    // A brain that broke the protocol is started afresh for the next game.
    void Drop() { m_process.reset(); }

  private:
    std::string m_path;
    std::vector<std::string> m_args;
    // Held by reference, so the options must outlive the seat; RunBrainMatch ensures that by
    // joining its workers before it returns.
    const CBrainMatchOptions& m_options;
    int m_threads;
    std::unique_ptr<CBrainProcess> m_process;
};

// Each number must run right up to the comma or to the end of the text, and from_chars skips no
// blanks: "7,8" gives x 7 and y 8, while "7, 8" and "7,8 ok" give nothing. Whether the point can
// be played is left to the referee.
std::optional<BoardPoint> ParseMove(const std::string& reply) {
    const auto comma = reply.find(',');
    if (comma == std::string::npos) return std::nullopt;
    BoardPoint p{};
    const char* begin = reply.data();
    const char* end = begin + reply.size();
    if (std::from_chars(begin, begin + comma, p.x).ptr != begin + comma) return std::nullopt;
    if (std::from_chars(begin + comma + 1, end, p.y).ptr != end) return std::nullopt;
    return p;
}

std::string PointText(BoardPoint p) {
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

// One game from the opening, the candidate playing `candidateColour`.
CGameOutcome PlayGame(const Opening& opening, Colour candidateColour, CBrainSeat& candidate,
                      CBrainSeat& baseline, const CBrainMatchOptions& options,
                      CReplyTimes& candidateTimes, CReplyTimes& baselineTimes) {
    // Both seats must be Ready on entry. The three opening stones go to the referee and into the
    // list first, so White makes the first move that a brain chooses. The loop then asks the side
    // to move, has the referee judge the answer and swaps colours until a five, a full board or a
    // fault ends the game.
    CGameOutcome outcome;
    CMatchReferee referee;
    std::vector<std::pair<BoardPoint, Colour>> stones;
    const Colour openingColours[3] = {Colour::Black, Colour::White, Colour::Black};
    for (int i = 0; i < 3; ++i) {
        referee.Play(opening[i], openingColours[i]);
        stones.emplace_back(opening[i], openingColours[i]);
        outcome.record += PointText(opening[i]) + " ";
    }
    // Indexed by side, 0 for the candidate and 1 for the baseline, and fresh for each game,
    // because a restarted brain has to be given the position again.
    bool toldBoard[2] = {false, false};
    Colour colour = Colour::White;
    for (;;) {
        const bool isCandidate = colour == candidateColour;
        CBrainSeat& seat = isCandidate ? candidate : baseline;
        CBrainProcess& brain = seat.Process();
        const int side = isCandidate ? 0 : 1;
        const auto start = std::chrono::steady_clock::now();
        if (!toldBoard[side]) {
            // The first move of each side: the whole position so far.
            brain.SendLine("BOARD");
            // Ownership is relative to the brain being told: 1 marks its own stones and 2 the
            // opponent's. White, asked first, gets the three opening stones as 2, 1, 2.
            for (const auto& [point, owner] : stones)
                brain.SendLine(PointText(point) + "," + (owner == colour ? "1" : "2"));
            brain.SendLine("DONE");
            toldBoard[side] = true;
        } else {
            // Once a brain has the board it needs only the opponent's latest stone. Colours
            // alternate, so that is the last one in the list.
            brain.SendLine("TURN " + PointText(stones.back().first));
        }
        // The wait is longer than the turn itself: with 300 ms a turn it ends after 3300 ms. A
        // reply at 400 ms is counted as over in the times but is still played.
        const auto reply = brain.ReadReply(static_cast<int>(options.timeMs) + GraceMs);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        (isCandidate ? candidateTimes : baselineTimes).Add(ms, options.timeMs);
        // A missing reply, one that does not parse and a move the referee refuses all end up as
        // Illegal, so the single branch below handles every fault.
        const std::optional<BoardPoint> move = reply ? ParseMove(*reply) : std::nullopt;
        const CMatchReferee::Verdict verdict =
            move ? referee.Play(*move, colour) : CMatchReferee::Illegal;
        ++outcome.moves;
        if (verdict == CMatchReferee::Illegal) {
            outcome.fault = std::string(isCandidate ? "candidate" : "baseline") + " replied \"" +
                            (reply ? *reply : "nothing in time") + "\"";
            // Without the drop, a late reply could still arrive in the pipe and be read as the
            // answer to the next RESTART. Only the side at fault loses its process.
            seat.Drop();
            outcome.score = isCandidate ? 0 : 1;
            return outcome;
        }
        stones.emplace_back(*move, colour);
        outcome.record += PointText(*move) + " ";
        if (verdict == CMatchReferee::FiveMade) {
            outcome.score = isCandidate ? 1 : 0;
            return outcome;
        }
        if (verdict == CMatchReferee::BoardFull) return outcome;
        colour = Other(colour);
    }
}

void PrintTimes(const char* who, const CReplyTimes& t, long limitMs) {
    std::printf("  %-9s replies %ld, over %ld ms: %ld, worst %.2f ms, mean %.2f ms\n", who, t.count,
                limitMs, t.over, t.worstMs, t.count ? t.totalMs / t.count : 0.0);
}

}  // namespace

int RunBrainMatch(const CBrainMatchOptions& options) {
    const std::span<const Opening> openings = MatchOpenings();
    const long openingCount =
        options.openings ? std::min<long>(options.openings, static_cast<long>(openings.size()))
                         : static_cast<long>(openings.size());
    // Games come in pairs, so an odd cap is rounded down, with one pair as the minimum: 7 gives 3
    // pairs or 6 games, and 1 still gives 2 games.
    const long maxPairs = std::max(1, options.maxGames / 2);
    const double lower = SprtLower(options.alpha, options.beta);
    const double upper = SprtUpper(options.alpha, options.beta);
    std::printf(
        "candidate %s (%d thread%s)\nbaseline  %s (%d thread%s)\n%ld ms a move, up to %ld games, "
        "%d at once; "
        "SPRT elo0 %.0f elo1 %.0f alpha %.2f beta %.2f, bounds [%.2f, %.2f]\n",
        options.candidate.c_str(), options.candidateThreads,
        options.candidateThreads > 1 ? "s" : "", options.baseline.c_str(), options.baselineThreads,
        options.baselineThreads > 1 ? "s" : "", options.timeMs, maxPairs * 2, options.concurrency,
        options.elo0, options.elo1, options.alpha, options.beta, lower, upper);
    std::fflush(stdout);

    // Guards the counts, the totals, the LLR figures and the printing. The three atomics are also
    // read or advanced by workers outside the lock.
    std::mutex lock;
    CPairCounts counts;
    long wins = 0, losses = 0, draws = 0;
    CReplyTimes candidateTimes, baselineTimes;
    std::atomic<long> nextPair{0};
    std::atomic<bool> decided{false};
    std::atomic<bool> broken{false};
    double llr = 0;
    double decidedLlr = 0;
    long decidedGames = 0;

    // Each worker owns its two seats and its reply times, so games run without locking; the lock
    // is taken only to book a finished pair and to merge the times at the end.
    auto worker = [&] {
        CBrainSeat candidate(options.candidate, options.candidateArgs, options,
                             options.candidateThreads);
        CBrainSeat baseline(options.baseline, options.baselineArgs, options,
                            options.baselineThreads);
        CReplyTimes ownCandidate, ownBaseline;
        // The increment hands each pair number to exactly one worker. A decision is noticed only
        // between pairs, so a pair already begun is played out.
        for (long pair = nextPair++; pair < maxPairs && !decided; pair = nextPair++) {
            // Pairs beyond the number of openings start over from the first: with 20 openings,
            // pair 23 uses opening 3.
            const Opening& opening = openings[static_cast<std::size_t>(pair % openingCount)];
            CGameOutcome games[2];
            bool ok = true;
            for (int g = 0; g < 2 && ok; ++g) {
                if (!candidate.Ready() || !baseline.Ready()) {
                    ok = false;
                    break;
                }
                // The same opening is played twice with colours swapped, so an opening that
                // favours one colour helps both brains alike.
                games[g] = PlayGame(opening, g == 0 ? Colour::Black : Colour::White, candidate,
                                    baseline, options, ownCandidate, ownBaseline);
            }
            // A pair cut short is not counted. Setting decided as well makes the other workers
            // stop after their current pair.
            if (!ok) {
                broken = true;
                decided = true;
                break;
            }
            const std::lock_guard guard(lock);
            const double pairScore = games[0].score + games[1].score;
            // The pair's points are 0 to 2 in halves, so doubling them gives an index from 0 to 4:
            // a win and a draw make 1.5 points and land in slot 3.
            ++counts.pairs[static_cast<std::size_t>(pairScore * 2)];
            for (const CGameOutcome& g : games) {
                wins += g.score == 1;
                losses += g.score == 0;
                draws += g.score == 0.5;
            }
            llr = SprtLlr(counts, options.elo0, options.elo1);
            // The test ends where the LLR first leaves its bounds; pairs under way still count
            // in the figures, not in the verdict.
            if (!decided && counts.Total() >= MinimumPairs && (llr <= lower || llr >= upper)) {
                // Written once, under the lock, so the verdict keeps the figures of the crossing
                // even if later pairs bring the running LLR back inside the bounds.
                decided = true;
                decidedLlr = llr;
                decidedGames = counts.Total() * 2;
            }
            if (!options.quiet) {
                const CEloEstimate elo = EstimateElo(counts);
                std::printf(
                    "pair %3ld opening %2ld: candidate black %s, white %s; games %ld "
                    "W %ld L %ld D %ld; LLR %.2f; Elo %.0f +- %.0f\n",
                    pair, pair % openingCount,
                    games[0].score == 1   ? "won"
                    : games[0].score == 0 ? "lost"
                                          : "drew",
                    games[1].score == 1   ? "won"
                    : games[1].score == 0 ? "lost"
                                          : "drew",
                    counts.Total() * 2, wins, losses, draws, llr, elo.elo, elo.error);
                for (const CGameOutcome& g : games)
                    if (!g.fault.empty())
                        std::printf("  %s: %s\n", g.fault.c_str(), g.record.c_str());
                std::fflush(stdout);
            }
        }
        // Reached after a failed start too, since the loop is left by break with the lock not
        // held.
        const std::lock_guard guard(lock);
        candidateTimes.Merge(ownCandidate);
        baselineTimes.Merge(ownBaseline);
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < options.concurrency; ++t) threads.emplace_back(worker);
    // The workers use this function's locals by reference, so all must have ended before it
    // returns; after the joins the figures can be read without the lock.
    for (std::thread& t : threads) t.join();
    if (broken) {
        std::fprintf(stderr, "pelltar_match: a brain could not be started or restarted\n");
        return 1;
    }

    const CEloEstimate elo = EstimateElo(counts);
    // decidedGames stays 0 unless a bound was crossed, which makes it the test for a verdict. The
    // verdict uses the LLR of that moment, not the final one printed beside it.
    const char* verdict = !decidedGames         ? "undecided at the game cap"
                          : decidedLlr >= upper ? "H1 accepted: the candidate is stronger"
                                                : "H0 accepted: no gain shown";
    // A draw is worth half a point: 30 wins, 20 losses and 10 draws give 35 of 60, or 58.3%. With
    // no pair finished the score prints as 0 instead of dividing by zero.
    std::printf(
        "\ncandidate vs baseline at %ld ms a move: %ld games, W %ld L %ld D %ld, "
        "score %.1f%%\n",
        options.timeMs, counts.Total() * 2, wins, losses, draws,
        counts.Total() ? 100.0 * (wins + 0.5 * draws) / (counts.Total() * 2) : 0);
    std::printf("  pairs by the candidate's points 0, 1/2, 1, 3/2, 2: %ld %ld %ld %ld %ld\n",
                counts.pairs[0], counts.pairs[1], counts.pairs[2], counts.pairs[3],
                counts.pairs[4]);
    std::printf("  SPRT [%.0f, %.0f]: LLR %.2f over all games (bounds %.2f, %.2f): %s",
                options.elo0, options.elo1, llr, lower, upper, verdict);
    if (decidedGames) std::printf(" at %ld games, LLR %.2f", decidedGames, decidedLlr);
    std::printf("\n");
    std::printf("  Elo %.1f +- %.1f (95%%)\n", elo.elo, elo.error);
    std::printf("reply times:\n");
    PrintTimes("candidate", candidateTimes, options.timeMs);
    PrintTimes("baseline", baselineTimes, options.timeMs);
    return 0;
}
