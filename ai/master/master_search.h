// SPDX-License-Identifier: MIT
// CMasterSearch: principal variation search with iterative deepening over the master's board.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <span>

#include "ai/master/master_board.h"
#include "ai/master/master_clock.h"
#include "ai/master/master_listener.h"
#include "ai/master/master_table.h"
#include "ai/master/master_threats.h"

// What one search found and what it cost.
struct CMasterReport {
    int cell = -1;           // the chosen cell of the master's board, -1 when none is empty
    int score = 0;           // from the mover's side; beyond WinThreshold a proven result
    int depth = 0;           // the last iteration completed, or cut short by a better move
    int selectiveDepth = 0;  // the deepest ply the main search reached
    bool forcedWin = false;  // a win was proven
    bool forced = false;     // only one move made sense, so no search ran
};

class CMasterHelpers;

class CMasterSearch {
  public:
    static constexpr int WinScore = 30000;
    static constexpr int WinThreshold = WinScore - 1000;

    CMasterSearch(CMasterBoard& board, CMasterClock& clock, CMasterTable& table,
                  CMasterThreats& threats)
        : m_board(board), m_clock(clock), m_table(table), m_threats(threats) {}

    // Searches the board's position for its side to move. With `vary`, one of the moves rated
    // equal to the best is taken, picked by its seed.
    CMasterReport Run(std::uint64_t seed, bool vary);
    // Forgets the move-ordering statistics of earlier games.
    void Clear();
    // Told after every completed iteration; none by default.
    void SetListener(CMasterListener* listener) { m_listener = listener; }
    // The helpers started beside the main search once its root moves are known, and stopped as
    // it ends; none by default.
    void SetHelpers(CMasterHelpers* helpers) { m_helpers = helpers; }

    // A helper's search, on the board set up as the main search's: the root moves to search
    // first, then Help on the helper's thread, which deepens with its own skips of depth,
    // filling the shared table, until its clock stops it. `helper` counts from 0.
    void SetRoot(std::span<const std::int16_t> rootMoves);
    void Help(int helper);

  private:
    static constexpr int MaxPly = 64;
    static constexpr int MaxDepth = 40;
    // Root moves rated within this much of the best count as equal when variety is wanted:
    // the search's width cut breaks the board's symmetries by a few points (a dozen on the
    // scale of the tuned evaluation).
    static constexpr int VarietyMargin = 12;

    int Pvs(int depth, int alpha, int beta, int ply, bool pv);
    // The score where the depth runs out: a win by a quick chain of fours, or the evaluation,
    // which a caller that has it already hands in.
    static constexpr int NotEvaluated = INT_MIN;
    int Horizon(int ply, int evaluation = NotEvaluated);
    // Whether a node of `depth` is given up without its moves as hopeless, `score` its result.
    bool Razors(int depth, int alpha, int ply, int& score);
    // Fills the ply's move list with its best `cap` moves, best first, and returns how many.
    int Generate(int ply, int ttMove, int cap);
    // The root moves that keep out of a forced win the other side threatens (by fours, or by
    // fours and threes), or all of them when none does or none helps.
    int DefendAgainstThreats(int count, std::int64_t shareNodes, std::int64_t shareUs);
    int Evaluate() const;
    int OrderValue(int cell, Colour me) const;
    // One iteration over the root moves, best first after it; `overtaken` tells that the clock
    // cut it short after a move had beaten the best on the narrow window, its bound returned.
    int RootSearch(int depth, int count, bool vary, int& equalCount, bool& overtaken);
    bool MustDefendThree() const;

    CMasterBoard& m_board;
    CMasterClock& m_clock;
    CMasterTable& m_table;
    CMasterThreats& m_threats;
    CMasterListener* m_listener = nullptr;
    CMasterHelpers* m_helpers = nullptr;
    int m_rootCount = 0;
    bool m_aborted = false;
    int m_selectiveDepth = 0;
    std::array<std::array<std::int16_t, CMasterBoard::MaxPoints>, MaxPly> m_moves{};
    std::array<std::array<std::int32_t, CMasterBoard::MaxPoints>, MaxPly> m_order{};
    std::array<std::array<std::int16_t, 2>, MaxPly> m_killers{};
    // The nodes each root move took in the last iteration, in the order of the root's moves.
    std::array<std::int64_t, CMasterBoard::MaxPoints> m_rootNodes{};
    std::array<std::array<std::int32_t, CMasterBoard::CellCount>, 2> m_history{};
    // The root moves rated equal to the best, in the running and in the last whole iteration.
    std::array<std::int16_t, CMasterBoard::MaxPoints> m_equal{};
    std::array<std::int32_t, CMasterBoard::MaxPoints> m_equalScores{};
    std::array<std::int16_t, CMasterBoard::MaxPoints> m_equalDone{};
};
