// SPDX-License-Identifier: MIT
// pelltar_match: plays the master against level 1 and the greedy bot, or this build's brain against
// an older build's, and prints the figures.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ai/master/master_patterns.h"
#include "ai/opponent_factory.h"
#include "tools/match/brain_match.h"
#include "tools/match/greedy_bot.h"
#include "tools/match/ladder_match.h"
#include "tools/match/match_referee.h"
#include "tools/match/openings.h"

namespace {

// The values index both RivalNames and Options::rivals, so all three have to change together.
enum Rival { RivalLevelOne, RivalBot };
const char* const RivalNames[] = {"level 1", "greedy bot"};

// One set of options serves three kinds of run: brain against brain, level against level, and the
// master against its rivals. main picks the kind from the fields that were set, so the defaults of
// -1 and empty strings mean "not asked" and must stay distinct from real values.
struct Options {
    long timeMs = -1;  // -1: a second a move against the rivals, 300 ms between brains
    long nodes = 0;
    int threads = 4;
    int openings = 0;  // 0: all
    GameRule rule = GameRule::Freestyle;
    bool rivals[2] = {true, true};
    bool quiet = false;
    // The candidate-against-baseline match, when a baseline is named.
    std::string baselineBrain;
    std::string baselineCommit;
    CBrainMatchOptions brains;
    // A match of levels through the opponent factory, or the whole ladder: -1 when not asked.
    int candidate = -1;
    int rivalLevel = -1;
    bool ladder = false;
};

// Games at once between brains at most: other work shares the machine.
constexpr int MaxConcurrency = 6;

// "level0" to "level3", or "master": the level, else -1.
int LevelOfName(const std::string& name) {
    if (name == "master") return static_cast<int>(AiLevel::Master);
    // The length test comes first, so that name[5] exists and "level10" is refused rather than
    // read as level 1.
    if (name.size() == 6 && name.starts_with("level") && name[5] >= '0' && name[5] <= '3')
        return name[5] - '0';
    return -1;
}

struct GameTask {
    int opening;
    Colour masterColour;
    Rival rival;
};

// Holds one game, and in main also the sum over all games against a rival; there the counters add
// up while maxMs takes the largest.
struct GameResult {
    int outcome = 0;  // 1 the master won, -1 it lost, 0 a full board
    int moves = 0;
    int masterMoves = 0;
    double totalMs = 0;
    double maxMs = 0;
    int overBudget = 0;
    int illegalMaster = 0;
    int illegalRival = 0;
    // Nodes are summed over all the master's moves, but depthSum and searched only over moves that
    // were not forced, so that replies needing no search do not pull the mean depth down.
    long nodes = 0;
    long depthSum = 0;
    int searched = 0;
    // Every stone of the game, the opening's included, for showing a lost game.
    std::array<BoardPoint, PointCount> record{};
    int recorded = 0;
};

void PrintGame(const GameResult& r) {
    std::string line = "  ";
    // Each stone is printed as "x,y" in the order played, the opening first, so the colours follow
    // from the position in the line, Black being first.
    for (int i = 0; i < r.recorded; ++i)
        line += std::to_string(r.record[i].x) + "," + std::to_string(r.record[i].y) + " ";
    std::printf("%s\n", line.c_str());
}

// Both sides are chosen by level as the window chooses them, the master with a seed of the game's
// own; the greedy bot is the tool's own sparring partner.
GameResult PlayGame(const GameTask& task, const Options& options) {
    GameResult result;
    // Unlike a game between levels, this one keeps no second board: both sides read the referee's
    // own position, which also carries the rule.
    CMatchReferee referee(options.rule);
    const std::unique_ptr<COpponent> master =
        MakeOpponent(AiLevel::Master, static_cast<std::uint64_t>(task.opening) * 2 +
                                          static_cast<std::uint64_t>(task.masterColour));
    master->SetBudget(COpponentBudget{options.timeMs, options.nodes});
    // Left null against the greedy bot, and that null is what picks GreedyMove in the loop below.
    const std::unique_ptr<COpponent> levelOne =
        task.rival == RivalLevelOne ? MakeOpponent(AiLevel::Normal) : nullptr;
    const Opening& opening = MatchOpenings()[task.opening];
    // Exactly three opening stones are placed, Black, White, Black, which is why White is to move
    // when the loop starts.
    const Colour openingColours[3] = {Colour::Black, Colour::White, Colour::Black};
    for (int i = 0; i < 3; ++i) {
        referee.Play(opening[i], openingColours[i]);
        result.record[result.recorded++] = opening[i];
    }
    Colour colour = Colour::White;
    for (;;) {
        BoardPoint move;
        const bool masterMoves = colour == task.masterColour;
        if (masterMoves) {
            const auto start = std::chrono::steady_clock::now();
            move = ChooseNow(*master, referee.Position(), colour);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            ++result.masterMoves;
            result.totalMs += ms;
            result.maxMs = std::max(result.maxMs, ms);
            // A tenth over the budget is tolerated: with 1000 ms a move of 1050 ms passes and one
            // of 1200 ms is counted. A budget of 0 means no limit, so nothing can exceed it.
            if (options.timeMs > 0 && ms > options.timeMs * 1.1) ++result.overBudget;
            // Read right after the master's move, because it describes the latest search only.
            const COpponentSearch search = master->LastSearch();
            result.nodes += search.nodes;
            if (!search.forced) {
                result.depthSum += search.depth;
                ++result.searched;
            }
        } else {
            move = levelOne ? ChooseNow(*levelOne, referee.Position(), colour)
                            : GreedyMove(referee.Position(), colour);
        }
        const CMatchReferee::Verdict verdict = referee.Play(move, colour);
        ++result.moves;
        // An illegal move is left out, so the record shows only stones that were accepted, the
        // winning one included.
        if (verdict != CMatchReferee::Illegal) result.record[result.recorded++] = move;
        // The side that made the illegal move loses, and the fault is noted against that side,
        // since an illegal move of the master also fails the targets.
        if (verdict == CMatchReferee::Illegal) {
            (masterMoves ? result.illegalMaster : result.illegalRival) = 1;
            result.outcome = masterMoves ? -1 : 1;
            return result;
        }
        if (verdict == CMatchReferee::FiveMade) {
            result.outcome = masterMoves ? 1 : -1;
            return result;
        }
        // A full board leaves the outcome at its initial 0, a draw.
        if (verdict == CMatchReferee::BoardFull) return result;
        colour = Other(colour);
    }
}

// Returns false on the first argument it cannot use, and main then prints the usage. An option
// that needs a value but stands last matches no branch with hasValue and so ends in the final
// else, like an unknown one. Later options overwrite earlier ones.
bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--time-ms" && hasValue) {
            options.timeMs = std::atol(argv[++i]);
        } else if (arg == "--nodes" && hasValue) {
            options.nodes = std::atol(argv[++i]);
        } else if ((arg == "--threads" || arg == "--concurrency") && hasValue) {
            // Both spellings set the same field. Text that is not a number reads as 0 and is
            // raised to 1, so at least one worker always runs.
            options.threads = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--baseline-brain" && hasValue) {
            options.baselineBrain = argv[++i];
        } else if (arg == "--baseline-commit" && hasValue) {
            options.baselineCommit = argv[++i];
        } else if (arg == "--candidate-brain" && hasValue) {
            options.brains.candidate = argv[++i];
        } else if (arg == "--candidate-threads" && hasValue) {
            options.brains.candidateThreads = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--baseline-threads" && hasValue) {
            options.brains.baselineThreads = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--games" && hasValue) {
            options.brains.maxGames = std::max(2, std::atoi(argv[++i]));
        } else if (arg == "--max-memory" && hasValue) {
            options.brains.maxMemory = std::atol(argv[++i]);
        } else if (arg == "--elo0" && hasValue) {
            options.brains.elo0 = std::atof(argv[++i]);
        } else if (arg == "--elo1" && hasValue) {
            options.brains.elo1 = std::atof(argv[++i]);
        } else if (arg == "--alpha" && hasValue) {
            options.brains.alpha = std::atof(argv[++i]);
        } else if (arg == "--beta" && hasValue) {
            options.brains.beta = std::atof(argv[++i]);
        } else if (arg == "--rule" && hasValue) {
            const int rule = std::atoi(argv[++i]);
            // The number is checked before the cast, so that options.rule never holds a value
            // outside the enum.
            if (!IsGameRule(rule)) return false;
            options.rule = static_cast<GameRule>(rule);
        } else if (arg == "--openings" && hasValue) {
            options.openings = std::max(0, std::atoi(argv[++i]));
        } else if (arg == "--rival" && hasValue) {
            const std::string rival = argv[++i];
            // The name is read in two ways. "level1" selects the rival and also sets rivalLevel to
            // 1; "bot" and "both" leave rivalLevel at -1; "level0" clears both rivals and sets
            // only rivalLevel, which sends main to a match of levels. A name that fits neither
            // reading is refused.
            options.rivals[RivalLevelOne] = rival == "level1" || rival == "both";
            options.rivals[RivalBot] = rival == "bot" || rival == "both";
            options.rivalLevel = LevelOfName(rival);
            if (!options.rivals[RivalLevelOne] && !options.rivals[RivalBot] &&
                options.rivalLevel < 0)
                return false;
        } else if (arg == "--candidate" && hasValue) {
            options.candidate = LevelOfName(argv[++i]);
            if (options.candidate < 0) return false;
        } else if (arg == "--ladder") {
            options.ladder = true;
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else {
            return false;
        }
    }
    return true;
}

