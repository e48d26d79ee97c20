// SPDX-License-Identifier: MIT
#include "engine/master_budget.h"

#include <algorithm>
#include <limits>

#include "ai/master/master_opponent.h"

namespace {

constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t UsPerMs = 1000;
// "As fast as possible" still leaves the threat searches a moment.
constexpr std::int64_t FastUs = 20 * UsPerMs;
// What the reply's way back to the manager may cost: 30 ms, or a tenth of a long turn, and half
// of a turn too short for either, but never under 0.75 ms (the position's set-up, a clock
// reading's worth of nodes and the two pipes).
constexpr std::int64_t ReplyMarginUs = 30 * UsPerMs;
constexpr std::int64_t LeastMarginUs = 750;
constexpr std::int64_t MinimumUs = 250;
// A game's clock is shared out as if this many moves were still to come.
constexpr std::int64_t MovesToCome = 20;
// What the brain takes besides the table at its peak: code, the pattern tables, the searches'
// fixed arrays and the stacks (3.4 MB measured as the process's peak resident memory).
constexpr std::int64_t BrainReserve = std::int64_t{5} << 20;
constexpr std::size_t MinimumTable = std::size_t{64} << 10;
// Below this the deeper searches of a long turn lose strength for want of table.
constexpr std::size_t FullStrengthTable = std::size_t{8} << 20;

std::int64_t UsOf(std::int64_t ms) {
    return ms >= Max / UsPerMs ? Max : ms * UsPerMs;
}

std::int64_t TurnLessMargin(std::int64_t us) {
    return us - std::max({std::min(ReplyMarginUs, us / 2), us / 10, LeastMarginUs});
}

std::int64_t ClockLessMargin(std::int64_t us) {
    return us - std::max(std::min(ReplyMarginUs, us / 2), LeastMarginUs);
}

}  // namespace

std::int64_t MasterMoveTimeUs(const CManagerLimits& limits) {
    std::int64_t us = UsOf(CMasterOpponent::DefaultTimeMs);
    if (limits.timeoutTurn == 0) us = FastUs;
    if (limits.timeoutTurn > 0) us = TurnLessMargin(UsOf(limits.timeoutTurn));
    if (limits.timeoutMatch > 0 && limits.timeLeft >= 0)
        us = std::min(us, ClockLessMargin(UsOf(limits.timeLeft)) / MovesToCome);
    return std::max(us, MinimumUs);
}

std::size_t MasterTableBytes(const CManagerLimits& limits) {
    if (limits.maxMemory <= 0) return CMasterOpponent::DefaultMemory;
    const std::int64_t share = std::max<std::int64_t>(limits.maxMemory - BrainReserve, 0);
    return std::clamp(static_cast<std::size_t>(share), MinimumTable, CMasterOpponent::MaxMemory);
}

int MasterThreads(const CManagerLimits& limits) {
    // More threads than cores would only take turns on them.
    const std::int64_t cores = CMasterOpponent::UsableCores();
    const std::int64_t most = std::min<std::int64_t>(cores, CMasterOpponent::MaxThreads);
    return static_cast<int>(std::clamp<std::int64_t>(limits.threadNum, 1, most));
}

std::string MasterMemoryMessage(const CManagerLimits& limits) {
    if (limits.maxMemory <= 0) return {};
    const std::size_t table = MasterTableBytes(limits);
    const std::string asked = std::to_string(limits.maxMemory);
    if (limits.maxMemory < BrainReserve + static_cast<std::int64_t>(MinimumTable))
        return "MESSAGE max_memory " + asked + " is below the " +
               std::to_string((BrainReserve + MinimumTable) >> 10) +
               " KB the master needs: it plays on a table of " + std::to_string(table >> 10) +
               " KB and may go over the limit";
    if (table < FullStrengthTable)
        return "MESSAGE max_memory " + asked + " leaves the master a table of " +
               std::to_string(table >> 10) + " KB: below " +
               std::to_string(FullStrengthTable >> 20) + " MB it plays weaker on long turns";
    return {};
}
