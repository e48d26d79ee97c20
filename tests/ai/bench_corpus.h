// SPDX-License-Identifier: MIT
// The bench's fixed corpus of positions and the signature of every move chosen on it.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/ai/position_source.h"

// Self-play positions from seeded openings, then edge positions of every kind; always the same.
const std::vector<CSample>& BenchCorpus();

// Every move of every level on the corpus, hashed: any change of behaviour changes it.
std::uint64_t BenchSignature();

// The signature of the moves as they are meant to be; a change of behaviour must change it here
// on purpose.
constexpr std::uint64_t CommittedBenchSignature = 0x657d1f80713554a6ull;
