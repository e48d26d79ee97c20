// SPDX-License-Identifier: MIT
// The master's progress reports: the best line read from the table, and a win by threats
// played out, for a CMasterListener.
#pragma once

#include <cstdint>

#include "ai/master/master_board.h"
#include "ai/master/master_listener.h"
#include "ai/master/master_table.h"
#include "ai/master/master_threats.h"

struct CMasterReport;

// After an iteration: its figures and its best line, the root's best move and then what the
// table holds. The board is left as it was.
void ReportIteration(CMasterListener& listener, CMasterBoard& board, const CMasterTable& table,
                     int rootMove, const CMasterProgress& figures);
// At the end of a search that completed no iteration: its move and, for a win found by the
// threat searches, the line of fours played out (or that it wins by threes).
void ReportSearchEnd(CMasterListener& listener, CMasterBoard& board, CMasterThreats& threats,
                     const CMasterReport& report, std::int64_t nodes);