// The brain beside this program: the one of the same build.
std::string OwnBrain() {
    char path[4096];
    // readlink writes no terminating zero, so the string is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return "pbrain-pelltar";
    std::string self(path, static_cast<std::size_t>(length));
    // Keeps everything up to and including the last slash: "/opt/x/pelltar_match" gives
    // "/opt/x/pbrain-pelltar". Without a slash rfind returns npos, npos + 1 wraps to 0, and the
    // bare name remains.
    return self.substr(0, self.rfind('/') + 1) + "pbrain-pelltar";
}

// Builds the brain of an older commit (once; it is kept) and gives its path, "" on failure.
std::string BaselineOfCommit(const std::string& commit) {
    // The commit goes unquoted into a shell command, so only letters and digits are let through. A
    // hash passes; a branch name with '/' or '-' is refused and reported as a failed build.
    for (char c : commit)
        if (!std::isalnum(static_cast<unsigned char>(c))) return {};
    // The source directory is joined in at compile time, within single quotes so that a path with
    // spaces stays one word.
    const std::string command =
        std::string("'" PELLTAR_SOURCE_DIR "/tools/match/baseline_brain.sh' ") + commit;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string path;
    char chunk[4096];
    while (std::fgets(chunk, sizeof chunk, pipe)) path += chunk;
    // The output is read to its end first, then the exit status decides: a script that fails gives
    // "" even if it printed something.
    if (pclose(pipe) != 0) return {};
    while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
    return path;
}

