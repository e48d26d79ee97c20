// SPDX-License-Identifier: MIT
#include "engine/master_budget.h"

#include <algorithm>

#include "ai/master/master_opponent.h"

namespace {

// "As fast as possible" still leaves the threat searches a moment.
constexpr std::int64_t FastMs = 20;
constexpr std::int64_t MinimumMs = 10;
// What the reply's way back to the manager may cost, at most.
constexpr std::int64_t ReplyMarginMs = 30;
// A game's clock is shared out as if this many moves were still to come.
constexpr std::int64_t MovesToCome = 20;
// The table's share of the brain's memory; the rest is code, pattern tables and the stack.
constexpr std::int64_t TableShareDivisor = 2;
constexpr std::size_t MinimumTable = std::size_t{256} << 10;

}  // namespace

std::int64_t MasterMoveTime(const CManagerLimits& limits) {
    std::int64_t ms = CMasterOpponent::DefaultTimeMs;
    if (limits.timeoutTurn == 0) ms = FastMs;
    if (limits.timeoutTurn > 0)
        ms = std::min(limits.timeoutTurn * 9 / 10, limits.timeoutTurn - ReplyMarginMs);
    if (limits.timeoutMatch > 0 && limits.timeLeft >= 0)
        ms = std::min(ms, (limits.timeLeft - ReplyMarginMs) / MovesToCome);
    return std::max(ms, MinimumMs);
}

std::size_t MasterTableBytes(const CManagerLimits& limits) {
    if (limits.maxMemory <= 0) return CMasterOpponent::DefaultMemory;
    const auto share = static_cast<std::size_t>(limits.maxMemory / TableShareDivisor);
    return std::clamp(share, MinimumTable, CMasterOpponent::MaxMemory);
}
