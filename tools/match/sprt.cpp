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

double ScoreOfElo(double elo) {
    return 1 / (1 + std::pow(10.0, -elo / 400));
}

double EloOfScore(double score) {
    return -400 * std::log10(1 / score - 1);
}

// The mean and variance of the per-game score of a pair.
void Moments(const CPairCounts& counts, double& mean, double& variance, double& n) {
    n = 0;
    double sum = 0;
    for (int k = 0; k < 5; ++k) {
        const double c = counts.pairs[k] ? static_cast<double>(counts.pairs[k]) : Regularise;
        n += c;
        sum += c * PairScore[k];
    }
    mean = sum / n;
    variance = 0;
    for (int k = 0; k < 5; ++k) {
        const double c = counts.pairs[k] ? static_cast<double>(counts.pairs[k]) : Regularise;
        variance += c * (PairScore[k] - mean) * (PairScore[k] - mean);
    }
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
    Moments(counts, mean, variance, n);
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
    Moments(counts, mean, variance, n);
    // A score of all or nothing has no finite Elo: half a game short of it stands in.
    const double edge = 0.25 / n;
    const auto elo = [edge](double s) { return EloOfScore(std::clamp(s, edge, 1 - edge)); };
    const double spread = 1.96 * std::sqrt(variance / n);
    return {elo(mean), (elo(mean + spread) - elo(mean - spread)) / 2};
}
