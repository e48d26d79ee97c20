// SPDX-License-Identifier: MIT
#include "ai/master/master_table.h"

#include <sys/mman.h>

#include <algorithm>
#include <cassert>
#include <cstdint>

namespace {

// The size of the system's large pages (2 MB on x86-64).
constexpr std::uintptr_t LargePage = std::uintptr_t{1} << 21;

// Asks for the block's whole large pages to be backed by large pages as they are first touched:
// the table is read at random, and in pages of 4 KB nearly every probe missed the address
// cache as well as the data cache. Advice only; a system without them ignores it.
void AdviseLargePages(void* block, std::size_t bytes) {
    const auto begin = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (begin + LargePage - 1) & ~(LargePage - 1);
    const std::uintptr_t last = (begin + bytes) & ~(LargePage - 1);
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

}  // namespace

void CMasterTable::Resize(std::size_t bytes) {
    m_count = std::max(bytes / sizeof(CSlot), MinimumEntries);
    if (m_slots && m_allocatedCount != m_count) {
        m_slots.reset();
        m_allocatedCount = 0;
    }
    Clear();
}

void CMasterTable::Allocate() {
    if (m_slots) return;
    for (;;) {
        static_assert(BoundNone == 0, "a zeroed slot is an empty entry");
        m_slots.reset(static_cast<CSlot*>(std::calloc(m_count, sizeof(CSlot))));
        if (m_slots || m_count <= MinimumEntries) break;
        m_count /= 2;
    }
    assert(m_slots);
    AdviseLargePages(m_slots.get(), m_count * sizeof(CSlot));
    m_allocatedCount = m_count;
    m_age = 0;
}

void CMasterTable::Clear() {
    if (m_slots) std::fill_n(m_slots.get(), m_allocatedCount, CSlot{});
    m_age = 0;
}

void CMasterTable::Store(std::uint64_t key, int score, int move, int depth, TableBound bound) {
    CSlot& slot = m_slots[Index(key)];
    const CMasterEntry e = Read(slot);
    // Keep a deeper entry of the same search for another position.
    if (e.key != key && e.age == m_age && e.depth > depth && e.bound != BoundNone) return;
    if (e.key == key && move < 0) move = e.move;
    const std::uint64_t data =
        std::uint64_t{static_cast<std::uint16_t>(score)} |
        std::uint64_t{static_cast<std::uint16_t>(move)} << 16 |
        std::uint64_t{static_cast<std::uint8_t>(std::clamp(depth, -100, 100))} << 32 |
        std::uint64_t{bound} << 40 | std::uint64_t{m_age} << 48;
    std::atomic_ref(slot.data).store(data, std::memory_order_relaxed);
    std::atomic_ref(slot.check).store(key ^ data, std::memory_order_relaxed);
}