// Fills in what the command line left open and hands over to RunBrainMatch, whose result becomes
// the exit status of the program.
int RunBrains(Options& options) {
    CBrainMatchOptions& brains = options.brains;
    if (brains.candidate.empty()) brains.candidate = OwnBrain();
    brains.baseline = options.baselineBrain;
    // A commit takes precedence over a brain given by path when both are named.
    if (!options.baselineCommit.empty()) {
        brains.baseline = BaselineOfCommit(options.baselineCommit);
        if (brains.baseline.empty()) {
            std::fprintf(stderr, "pelltar_match: no brain could be built of commit %s\n",
                         options.baselineCommit.c_str());
            return 1;
        }
    }
    // Only a negative time, the mark for "not given", becomes 300 ms; an explicit 0 is passed on
    // as it is.
    brains.timeMs = options.timeMs < 0 ? 300 : options.timeMs;
    // A request for 16 games at once is cut to 6, while the default of 4 stays. The cap holds only
    // for matches between brains; the other kinds of run use the number as given.
    brains.concurrency = std::min(options.threads, MaxConcurrency);
    brains.openings = options.openings;
    brains.quiet = options.quiet;
    return RunBrainMatch(brains);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(
            stderr,
            "usage: pelltar_match [--time-ms N] [--nodes N] [--threads N] [--openings N]\n"
            "                     [--rival level1|bot|both] [--rule 0|1|4] [--quiet]\n"
            "       pelltar_match --baseline-commit COMMIT | --baseline-brain PATH\n"
            "                     [--candidate-brain PATH] [--candidate-threads N]\n"
            "                     [--baseline-threads N]\n"
            "                     [--time-ms N] [--games N]\n"
            "                     [--concurrency N] [--max-memory BYTES] [--openings N]\n"
            "                     [--elo0 E] [--elo1 E] [--alpha A] [--beta B] [--quiet]\n"
            "       pelltar_match [--candidate LEVEL] --rival LEVEL | --ladder [--time-ms N]\n"
            "                     [--threads N] [--openings N] [--quiet]\n"
            "                     (LEVEL: level0, level1, level2, master)\n");
        return 2;
    }
    // The baseline is looked at before anything else, so naming one wins over --ladder,
    // --candidate and --rival.
    if (!options.baselineBrain.empty() || !options.baselineCommit.empty())
        return RunBrains(options);
    // Must stay below the brain match, which needs to see the -1 to apply its own default.
    if (options.timeMs < 0) options.timeMs = MasterTimeMs;
    // "--rival level1" without a candidate is deliberately not a match of levels: it goes on to
    // the master's games below, with their targets and fuller figures. Any other level as rival,
    // or any candidate, goes to the ladder code.
    if (options.ladder || options.candidate >= 0 ||
        (options.rivalLevel >= 0 && options.rivalLevel != static_cast<int>(AiLevel::Normal))) {
        const CLadderOptions ladder{options.timeMs, options.threads, options.openings,
                                    options.quiet};
        if (options.ladder) return RunLadder(ladder);
        // The side left out is filled in: a candidate alone meets level 1, and a rival level alone
        // meets the master. "--candidate level2 --rival bot" also ends up against level 1, as
        // "bot" names no level.
        if (options.rivalLevel < 0) options.rivalLevel = static_cast<int>(AiLevel::Normal);
        const int candidate =
            options.candidate >= 0 ? options.candidate : static_cast<int>(AiLevel::Master);
        return RunLevelMatch(static_cast<AiLevel>(candidate),
                             static_cast<AiLevel>(options.rivalLevel), ladder);
    }
    const int openingCount = options.openings
                                 ? std::min<int>(options.openings, MatchOpenings().size())
                                 : static_cast<int>(MatchOpenings().size());
    // The list is fixed before the threads start and only read by them afterwards. Ten openings
    // against both rivals make 40 games, each opening with both colours.
    std::vector<GameTask> tasks;
    for (Rival rival : {RivalLevelOne, RivalBot}) {
        if (!options.rivals[rival]) continue;
        for (int o = 0; o < openingCount; ++o)
            for (Colour colour : {Colour::Black, Colour::White})
                tasks.push_back({o, colour, rival});
    }
    std::printf(
        "master: %ld ms, %ld nodes a move (0: no limit); %d openings, both colours; "
        "rule %d\n",
        options.timeMs, options.nodes, openingCount, static_cast<int>(options.rule));
    // The existing opponent builds its tables on first use, and the master those of a rule
    // other than free-style: once, before the threads start.
    ChooseNow(*MakeOpponent(AiLevel::Normal), CPosition{}, Colour::Black);
    if (options.rule != GameRule::Freestyle) CMasterPatterns::ExactLines();

    std::vector<GameResult> results(tasks.size());
    std::atomic<std::size_t> next{0};
    std::mutex printing;
    auto worker = [&] {
        // Each index is drawn by one worker only, so the results need no lock; the mutex is for
        // the output alone.
        for (std::size_t i = next++; i < tasks.size(); i = next++) {
            results[i] = PlayGame(tasks[i], options);
            if (options.quiet) continue;
            const std::lock_guard lock(printing);
            const GameResult& r = results[i];
            std::printf("%-10s opening %2d master %s: %s in %3d moves, max %.0f ms\n",
                        RivalNames[tasks[i].rival], tasks[i].opening,
                        tasks[i].masterColour == Colour::Black ? "black" : "white",
                        r.outcome > 0   ? "won "
                        : r.outcome < 0 ? "LOST"
                                        : "draw",
                        r.moves, r.maxMs);
            // Games the master did not win are shown in full, still under the lock, so that the
            // stones follow directly on the line they belong to.
            if (r.outcome <= 0) PrintGame(r);
            std::fflush(stdout);
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < options.threads; ++t) threads.emplace_back(worker);
    // The summary reads the results without a lock, which is only right once every worker has
    // ended.
    for (std::thread& t : threads) t.join();

    // Both marks start as met and can only be lost: one selected rival that falls short decides
    // for all, and a rival that was not selected has no say.
    bool targetsMet = true;
    // The strong master's own mark: one game in a hundred at most, and never one lost as white.
    bool strongTargetsMet = true;
    for (Rival rival : {RivalLevelOne, RivalBot}) {
        if (!options.rivals[rival]) continue;
        GameResult sum;
        int games = 0, wins = 0, losses = 0, draws = 0, lostAsWhite = 0;
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            if (tasks[i].rival != rival) continue;
            const GameResult& r = results[i];
            ++games;
            wins += r.outcome > 0;
            losses += r.outcome < 0;
            lostAsWhite += r.outcome < 0 && tasks[i].masterColour == Colour::White;
            draws += r.outcome == 0;
            sum.moves += r.moves;
            sum.masterMoves += r.masterMoves;
            sum.totalMs += r.totalMs;
            sum.maxMs = std::max(sum.maxMs, r.maxMs);
            sum.overBudget += r.overBudget;
            sum.illegalMaster += r.illegalMaster;
            sum.illegalRival += r.illegalRival;
            sum.nodes += r.nodes;
            sum.depthSum += r.depthSum;
            sum.searched += r.searched;
        }
        // 48 wins and 2 draws in 50 games score 98.0, which is enough for the first mark and too
        // little for the strong one.
        const double score = games ? 100.0 * (wins + 0.5 * draws) / games : 0;
        std::printf(
            "\nmaster vs %s: %d games, %d won, %d lost (%d as white), %d drawn: score "
            "%.1f%%\n",
            RivalNames[rival], games, wins, losses, lostAsWhite, draws, score);
        // The mean is taken over all the master's moves, not over the means of games; each
        // division has a guard for a zero count.
        std::printf("  moves per game %.1f; master's time per move: mean %.0f ms, max %.0f ms\n",
                    games ? double(sum.moves) / games : 0,
                    sum.masterMoves ? sum.totalMs / sum.masterMoves : 0, sum.maxMs);
        std::printf("  illegal moves: master %d, %s %d; master's moves over budget (>10%%): %d\n",
                    sum.illegalMaster, RivalNames[rival], sum.illegalRival, sum.overBudget);
        // Node rate uses the master's own thinking time only, summed over games that ran side by
        // side, so it is the speed of one game and not of the whole machine.
        std::printf("  master: %.0f nodes per second, mean depth %.1f over searched moves\n",
                    sum.totalMs > 0 ? sum.nodes / (sum.totalMs / 1000) : 0,
                    sum.searched ? double(sum.depthSum) / sum.searched : 0);
        targetsMet = targetsMet && score >= 98 && sum.illegalMaster == 0 && sum.overBudget == 0;
        strongTargetsMet = strongTargetsMet && score >= 99 && lostAsWhite == 0;
    }
    std::printf("\ntargets (>= 98%%, no illegal move, none over budget): %s\n",
                targetsMet ? "met" : "NOT met");
    // The strong mark includes the first: an illegal move or one over budget fails it too, even
    // with every game won.
    std::printf("strong master's targets (>= 99%%, no game lost as white): %s\n",
                targetsMet && strongTargetsMet ? "met" : "NOT met");
    // The status is 0 whether or not the targets were met, so a script has to read the two lines
    // above.
    return 0;
}
