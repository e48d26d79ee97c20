// SPDX-License-Identifier: MIT
// The moves chosen on the bench's corpus, at levels 0 to 2, against their committed signatures.
#include <gtest/gtest.h>

#include "tests/ai/bench_corpus.h"

namespace {

TEST(BenchSignature, EveryMoveOnTheCorpusIsAsCommitted) {
    ASSERT_EQ(BenchCorpus().size(), 200u);
    EXPECT_EQ(BenchSignature(), CommittedBenchSignature)
        << "the opponent's moves changed; if that is meant, commit the new signature";
}

TEST(BenchSignature, LevelOnePlaysAsBeforeTheLadder) {
    EXPECT_EQ(SignatureOf({AiLevel::Normal, AiLevel::Normal, AiLevel::Normal}), LevelOneSignature);
}

}  // namespace
