// SPDX-License-Identifier: MIT
// CMasterTable: the transposition table, one block of memory sized once, entries by Zobrist key.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

enum TableBound : std::uint8_t { BoundNone = 0, BoundUpper = 1, BoundLower = 2, BoundExact = 3 };

struct CMasterEntry {
    std::uint64_t key;
    std::int16_t score;
    std::int16_t move;
    std::int8_t depth;
    std::uint8_t bound;
    std::uint8_t age;
};

// Shared by the threads of one search without locks: a slot holds its entry packed into one word
// and the key xor that word in another. Each word is read and written whole, so a slot that two
// threads wrote at once yields a key that matches neither position, and is read as another
// position's entry: never half of one entry with half of another.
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
    bool Allocated() const { return m_slots != nullptr; }
    // While no search runs.
    void Clear();
    // A new search, while none runs: older entries give way first.
    void NextAge() { ++m_age; }

    std::optional<CMasterEntry> Probe(std::uint64_t key) const {
        const CMasterEntry e = Read(m_slots[Index(key)]);
        if (e.key != key || e.bound == BoundNone) return std::nullopt;
        return e;
    }
    // Asks for the slot of the key to be brought into the cache ahead of its Probe or Store.
    void Prefetch(std::uint64_t key) const { __builtin_prefetch(&m_slots[Index(key)]); }
    void Store(std::uint64_t key, int score, int move, int depth, TableBound bound);
    // The bytes the table holds, or will hold once allocated.
    std::size_t Bytes() const { return m_count * sizeof(CSlot); }

  private:
    struct CSlot {
        std::uint64_t check;  // the key xor the data
        std::uint64_t data;   // score, move, depth, bound and age, 16 bits each at most
    };

    static CMasterEntry Read(const CSlot& slot) {
        const std::uint64_t data =
            std::atomic_ref(const_cast<std::uint64_t&>(slot.data)).load(std::memory_order_relaxed);
        const std::uint64_t check =
            std::atomic_ref(const_cast<std::uint64_t&>(slot.check)).load(std::memory_order_relaxed);
        return {check ^ data,
                static_cast<std::int16_t>(data),
                static_cast<std::int16_t>(data >> 16),
                static_cast<std::int8_t>(data >> 32),
                static_cast<std::uint8_t>(data >> 40),
                static_cast<std::uint8_t>(data >> 48)};
    }

    // Any number of entries: the key's high bits scaled to the count pick the slot.
    std::size_t Index(std::uint64_t key) const {
        return static_cast<std::size_t>((static_cast<unsigned __int128>(key) * m_count) >> 64);
    }

    struct CFree {
        void operator()(CSlot* table) const { std::free(table); }
    };

    std::unique_ptr<CSlot[], CFree> m_slots;
    std::size_t m_count = MinimumEntries;
    std::size_t m_allocatedCount = 0;
    std::uint8_t m_age = 0;
};
