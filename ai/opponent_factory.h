// SPDX-License-Identifier: MIT
// The one choice of the computer opponent by level, for the window, the brain and the match tool.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/opponent.h"

// The ladder: Weak the beginner, who plays Normal's moves but overlooks threats at times; Normal
// (and any stored value outside the four) the shape opponent; Smart the master held to a small
// node budget and table, so that it answers in about ten milliseconds, always the same way
// for a seed; Master the master on MasterTimeMs a move. Its seed drives the beginner's chances
// and picks among the master's equal opening moves; Normal has no use for it.
constexpr std::int64_t SmartNodes = 10000;
constexpr std::size_t SmartMemory = std::size_t{1} << 20;
constexpr std::int64_t MasterTimeMs = 1000;
std::unique_ptr<COpponent> MakeOpponent(AiLevel level, std::uint64_t seed = 0);
// The threads of the master in the window: every core but one, so that the window stays quick,
// and no more than WindowMasterMaxThreads. MakeOpponent gives every opponent one thread.
constexpr int WindowMasterMaxThreads = 8;
int WindowMasterThreads();

// The answer of an opponent that thinks on the caller's thread, as made by MakeOpponent.
BoardPoint ChooseNow(COpponent& opponent, const CPosition& position, Colour colour);
