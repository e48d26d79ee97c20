// SPDX-License-Identifier: MIT
// The shape codes the opponent rates points with, their tables, and the outcomes of its probes.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "core/types.h"

// Position of a shape in the opponent's ordered table; lower is more urgent.
using ShapeCode = std::uint8_t;
constexpr ShapeCode NoShape = 255;

// One ShapeCode per point and direction, the entry of point p and direction d at p * 4 + d.
using ShapeTable = std::array<ShapeCode, PointCount * DirectionCount>;

// Outcome of one probe of the forcing search, per point.
enum ProbeResult : std::uint8_t {
    ProbeNotRun = 0,
    ProbeReject = 1,
    ProbeAccept = 2,
    ProbeUndecided = 3
};

// A point's four codes sorted ascending, packed lowest first, so that a smaller key is a better
// point; an occupied point or one without codes packs to the largest key, NoCodes.
inline std::uint32_t SortedKey(const ShapeTable& table, int index) {
    const ShapeCode* c = &table[index * DirectionCount];
    ShapeCode a = c[0], b = c[1], d = c[2], e = c[3];
    if (a > b) std::swap(a, b);
    if (d > e) std::swap(d, e);
    if (a > d) std::swap(a, d);
    if (b > e) std::swap(b, e);
    if (b > d) std::swap(b, d);
    return std::uint32_t{a} << 24 | std::uint32_t{b} << 16 | std::uint32_t{d} << 8 | e;
}
constexpr std::uint32_t NoCodes = 0xFFFFFFFFu;
