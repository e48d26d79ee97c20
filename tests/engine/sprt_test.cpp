// SPDX-License-Identifier: MIT
// The match tool's SPRT and Elo estimate on pair counts whose answers are known.
#include "tools/match/sprt.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

CPairCounts Pairs(long none, long quarter, long half, long threeQuarters, long all) {
    CPairCounts counts;
    counts.pairs = {none, quarter, half, threeQuarters, all};
    return counts;
}

TEST(SprtTest, BoundsFollowTheErrorRates) {
    EXPECT_NEAR(SprtLower(0.05, 0.05), std::log(0.05 / 0.95), 1e-12);
    EXPECT_NEAR(SprtUpper(0.05, 0.05), std::log(0.95 / 0.05), 1e-12);
}

TEST(SprtTest, EvenMatchLeansToNoGainAndHasNoElo) {
    const CPairCounts even = Pairs(20, 10, 140, 10, 20);
    EXPECT_LT(SprtLlr(even, 0, 10), 0);
    EXPECT_NEAR(EstimateElo(even).elo, 0, 1e-9);
    EXPECT_GT(EstimateElo(even).error, 0);
    EXPECT_EQ(SprtLlr(CPairCounts{}, 0, 10), 0);
}

TEST(SprtTest, StrongCandidateIsAcceptedWithItsElo) {
    // A score of 68.3% in all, 133 Elo.
    const CPairCounts strong = Pairs(5, 10, 20, 100, 15);
    EXPECT_GT(SprtLlr(strong, 0, 10), SprtUpper(0.05, 0.05));
    const CEloEstimate elo = EstimateElo(strong);
    EXPECT_NEAR(elo.elo, -400 * std::log10(1 / (205.0 / 300) - 1), 0.5);
    EXPECT_LT(elo.error, 60);
    // The worse side of the same match is its mirror.
    const CPairCounts weak = Pairs(15, 100, 20, 10, 5);
    EXPECT_LT(SprtLlr(weak, 0, 10), SprtLower(0.05, 0.05));
    EXPECT_NEAR(EstimateElo(weak).elo, -elo.elo, 1e-9);
}

// Pairs of one win each, as black wins most games: the first ten decide nothing, while hundreds
// of them show that neither side is stronger.
TEST(SprtTest, PairsAllOfOneScoreDecideOnlyOnceThereAreMany) {
    EXPECT_GT(SprtLlr(Pairs(0, 0, 10, 0, 0), 0, 10), SprtLower(0.05, 0.05) / 4);
    EXPECT_GT(SprtLlr(Pairs(0, 0, 50, 0, 0), 0, 10), SprtLower(0.05, 0.05));
    EXPECT_LT(SprtLlr(Pairs(0, 0, 300, 0, 0), 0, 10), SprtLower(0.05, 0.05));
    // A run of wins in both colours is still seen early.
    EXPECT_GT(SprtLlr(Pairs(0, 0, 2, 0, 30), 0, 10), SprtUpper(0.05, 0.05));
}

TEST(SprtTest, AScoreOfAllHasAFiniteElo) {
    const CEloEstimate elo = EstimateElo(Pairs(0, 0, 0, 0, 30));
    EXPECT_TRUE(std::isfinite(elo.elo));
    EXPECT_GT(elo.elo, 400);
}

}  // namespace
