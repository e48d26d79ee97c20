// SPDX-License-Identifier: MIT
// The pair scores' mean and variance stand for the match; the LLR is the normal approximation
// of the generalised SPRT, which needs no model of draws.
#include "tools/match/sprt.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double PairScore[5] = {0, 0.25, 0.5, 0.75, 1};
// Counts of no pair at all are taken as this small, so that a one-sided start has a variance.
constexpr double Regularise = 1e-3;
// The test's variance starts from one pair of each score: with black winning most games, the
// first pairs are often all one each, whose variance near zero would decide the test within ten
// pairs. Its weight fades as the pairs come in.
constexpr double PriorPairs = 1;

double ScoreOfElo(double elo) {
    return 1 / (1 + std::pow(10.0, -elo / 400));
}

double EloOfScore(double score) {
    return -400 * std::log10(1 / score - 1);
}

// The mean and variance of the per-game score of a pair, with `prior` pairs of each score added.
void Moments(const CPairCounts& counts, double prior, double& mean, double& variance, double& n) {
    const auto count = [&](int k) {
        return counts.pairs[k] ? counts.pairs[k] + prior : std::max(prior, Regularise);
    };
    n = 0;
    double sum = 0;
    for (int k = 0; k < 5; ++k) {
        n += count(k);
        sum += count(k) * PairScore[k];
    }
    mean = sum / n;
    variance = 0;
    for (int k = 0; k < 5; ++k)
        variance += count(k) * (PairScore[k] - mean) * (PairScore[k] - mean);
    variance /= n;
}

}  // namespace

long CPairCounts::Total() const {
    long total = 0;
    for (long c : pairs) total += c;
    return total;
}

double SprtLlr(const CPairCounts& counts, double elo0, double elo1) {
    if (counts.Total() == 0) return 0;
    double mean = 0, variance = 0, n = 0;
    Moments(counts, PriorPairs, mean, variance, n);
    const double s0 = ScoreOfElo(elo0);
    const double s1 = ScoreOfElo(elo1);
    return n * (s1 - s0) * (2 * mean - s0 - s1) / (2 * variance);
}

double SprtLower(double alpha, double beta) {
    return std::log(beta / (1 - alpha));
}

double SprtUpper(double alpha, double beta) {
    return std::log((1 - beta) / alpha);
}

CEloEstimate EstimateElo(const CPairCounts& counts) {
    if (counts.Total() == 0) return {};
    double mean = 0, variance = 0, n = 0;
    Moments(counts, 0, mean, variance, n);
    // A score of all or nothing has no finite Elo: half a game short of it stands in.
    const double edge = 0.25 / n;
    const auto elo = [edge](double s) { return EloOfScore(std::clamp(s, edge, 1 - edge)); };
    const double spread = 1.96 * std::sqrt(variance / n);
    return {elo(mean), (elo(mean + spread) - elo(mean - spread)) / 2};
}
