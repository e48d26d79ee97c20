// SPDX-License-Identifier: MIT
// CMasterTable: the transposition table, one block of memory sized once, entries by Zobrist key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

enum TableBound : std::uint8_t { BoundNone = 0, BoundUpper = 1, BoundLower = 2, BoundExact = 3 };

struct CMasterEntry {
    std::uint64_t key;
    std::int16_t score;
    std::int16_t move;
    std::int8_t depth;
    std::uint8_t bound;
    std::uint8_t age;
};

class CMasterTable {
  public:
    // Allocates the largest power of two of entries that fits in the bytes given.
    void Resize(std::size_t bytes);
    void Clear();
    // A new search: older entries give way first.
    void NextAge() { ++m_age; }

    const CMasterEntry* Probe(std::uint64_t key) const {
        const CMasterEntry& e = m_entries[key & m_mask];
        return e.key == key && e.bound != BoundNone ? &e : nullptr;
    }
    void Store(std::uint64_t key, int score, int move, int depth, TableBound bound);
    std::size_t Bytes() const { return (m_mask + 1) * sizeof(CMasterEntry); }

  private:
    std::unique_ptr<CMasterEntry[]> m_entries;
    std::uint64_t m_mask = 0;
    std::uint8_t m_age = 0;
};
