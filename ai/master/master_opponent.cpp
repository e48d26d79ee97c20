// SPDX-License-Identifier: MIT
#include "ai/master/master_opponent.h"

#include <sched.h>

#include <algorithm>
#include <thread>

#include "ai/master/master_progress.h"

namespace {

// Long enough for any game, short enough that no sum of times can overflow.
constexpr std::int64_t LongestUs = std::int64_t{1} << 50;

// The limit in microseconds, 0 for none: timeUs wins when positive, else 1000 ms gives 1,000,000.
// The milliseconds are compared before they are multiplied, so a huge value becomes LongestUs
// instead of overflowing.
std::int64_t TimeLimitUs(const CMasterLimits& limits) {
    if (limits.timeUs > 0) return std::min(limits.timeUs, LongestUs);
    if (limits.timeMs <= 0) return 0;
    return limits.timeMs >= LongestUs / 1000 ? LongestUs : limits.timeMs * 1000;
}

}  // namespace

CMasterOpponent::CMasterOpponent() {
    SetMemory(DefaultMemory);
}

void CMasterOpponent::SetMemory(std::size_t bytes) {
    m_memory = bytes;
    const std::size_t each = CMasterHelpers::BytesEach();
    // Helpers get at most half the bytes, so the subtraction below cannot wrap. If each took 1
    // MiB, 32 MiB with 64 threads asked would give min(63, 16) = 16 helpers and leave 16 MiB for
    // the table.
    m_helperCount = static_cast<int>(
        std::min<std::size_t>(static_cast<std::size_t>(m_threadsAsked - 1), bytes / 2 / each));
    m_table.Resize(std::min(bytes - static_cast<std::size_t>(m_helperCount) * each, MaxMemory));
}

void CMasterOpponent::SetThreads(int threads) {
    threads = std::clamp(threads, 1, MaxThreads);
    if (threads == m_threadsAsked) return;
    m_threadsAsked = threads;
    // The same memory is split anew, since more helpers leave less for the table.
    SetMemory(m_memory);
}

void CMasterOpponent::NewGame() {
    m_stop.store(false, std::memory_order_relaxed);
    m_table.Clear();
    m_threats.Clear();
    m_search.Clear();
    m_helpers.Clear();
}

BoardPoint CMasterOpponent::ChooseMove(const CPosition& position, Colour colour) {
    // The board is rebuilt from the position on every call, its stones placed in scan order rather
    // than the order played; m_table is not cleared here.
    m_board.Reset(position.Size(), position.Rule());
    for (int x = 0; x < position.Size(); ++x) {
        for (int y = 0; y < position.Size(); ++y) {
            const Stone stone = position.At(x, y);
            if (stone == Stone::Black || stone == Stone::White)
                m_board.PlaceStone(x, y, ColourOfCell(static_cast<std::uint8_t>(stone)));
        }
    }
    return Search(colour);
}

BoardPoint CMasterOpponent::ChooseMove(const StoneGrid& grid, Colour colour) {
    CPosition position;
    for (int x = 0; x < BoardSize; ++x)
        for (int y = 0; y < BoardSize; ++y) position.Put(x, y, grid[CellIndex(x, y)]);
    return ChooseMove(position, colour);
}

BoardPoint CMasterOpponent::Search(Colour colour) {
    m_table.Allocate();
    const bool helped = m_helperCount > 0 && m_limits.nodes <= 0;
    if (helped) m_helpers.Allocate(m_helperCount);
    // Set on every search, so that one on a node budget drops the helpers an earlier search was
    // given.
    m_search.SetHelpers(helped ? &m_helpers : nullptr);
    m_board.SetSideToMove(colour);
    // Started after the table and helpers are allocated, so that work does not eat into the move's
    // time. m_stop is passed as it stands: only NewGame lowers it.
    m_clock.Start(TimeLimitUs(m_limits), m_limits.nodes, &m_stop);
    const CMasterReport report = m_search.Run(m_seed, m_board.StoneCount() <= VarietyStones);
    if (m_listener && report.depth == 0 && !m_clock.Stopped())
        ReportSearchEnd(*m_listener, m_board, m_threats, report, m_clock.Nodes());
    int cell = report.cell;
    // The search's cell is played only if it exists, is empty and is allowed to this colour;
    // otherwise a point is picked from the board.
    if (cell < 0 || !m_board.IsEmpty(cell) || m_board.IsForbidden(colour, cell)) {
        // The first point the side may play, else the first empty one: a side left with
        // forbidden points only has lost whatever it plays.
        cell = -1;
        for (int point : m_board.Points()) {
            if (!m_board.IsEmpty(point)) continue;
            if (cell < 0 || m_board.IsForbidden(colour, cell)) cell = point;
            if (!m_board.IsForbidden(colour, point)) break;
        }
    }
    m_stats = CMasterStats{};
    m_stats.move =
        cell < 0 ? BoardPoint{-1, -1} : BoardPoint{m_board.CellX(cell), m_board.CellY(cell)};
    m_stats.depth = report.depth;
    m_stats.selectiveDepth = report.selectiveDepth;
    // TakeNodes also resets the helpers' count, so the next move does not add these nodes again.
    m_stats.nodes = m_clock.Nodes() + m_helpers.TakeNodes();
    m_stats.timeMs = m_clock.ElapsedMs();
    m_stats.score = report.score;
    m_stats.forcedWin = report.forcedWin;
    m_stats.forced = report.forced;
    return m_stats.move;
}

int CMasterOpponent::UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // The call can fail, for one when the kernel's mask is larger than cpu_set_t. The fallback may
    // report 0 for unknown, hence the floor of 1.
    if (::sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}
