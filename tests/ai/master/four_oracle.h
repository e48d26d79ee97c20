// SPDX-License-Identifier: MIT
// A plain reading of wins by fours on a bare grid, slow and independent of the master's tables.
#pragma once

#include <array>
#include <cstdint>

#include "core/types.h"

using OracleGrid = std::array<std::uint8_t, PointCount>;

// Whether a stone of the colour on the empty point (x, y) makes five or more in a row.
bool OracleFiveAt(const OracleGrid& grid, int x, int y, int colour);
// Whether the colour, to move, wins by fours alone within `depth` of its own moves.
bool OracleVcf(OracleGrid& grid, int colour, int depth);
// Whether playing (x, y) starts such a win: a five, or a four whose every answer still loses.
bool OracleVcfStartsAt(OracleGrid& grid, int colour, BoardPoint move, int depth);
