// SPDX-License-Identifier: MIT
// The logistic (Texel) fit of the master's evaluation weights to the results of played games.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "ai/master/master_evaluation.h"
#include "ai/master/master_opponent.h"
#include "tools/tune/self_play.h"

// A quiet position of a game: the evaluation's counts for its side to move, and how that side
// fared (1 won, 0.5 drawn, 0 lost).
struct CLabelledPosition {
    std::array<std::int16_t, EvalTermCount> terms;
    float result;
    // The score of a deeper search for the side to move, where one was asked.
    bool searched;
    int score;
};

// The positions of a game where the evaluation would be asked: after the opening's three
// stones, neither side with a five to make and the side to move with no open four to make and
// no win by the quick chain of fours the search tries first.
// With a searcher, only every `every`-th of them, each with the score of its search.
void CollectPositions(const CPlayedGame& game, std::vector<CLabelledPosition>& out,
                      CMasterOpponent* searcher = nullptr, int every = 1);

struct CFitOptions {
    int iterations = 30;
    // The pull of every weight towards the one it starts from, per position and squared logit.
    double prior = 1e-4;
    // The share of the game's result in the label of a searched position; the rest is the
    // search's score as a chance, on the fitted scale.
    double mix = 1;
};

struct CFitResult {
    double scale = 0;  // score units a logit: the fitted scale of the weights compiled in
    double trainBefore = 0, trainAfter = 0;  // mean log loss
    double testBefore = 0, testAfter = 0;
    CMasterEvaluation::Terms weights{};
};

// Fits the scale of the compiled weights to the results, then every weight in that scale to the
// labels, on `train`; `test` only measures, against the results.
CFitResult FitWeights(const std::vector<CLabelledPosition>& train,
                      const std::vector<CLabelledPosition>& test, const CFitOptions& options);
