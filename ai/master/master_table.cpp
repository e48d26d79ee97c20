// SPDX-License-Identifier: MIT
#include "ai/master/master_table.h"

#include <algorithm>
#include <cassert>

void CMasterTable::Resize(std::size_t bytes) {
    m_count = std::max(bytes / sizeof(CMasterEntry), MinimumEntries);
    if (m_entries && m_allocatedCount != m_count) {
        m_entries.reset();
        m_allocatedCount = 0;
    }
    Clear();
}

void CMasterTable::Allocate() {
    if (m_entries) return;
    for (;;) {
        static_assert(BoundNone == 0, "a zeroed entry is an empty one");
        m_entries.reset(static_cast<CMasterEntry*>(std::calloc(m_count, sizeof(CMasterEntry))));
        if (m_entries || m_count <= MinimumEntries) break;
        m_count /= 2;
    }
    assert(m_entries);
    m_allocatedCount = m_count;
    m_age = 0;
}

void CMasterTable::Clear() {
    if (m_entries) std::fill_n(m_entries.get(), m_allocatedCount, CMasterEntry{});
    m_age = 0;
}

void CMasterTable::Store(std::uint64_t key, int score, int move, int depth, TableBound bound) {
    CMasterEntry& e = m_entries[Index(key)];
    // Keep a deeper entry of the same search for another position.
    if (e.key != key && e.age == m_age && e.depth > depth && e.bound != BoundNone) return;
    if (e.key == key && move < 0) move = e.move;
    e.key = key;
    e.score = static_cast<std::int16_t>(score);
    e.move = static_cast<std::int16_t>(move);
    e.depth = static_cast<std::int8_t>(std::clamp(depth, -100, 100));
    e.bound = bound;
    e.age = m_age;
}
