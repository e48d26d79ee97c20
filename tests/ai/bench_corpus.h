// SPDX-License-Identifier: MIT
// The bench's fixed corpus of positions and the signature of every move chosen on it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "tests/ai/position_source.h"

// Self-play positions from seeded openings, then edge positions of every kind; always the same.
const std::vector<CSample>& BenchCorpus();

// Every move on the corpus of each level in turn, as the opponent factory makes it with the
// bench's seed, hashed: any change of behaviour changes it.
std::uint64_t SignatureOf(std::initializer_list<AiLevel> levels);
// Levels 0, 1 and 2.
std::uint64_t BenchSignature();

// The signature of the moves as they are meant to be; a change of behaviour must change it here
// on purpose.
constexpr std::uint64_t CommittedBenchSignature = 0x4db52a957d06eda7ull;
// Level 1 three times over: the bench signature from before levels 0 and 2 had moves of their
// own, when all three played level 1's. Level 1 must never drift from it.
constexpr std::uint64_t LevelOneSignature = 0x657d1f80713554a6ull;
