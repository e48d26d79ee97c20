// SPDX-License-Identifier: MIT
// CMasterTable: the transposition table, one block of memory sized once, entries by Zobrist key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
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
    static constexpr std::size_t MinimumEntries = 1024;

    // Sizes the table to as many entries as fit in the bytes given (at least MinimumEntries);
    // the memory itself is taken only by Allocate, so a size may be set before the limits are.
    void Resize(std::size_t bytes);
    // Takes the memory of the size set, if not done yet. The system's zeroed pages are empty
    // entries, touched only as the search stores into them: the first move pays nothing for
    // the table's size, and memory grows with what is used. Short of memory, it takes less.
    void Allocate();
    bool Allocated() const { return m_entries != nullptr; }
    void Clear();
    // A new search: older entries give way first.
    void NextAge() { ++m_age; }

    const CMasterEntry* Probe(std::uint64_t key) const {
        const CMasterEntry& e = m_entries[Index(key)];
        return e.key == key && e.bound != BoundNone ? &e : nullptr;
    }
    void Store(std::uint64_t key, int score, int move, int depth, TableBound bound);
    // The bytes the table holds, or will hold once allocated.
    std::size_t Bytes() const { return m_count * sizeof(CMasterEntry); }

  private:
    // Any number of entries: the key's high bits scaled to the count pick the slot.
    std::size_t Index(std::uint64_t key) const {
        return static_cast<std::size_t>((static_cast<unsigned __int128>(key) * m_count) >> 64);
    }

    struct CFree {
        void operator()(CMasterEntry* entries) const { std::free(entries); }
    };

    std::unique_ptr<CMasterEntry[], CFree> m_entries;
    std::size_t m_count = MinimumEntries;
    std::size_t m_allocatedCount = 0;
    std::uint8_t m_age = 0;
};
