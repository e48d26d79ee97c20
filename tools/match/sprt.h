// SPDX-License-Identifier: MIT
// The sequential probability ratio test of a match played in pairs of games, and its Elo.
#pragma once

#include <array>

// Pairs of games from one opening, each side once with each colour, counted by the candidate's
// score over the pair: 0, 1/2, 1, 3/2 or 2 points (the pentanomial count).
struct CPairCounts {
    std::array<long, 5> pairs{};
    long Total() const;
};

// The log-likelihood ratio of H1 (the candidate is elo1 stronger) against H0 (elo0), by the
// generalised SPRT on the pentanomial counts (logistic Elo).
double SprtLlr(const CPairCounts& counts, double elo0, double elo1);
// The bounds for errors alpha (accepting H1 when H0 holds) and beta.
double SprtLower(double alpha, double beta);
double SprtUpper(double alpha, double beta);

// The candidate's Elo over the baseline from the pairs, and the half width of its 95% interval.
struct CEloEstimate {
    double elo = 0;
    double error = 0;
};
CEloEstimate EstimateElo(const CPairCounts& counts);
