// SPDX-License-Identifier: MIT
// The shape codes the opponent rates points with, their tables, and the outcomes of its probes.
#pragma once

#include <array>
#include <cstdint>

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
