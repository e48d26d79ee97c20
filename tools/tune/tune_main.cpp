// SPDX-License-Identifier: MIT
// pelltar_tune: plays self-play games of the master, or fits its evaluation's weights to them.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tools/tune/self_play.h"
#include "tools/tune/texel_fit.h"

namespace {

// A command line tool with two modes, picked by main from the first argument. Play reads its
// options and has PlaySelfGames write games to standard output. Fit reads such games back from
// files, turns them into labelled positions on several threads, splits them by game into a fitting
// and a testing set, and prints what FitWeights returns. Messages about bad input go to standard
// error, so they do not mix with the games or weights.
const char* const Usage =
    "usage: pelltar_tune play [--games N] [--threads N] [--nodes MIN MAX] [--random N]\n"
    "                         [--seed N]            games to stdout, one a line\n"
    "       pelltar_tune fit [--iterations N] [--prior X] [--threads N]\n"
    "                        [--search NODES EVERY MIX] FILE...\n"
    "                                               the fitted weights of the evaluation\n";

// Exit code 2 stands for wrong usage or nothing to fit, as against 1 for a file that cannot be
// opened.
int Fail() {
    std::fputs(Usage, stderr);
    return 2;
}

int Play(int argc, char** argv) {
    CSelfPlayOptions options;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that lacks its value matches no branch and ends in Fail, so argv is not read
        // past its end.
        const bool more = i + 1 < argc;
        if (arg == "--games" && more) {
            options.games = std::atoi(argv[++i]);
        } else if (arg == "--threads" && more) {
            options.threads = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--nodes" && i + 2 < argc) {
            // Two statements, so that MIN is taken before MAX.
            options.minNodes = std::atol(argv[++i]);
            options.maxNodes = std::atol(argv[++i]);
        } else if (arg == "--random" && more) {
            options.randomMoves = std::atoi(argv[++i]);
        } else if (arg == "--seed" && more) {
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        } else {
            return Fail();
        }
    }
    // atol gives 0 for text that is not a number, so "--nodes x y" is refused here, as is "--nodes
    // 500 100".
    if (options.minNodes < 1 || options.maxNodes < options.minNodes || options.randomMoves < 0)
        return Fail();
    PlaySelfGames(options, std::cout);
    return 0;
}

int Fit(int argc, char** argv) {
    CFitOptions options;
    std::int64_t searchNodes = 0;
    int every = 1;
    int threads = 4;
    std::vector<CPlayedGame> games;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool more = i + 1 < argc;
        if (arg == "--iterations" && more) {
            options.iterations = std::atoi(argv[++i]);
        } else if (arg == "--prior" && more) {
            options.prior = std::atof(argv[++i]);
        } else if (arg == "--search" && i + 3 < argc) {
            searchNodes = std::atol(argv[++i]);
            // At least 1, since CollectPositions takes a remainder by it. It has no effect with a
            // node count of 0, as there is then no searcher.
            every = std::max(1, std::atoi(argv[++i]));
            options.mix = std::clamp(std::atof(argv[++i]), 0.0, 1.0);
        } else if (arg == "--threads" && more) {
            threads = std::max(1, std::atoi(argv[++i]));
        } else {
            // Whatever matches no option is taken as a file name, including an option short of its
            // values.
            std::ifstream in(arg);
            if (!in) {
                std::fprintf(stderr, "pelltar_tune: cannot read %s\n", arg.c_str());
                return 1;
            }
            std::string line;
            CPlayedGame game;
            // Lines that ParseGame turns down are skipped; the rest of the file is still read.
            while (std::getline(in, line))
                if (ParseGame(line, game)) games.push_back(game);
        }
    }
    // Each thread its games and its own searcher; the positions join in the games' order.
    std::vector<std::vector<CLabelledPosition>> positions(games.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        std::unique_ptr<CMasterOpponent> searcher;
        if (searchNodes > 0) {
            searcher = std::make_unique<CMasterOpponent>();
            searcher->SetMemory(std::size_t{8} << 20);
            CMasterLimits limits;
            limits.timeMs = 0;
            limits.nodes = searchNodes;
            searcher->SetLimits(limits);
        }
        // The atomic increment gives each index to one thread. With three games and four threads,
        // the indices 0, 1 and 2 are worked on and the thread that draws 3 stops at once.
        for (std::size_t g = next++; g < games.size(); g = next++)
            CollectPositions(games[g], positions[g], searcher.get(), every);
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) pool.emplace_back(work);
    // The threads use this function's locals by reference, so all must be joined before
    // `positions` is read or the function returns.
    for (auto& thread : pool) thread.join();
    std::vector<CLabelledPosition> train, test;
    // Whole games are split, not single positions, because the positions of one game share its
    // result and would tie the two sets together. Of 25 games, those at index 9 and 19 are tested.
    // Below ten games the test set is empty and its loss prints as 0.
    for (std::size_t g = 0; g < games.size(); ++g) {
        // Every tenth game measures the fit without taking part in it.
        auto& to = g % 10 == 9 ? test : train;
        to.insert(to.end(), positions[g].begin(), positions[g].end());
    }
    if (train.empty()) return Fail();
    const CFitResult fit = FitWeights(train, test, options);
    std::printf("%zu games, %zu positions to fit, %zu to test\n", games.size(), train.size(),
                test.size());
    std::printf("scale of the weights now: %.1f a logit\n", fit.scale);
    std::printf("log loss fitted %.5f -> %.5f, tested %.5f -> %.5f\n", fit.trainBefore,
                fit.trainAfter, fit.testBefore, fit.testAfter);
    std::printf("weights:");
    // A new row starts after every SideTerms weights.
    for (int i = 0; i < EvalTermCount; ++i)
        std::printf("%s%d", i % SideTerms == 0 ? "\n   " : " ", fit.weights[i]);
    std::printf("\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "play") == 0) return Play(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "fit") == 0) return Fit(argc, argv);
    return Fail();
}
