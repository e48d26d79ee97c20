// SPDX-License-Identifier: MIT
// CShapeKeys: the shape table turned into a lookup by packed window string, built at compile time.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "ai/shape_code.h"
#include "ai/shape_patterns.h"

// A window string of up to seven symbols is packed two bits a symbol ('0' 1, 'H' 2, 'B' 3), first
// symbol highest; no symbol packs to 0, so strings of different lengths never share a key.
class CShapeKeys {
  public:
    static constexpr int MaxLength = 7;
    static constexpr std::uint32_t KeyCount = 1u << (2 * MaxLength);
    static constexpr std::uint32_t SymbolEmpty = 1, SymbolOwn = 2, SymbolOther = 3;

    static constexpr std::uint32_t Pack(std::string_view text) {
        std::uint32_t key = 0;
        for (char c : text)
            key = key * 4 + (c == '0' ? SymbolEmpty : c == 'H' ? SymbolOwn : SymbolOther);
        return key;
    }

    constexpr CShapeKeys() {
        for (auto& entry : m_entries) entry = {NoShape, 0};
        for (std::size_t code = ShapePatterns.size(); code-- > 0;)
            m_entries[Pack(ShapePatterns[code])].code = static_cast<ShapeCode>(code);
        for (std::string_view reject : ShiftRejects) m_entries[Pack(reject)].reject = 1;
    }

    // The first code of the table equal to the packed string of the given length, or NoShape.
    constexpr ShapeCode Code(std::uint32_t key, int length) const {
        return length <= MaxLength ? m_entries[key].code : NoShape;
    }
    constexpr bool Rejected(std::uint32_t key, int length) const {
        return length <= MaxLength && m_entries[key].reject;
    }

  private:
    struct Entry {
        ShapeCode code;
        std::uint8_t reject;
    };
    std::array<Entry, KeyCount> m_entries{};
};

inline constexpr CShapeKeys ShapeKeys{};
