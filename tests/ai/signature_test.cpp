// SPDX-License-Identifier: MIT
// The moves chosen on the bench's corpus, at every level, against their committed signature.
#include <gtest/gtest.h>

#include "tests/ai/bench_corpus.h"

namespace {

TEST(BenchSignature, EveryMoveOnTheCorpusIsAsCommitted) {
    ASSERT_EQ(BenchCorpus().size(), 200u);
    EXPECT_EQ(BenchSignature(), CommittedBenchSignature)
        << "the opponent's moves changed; if that is meant, commit the new signature";
}

}  // namespace
