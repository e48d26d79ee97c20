// SPDX-License-Identifier: MIT
#include "ai/master/master_table.h"

#include <algorithm>

void CMasterTable::Resize(std::size_t bytes) {
    std::size_t count = 1024;
    while (count * 2 * sizeof(CMasterEntry) <= bytes) count *= 2;
    if (!m_entries || count != m_mask + 1) {
        m_entries.reset();
        m_entries = std::make_unique<CMasterEntry[]>(count);
        m_mask = count - 1;
    }
    Clear();
}

void CMasterTable::Clear() {
    std::fill_n(m_entries.get(), m_mask + 1, CMasterEntry{});
    m_age = 0;
}

void CMasterTable::Store(std::uint64_t key, int score, int move, int depth, TableBound bound) {
    CMasterEntry& e = m_entries[key & m_mask];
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
