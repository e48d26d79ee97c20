// SPDX-License-Identifier: MIT
// The logistic (Texel) fit of the master's evaluation weights to the results of played games.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "ai/master/master_evaluation.h"
#include "tools/tune/self_play.h"

// A quiet position of a game: the evaluation's counts for its side to move, and how that side
// fared (1 won, 0.5 drawn, 0 lost).
struct CLabelledPosition {
    std::array<std::int16_t, EvalTermCount> terms;
    float result;
};

// The positions of a game where the evaluation would be asked: after the opening's three
// stones, neither side with a five to make and the side to move with no open four to make.
void CollectPositions(const CPlayedGame& game, std::vector<CLabelledPosition>& out);

struct CFitOptions {
    int iterations = 30;
    // The pull of every weight towards the one it starts from, per position and squared logit.
    double prior = 1e-4;
};

struct CFitResult {
    double scale = 0;  // score units a logit: the fitted scale of the weights compiled in
    double trainBefore = 0, trainAfter = 0;  // mean log loss
    double testBefore = 0, testAfter = 0;
    CMasterEvaluation::Terms weights{};
};

// Fits the scale of the compiled weights, then every weight in that scale, on `train`; `test`
// only measures.
CFitResult FitWeights(const std::vector<CLabelledPosition>& train,
                      const std::vector<CLabelledPosition>& test, const CFitOptions& options);
