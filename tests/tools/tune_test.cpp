// SPDX-License-Identifier: MIT
// The tuner: its game lines read back as written, and its fit finds the weights that made the
// results.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tools/tune/self_play.h"
#include "tools/tune/texel_fit.h"

namespace {

TEST(TuneGames, ReadBackAsWrittenAndRefuseOtherLines) {
    CPlayedGame game;
    game.moves = {{7, 7}, {8, 7}, {0, 14}, {14, 0}};
    game.winner = -1;
    const std::string line = FormatGame(game);
    EXPECT_EQ(line, "W 7,7 8,7 0,14 14,0");
    CPlayedGame read;
    ASSERT_TRUE(ParseGame(line, read));
    EXPECT_EQ(read.winner, -1);
    ASSERT_EQ(read.moves.size(), game.moves.size());
    for (std::size_t i = 0; i < game.moves.size(); ++i) {
        EXPECT_EQ(read.moves[i].x, game.moves[i].x);
        EXPECT_EQ(read.moves[i].y, game.moves[i].y);
    }
    for (const char* bad : {"", "B", "X 7,7", "B 7,7 15,0", "D 7;7", "B 7,7 -1,3"})
        EXPECT_FALSE(ParseGame(bad, read)) << bad;
}

TEST(TunePositions, LeaveOutThoseTheSearchWinsByFoursBeforeAsking) {
    // Black's closed three on row 7 and its two on column 10 meet at (10,7), a four-three point
    // from which the quick chain of fours wins; white has nothing. The positions before black's
    // last two stones are asked of the evaluation, the one with the four-three point is not.
    CPlayedGame game;
    game.moves = {{7, 7},  {0, 0}, {8, 7},  {6, 7}, {9, 7}, {0, 2},
                  {10, 8}, {0, 4}, {10, 9}, {0, 6}, {10, 7}};
    game.winner = 1;
    std::vector<CLabelledPosition> positions;
    CollectPositions(game, positions);
    ASSERT_EQ(positions.size(), 7u);  // before the stones from the fourth to the tenth
    for (const auto& p : positions) EXPECT_EQ(p.terms[TermThreatFourThree], 0);
    EXPECT_GT(positions.back().terms[SideTerms + TermThreatFourThree], 0);
}

TEST(TuneFit, FindsTheWeightsBehindTheResults) {
    // Results made by a logistic model of two counts: our open threes worth +0.8 a logit, the
    // other side's dead fours -0.5; every other count is zero and keeps its weight.
    std::vector<CLabelledPosition> data;
    for (int a = 0; a < 5; ++a) {
        for (int b = 0; b < 5; ++b) {
            CLabelledPosition p{};
            p.terms[TermThree] = static_cast<std::int16_t>(a);
            p.terms[SideTerms + TermDeadFour] = static_cast<std::int16_t>(b);
            p.result = static_cast<float>(1 / (1 + std::exp(-(0.8 * a - 0.5 * b))));
            data.push_back(p);
        }
    }
    CFitOptions options;
    options.prior = 1e-7;
    const CFitResult fit = FitWeights(data, data, options);
    ASSERT_GT(fit.scale, 0);
    EXPECT_NEAR(fit.weights[TermThree] / fit.scale, 0.8, 0.05);
    EXPECT_NEAR(fit.weights[SideTerms + TermDeadFour] / fit.scale, -0.5, 0.05);
    EXPECT_EQ(fit.weights[TermTwo], CMasterEvaluation::Weights()[TermTwo]);
    EXPECT_LT(fit.testAfter, fit.testBefore);
}

}  // namespace
