// SPDX-License-Identifier: MIT
// A plain reading of wins by fours on a bare grid, slow and independent of the master's tables.
#pragma once

#include "core/position.h"
#include "core/types.h"

using OracleGrid = StoneGrid;

// Whether a stone of the colour on the empty point (x, y) makes five or more in a row.
bool OracleFiveAt(const OracleGrid& grid, int x, int y, Colour colour);
// Whether the colour, to move, wins by fours alone within `depth` of its own moves.
bool OracleVcf(OracleGrid& grid, Colour colour, int depth);
// Whether playing (x, y) starts such a win: a five, or a four whose every answer still loses.
bool OracleVcfStartsAt(OracleGrid& grid, Colour colour, BoardPoint move, int depth);
