// SPDX-License-Identifier: MIT
#include "ai/master/master_search.h"

#include <algorithm>
#include <climits>

#include "ai/master/master_evaluation.h"
#include "ai/master/master_helpers.h"
#include "ai/master/master_progress.h"

namespace {

// Chains of fours tried at the horizon, before the first iteration, and inside threat search.
constexpr int LeafFourDepth = 8;
constexpr int RootFourDepth = 40;
constexpr int ThreatFourDepth = 12;
// Attacking moves (threes and fours) of the threat search before the first iteration.
constexpr int RootThreatDepth = 8;
constexpr int DefenceThreatDepth = 6;
// The shares of the threat searches' budget that checking the root moves against a threat found
// may spend: the searches that find a threat or a win get a sixteenth of the budget each, since
// most of what they find shows early, and the check, whose safe moves cost a whole search each,
// a quarter.
constexpr int DefenceShares = 4;
// Moves searched at an inner node that is not answering an open three, best first.
constexpr int Width = 10;
// On the principal variation, where a missed move costs the most and nodes are few, more of them.
constexpr int PvWidth = 15;
// Root moves searched, best first by their order after the defence check.
constexpr int RootWidth = 20;
constexpr int TableMoveOrder = INT_MAX;
constexpr int KillerBonus = 40 * 1024;
// A node this near the horizon whose score lies so far below alpha gives up its moves.
constexpr int RazorDepth = 2;
constexpr std::array<int, RazorDepth> RazorMargin{150, 300};
// A principal variation node this deep without a table move searches shallower first.
constexpr int IidDepth = 4;
// The iterations each helper leaves out, by its number: depth d is skipped where
// (d + phase) / size is odd, so that the helpers spread over the depths around the main thread's.
constexpr int SkipKinds = 20;
constexpr std::array<int, SkipKinds> SkipSize{1, 1, 2, 2, 2, 2, 3, 3, 3, 3,
                                              3, 3, 4, 4, 4, 4, 4, 4, 4, 4};
constexpr std::array<int, SkipKinds> SkipPhase{0, 1, 0, 1, 2, 3, 0, 1, 2, 3,
                                               4, 5, 0, 1, 2, 3, 4, 5, 6, 7};

int ToTable(int score, int ply) {
    if (score > CMasterSearch::WinThreshold) return score + ply;
    if (score < -CMasterSearch::WinThreshold) return score - ply;
    return score;
}

int FromTable(int score, int ply) {
    if (score > CMasterSearch::WinThreshold) return score - ply;
    if (score < -CMasterSearch::WinThreshold) return score + ply;
    return score;
}

}  // namespace

void CMasterSearch::Clear() {
    m_history = {};
    m_killers = {};
}

int CMasterSearch::Evaluate() const {
    return CMasterEvaluation::Score(m_board, WinThreshold / 2);
}

int CMasterSearch::OrderValue(int cell, Colour me) const {
    const int attack = m_board.Value(me, cell);
    const int defence = m_board.Value(Other(me), cell);
    return (attack * 4 + defence * 3) * 1024 + std::min(m_history[SideIndex(me)][cell], 1023);
}

bool CMasterSearch::MustDefendThree() const {
    return m_board.CanMake(Other(m_board.SideToMove()), ThreatFlexFour);
}

int CMasterSearch::Generate(int ply, int ttMove, int cap) {
    const CMasterBoard& b = m_board;
    const Colour me = b.SideToMove();
    const Colour you = Other(me);
    auto& moves = m_moves[ply];
    auto& order = m_order[ply];
    int n = 0;
    // Against an open three only the points where either side makes a four; otherwise those
    // near the stones. Both sets are kept by the board and walked in the order of the points.
    const CMasterBoard::CellMask& near = b.Candidates();
    const CMasterBoard::CellMask& mine = b.FourPoints(me);
    const CMasterBoard::CellMask& theirs = b.FourPoints(you);
    const bool defend = MustDefendThree();
    for (int word = 0; word < CMasterBoard::MaskWords; ++word) {
        for (std::uint64_t bits = defend ? mine[word] | theirs[word] : near[word]; bits;
             bits &= bits - 1) {
            const int cell = CMasterBoard::MaskCell(word, bits);
            if (b.IsForbidden(me, cell)) continue;
            int value = OrderValue(cell, me);
            if (cell == ttMove) {
                value = TableMoveOrder;
            } else if (cell == m_killers[ply][0] || cell == m_killers[ply][1]) {
                value += KillerBonus;
            }
            // Insertion keeps the list sorted, best first; a full list drops its last.
            if (n == cap) {
                if (order[n - 1] >= value) continue;
                --n;
            }
            int i = n++;
            while (i > 0 && order[i - 1] < value) {
                moves[i] = moves[i - 1];
                order[i] = order[i - 1];
                --i;
            }
            moves[i] = static_cast<std::int16_t>(cell);
            order[i] = value;
        }
    }
    if (n == 0 && b.StoneCount() == 0) {
        moves[0] = static_cast<std::int16_t>(b.Cell(b.Size() / 2, b.Size() / 2));
        n = 1;
    }
    return n;
}

int CMasterSearch::Pvs(int depth, int alpha, int beta, int ply, bool pv) {
    CMasterBoard& b = m_board;
    const Colour me = b.SideToMove();
    const Colour you = Other(me);
    if (b.ThreatCount(me, ThreatFive)) return WinScore - ply - 1;
    m_selectiveDepth = std::max(m_selectiveDepth, ply);
    const int theirFives = b.ThreatCount(you, ThreatFive);
    if (theirFives > 1) return -(WinScore - ply - 2);
    if (!theirFives && b.CanMake(me, ThreatFlexFour)) return WinScore - ply - 3;
    if (b.StoneCount() >= b.PointCount() - 1) return 0;
    if (ply >= MaxPly - 1) return Evaluate();
    if (m_clock.Tick()) {
        m_aborted = true;
        return 0;
    }
    alpha = std::max(alpha, -WinScore + ply);
    beta = std::min(beta, WinScore - ply - 1);
    if (alpha >= beta) return alpha;

    // A four of the other side leaves one move, which costs no depth.
    if (theirFives) {
        const int block = b.FindFive(you);
        if (b.IsForbidden(me, block)) return -(WinScore - ply - 2);
        b.Play(block);
        const int score = -Pvs(depth, -beta, -alpha, ply + 1, pv);
        b.Undo();
        return score;
    }
    if (depth <= 0) return Horizon(ply);

    const std::uint64_t key = b.Hash();
    int ttMove = -1;
    if (const auto e = m_table.Probe(key)) {
        ttMove = e->move;
        const int score = FromTable(e->score, ply);
        if (!pv && e->depth >= depth &&
            (e->bound == BoundExact || (e->bound == BoundLower && score >= beta) ||
             (e->bound == BoundUpper && score <= alpha)))
            return score;
    }

    if (int score = 0; !pv && Razors(depth, alpha, ply, score)) return score;
    // A principal variation node the table knows no move for finds one by a shallower search.
    if (pv && ttMove < 0 && depth >= IidDepth) {
        Pvs(depth - 2, alpha, beta, ply, true);
        if (m_aborted) return 0;
        if (const auto e = m_table.Probe(key)) ttMove = e->move;
    }

    const bool defending = MustDefendThree();
    const int width = defending ? CMasterBoard::MaxPoints : pv ? PvWidth : Width;
    const int count = Generate(ply, ttMove, width);
    if (count == 0) return Evaluate();

    const int startAlpha = alpha;
    int best = -WinScore;
    int bestMove = -1;
    for (int i = 0; i < count; ++i) {
        const int cell = m_moves[ply][i];
        const bool quiet = b.Threat(me, cell) < ThreatThree && !IsFour(b.Threat(you, cell));
        // What the move's node will read is fetched from memory while its stone is played: the
        // table entry where the node searches moves, the quick search's where it may razor or
        // meet the horizon.
        const std::uint64_t childKey = b.HashAfter(cell);
        if (depth > 1) m_table.Prefetch(childKey);
        if (depth <= RazorDepth + 1) m_threats.Prefetch(childKey);
        b.Play(cell);
        int score;
        if (i == 0) {
            score = -Pvs(depth - 1, -beta, -alpha, ply + 1, pv);
        } else {
            // Late quiet moves get a shallower look first, two plies less deep in big trees.
            const int reduction =
                depth >= 3 && i >= 4 && quiet && !defending ? (depth >= 5 && i >= 8 ? 2 : 1) : 0;
            score = -Pvs(depth - 1 - reduction, -alpha - 1, -alpha, ply + 1, false);
            if (score > alpha && reduction)
                score = -Pvs(depth - 1, -alpha - 1, -alpha, ply + 1, false);
            if (score > alpha && score < beta)
                score = -Pvs(depth - 1, -beta, -alpha, ply + 1, true);
        }
        b.Undo();
        if (m_aborted) return 0;
        if (score > best) {
            best = score;
            bestMove = cell;
            if (score > alpha) alpha = score;
            if (alpha >= beta) {
                if (quiet && m_killers[ply][0] != cell) {
                    m_killers[ply][1] = m_killers[ply][0];
                    m_killers[ply][0] = static_cast<std::int16_t>(cell);
                }
                m_history[SideIndex(me)][cell] += depth * depth;
                break;
            }
        }
    }
    const TableBound bound = best >= beta        ? BoundLower
                             : best > startAlpha ? BoundExact
                                                 : BoundUpper;
    m_table.Store(key, ToTable(best, ply), bestMove, depth, bound);
    return best;
}

int CMasterSearch::Horizon(int ply, int evaluation) {
    int move = -1;
    if (m_board.FourCount(m_board.SideToMove()) && m_threats.QuickVcf(LeafFourDepth, move))
        return WinScore - ply - 2 * LeafFourDepth;
    if (m_clock.Stopped()) m_aborted = true;
    return evaluation == NotEvaluated ? Evaluate() : evaluation;
}

bool CMasterSearch::Razors(int depth, int alpha, int ply, int& score) {
    if (depth > RazorDepth) return false;
    const int margin = RazorMargin[depth - 1];
    if (alpha > WinThreshold) return false;
    const int evaluation = Evaluate();
    if (evaluation + margin > alpha) return false;
    // The horizon's look, a chain of fours included: a side that far behind seldom finds more
    // in the moves of a ply or two.
    score = Horizon(ply, evaluation);
    return score <= alpha;
}

int CMasterSearch::DefendAgainstThreats(int count, std::int64_t shareNodes, std::int64_t shareUs) {
    CMasterBoard& b = m_board;
    const Colour me = b.SideToMove();
    int threat = -1;
    m_clock.SetCap(shareNodes, shareUs);
    b.PassTurn();
    const bool byFours = m_threats.Vcf(RootFourDepth, threat);
    const bool byThrees = !byFours && m_threats.Vct(DefenceThreatDepth, ThreatFourDepth, threat);
    b.PassTurn();
    if (!byFours && !byThrees) {
        m_clock.ClearCap();
        return count;
    }
    // Finding the threat must not leave its refutation unchecked: the moves that lose to it show
    // quickly, those that hold cost a whole search each, so the check gets a share of its own.
    m_clock.SetCap(shareNodes * DefenceShares, shareUs * DefenceShares);
    auto& moves = m_moves[0];
    auto& order = m_order[0];
    // Moves whose check ran out of time are neither safe nor lost: they follow the safe ones.
    std::array<std::int16_t, CMasterBoard::MaxPoints> unknown{};
    int unknownCount = 0;
    int kept = 0;
    // The root searches no more than its width of moves, so once that many are shown safe the
    // moves after them, each a whole search if it holds, need no check.
    for (int i = 0; i < count && kept < RootWidth; ++i) {
        const int cell = moves[i];
        // A four of our own must be answered first; the main search judges what follows.
        bool keep = IsFour(b.Threat(me, cell));
        bool checked = true;
        if (!keep) {
            b.Play(cell);
            int move = -1;
            keep = byFours ? !m_threats.Vcf(RootFourDepth, move)
                           : !m_threats.Vct(DefenceThreatDepth, ThreatFourDepth, move, threat);
            checked = !m_clock.CapHit() && !m_clock.Stopped();
            b.Undo();
        }
        if (keep && !checked) {
            unknown[unknownCount++] = moves[i];
        } else if (keep) {
            moves[kept] = moves[i];
            order[kept] = order[i];
            ++kept;
        }
    }
    m_clock.ClearCap();
    for (int i = 0; i < unknownCount; ++i) moves[kept++] = unknown[i];
    return kept ? kept : count;
}

int CMasterSearch::RootSearch(int depth, int count, bool vary, int& equalCount, bool& overtaken) {
    CMasterBoard& b = m_board;
    auto& moves = m_moves[0];
    int alpha = -WinScore;
    const int beta = WinScore;
    int best = -WinScore;
    equalCount = 0;
    overtaken = false;
    auto& effort = m_rootNodes;
    for (int i = 0; i < count; ++i) {
        const int cell = moves[i];
        const std::int64_t nodesBefore = m_clock.Nodes();
        b.Play(cell);
        int score;
        if (i == 0) {
            score = -Pvs(depth - 1, -beta, -alpha, 1, true);
        } else {
            // With variety wanted, a move within the margin of the best shows as a fail-high
            // of a window that much below it.
            const int floor = vary ? alpha - VarietyMargin - 1 : alpha;
            score = -Pvs(depth - 1, -floor - 1, -floor, 1, false);
            if (score > alpha && !m_aborted) {
                const int bound = score;
                score = -Pvs(depth - 1, -beta, -alpha, 1, true);
                // Beating the best on the narrow window has shown it better, so it leads even
                // when the clock cuts its full search short, with that window's bound.
                if (m_aborted) {
                    b.Undo();
                    std::rotate(moves.begin(), moves.begin() + i, moves.begin() + i + 1);
                    overtaken = true;
                    return bound;
                }
            }
        }
        b.Undo();
        if (m_aborted) break;
        effort[i] = m_clock.Nodes() - nodesBefore;
        if (score > best) {
            best = score;
            alpha = std::max(alpha, score);
            // The best so far leads: an unfinished iteration still leaves it in front.
            std::rotate(moves.begin(), moves.begin() + i, moves.begin() + i + 1);
            std::rotate(effort.begin(), effort.begin() + i, effort.begin() + i + 1);
        }
        if (vary && score >= best - VarietyMargin) {
            m_equal[equalCount] = static_cast<std::int16_t>(cell);
            m_equalScores[equalCount++] = score;
        }
    }
    // Behind the best, the moves that took the most nodes to refute come first: they are the
    // likeliest to overtake it, the more so in an iteration the clock cuts short.
    if (!m_aborted) {
        for (int i = 2; i < count; ++i) {
            const std::int16_t cell = moves[i];
            const std::int64_t nodes = effort[i];
            int j = i;
            for (; j > 1 && effort[j - 1] < nodes; --j) {
                moves[j] = moves[j - 1];
                effort[j] = effort[j - 1];
            }
            moves[j] = cell;
            effort[j] = nodes;
        }
    }
    // Keep the moves that are still within the margin of the final best.
    int kept = 0;
    for (int i = 0; i < equalCount; ++i) {
        if (m_equalScores[i] < best - VarietyMargin) continue;
        m_equal[kept] = m_equal[i];
        m_equalScores[kept++] = m_equalScores[i];
    }
    equalCount = kept;
    return best;
}

CMasterReport CMasterSearch::Run(std::uint64_t seed, bool vary) {
    CMasterBoard& b = m_board;
    CMasterReport report;
    const Colour me = b.SideToMove();
    const Colour you = Other(me);
    m_aborted = false;
    m_selectiveDepth = 0;
    m_table.NextAge();
    // A search stopped before it starts forgets nothing, so that every such search of a position
    // orders its moves alike and returns the same one.
    if (!m_clock.Stopped())
        for (auto& side : m_history)
            for (auto& h : side) h /= 4;
    m_killers = {};

    if (b.StoneCount() >= b.PointCount()) return report;
    report.forced = true;
    if (b.ThreatCount(me, ThreatFive)) {
        report.cell = b.FindFive(me);
        report.score = WinScore - 1;
        report.forcedWin = true;
        return report;
    }
    if (b.ThreatCount(you, ThreatFive)) {
        report.cell = b.FindFive(you);
        return report;
    }
    if (const int flexFour = b.FindPlayable(me, ThreatFlexFour); flexFour >= 0) {
        report.cell = flexFour;
        report.score = WinScore - 3;
        report.forcedWin = true;
        return report;
    }

    // The threat searches get a share of the budget; the main search has the rest.
    const std::int64_t shareNodes = m_clock.NodeLimit() ? m_clock.NodeLimit() / 16 : INT64_MAX / 4;
    const std::int64_t shareUs = m_clock.TimeLimitUs() / 16;
    int move = -1;
    m_clock.SetCap(shareNodes, shareUs);
    const bool fourWin = b.FourCount(me) && m_threats.Vcf(RootFourDepth, move);
    m_clock.ClearCap();
    if (fourWin) {
        report.cell = move;
        report.score = WinScore - 2;
        report.forcedWin = true;
        return report;
    }

    int count = Generate(0, -1, CMasterBoard::MaxPoints);
    count = DefendAgainstThreats(count, shareNodes, shareUs);
    report.cell = m_moves[0][0];
    if (count == 1) return report;
    report.forced = false;
    count = std::min(count, RootWidth);

    m_clock.SetCap(shareNodes, shareUs);
    const bool threatWin = m_threats.Vct(RootThreatDepth, ThreatFourDepth, move);
    m_clock.ClearCap();
    if (threatWin) {
        report.cell = move;
        report.score = WinScore - 4;
        report.forcedWin = true;
        return report;
    }
    if (m_clock.Stopped()) return report;

    if (m_helpers) {
        const std::int64_t limit = m_clock.TimeLimitUs();
        m_helpers->Start(b, {m_moves[0].data(), static_cast<std::size_t>(count)},
                         limit > 0 ? std::max<std::int64_t>(limit - m_clock.ElapsedUs(), 1) : 0);
    }
    int bestScore = 0;
    int equalCount = 0;
    // Every iteration starts while time is left; only the clock, a forced move, a win or a loss
    // ends the search. At a fixed time a move, the time a steady best move would leave unspent
    // is worth more searched, even where the iteration it starts is cut short.
    for (int depth = 1; depth <= MaxDepth; ++depth) {
        int equal = 0;
        bool overtaken = false;
        const int score = RootSearch(depth, count, vary, equal, overtaken);
        // A partly searched iteration has still moved any better move to the front; one shown
        // better than the last iteration's best is played, told as the iteration's result.
        if (m_aborted) {
            if (overtaken) {
                bestScore = score;
                equalCount = 0;
                report.depth = depth;
                if (m_listener)
                    ReportIteration(*m_listener, m_board, m_table, m_moves[0][0],
                                    {score, depth, m_selectiveDepth, m_clock.Nodes()});
            }
            break;
        }
        bestScore = score;
        equalCount = equal;
        std::copy_n(m_equal.begin(), equal, m_equalDone.begin());
        report.depth = depth;
        if (m_listener)
            ReportIteration(*m_listener, m_board, m_table, m_moves[0][0],
                            {score, depth, m_selectiveDepth, m_clock.Nodes()});
        if (score > WinThreshold || score < -WinThreshold) break;
    }
    if (m_helpers) m_helpers->Stop();
    report.cell = m_moves[0][0];
    report.score = bestScore;
    report.selectiveDepth = m_selectiveDepth;
    report.forcedWin = bestScore > WinThreshold;
    if (vary && equalCount > 1)
        report.cell =
            m_equalDone[MixBits(seed ^ b.Hash()) % static_cast<std::uint64_t>(equalCount)];
    return report;
}

void CMasterSearch::SetRoot(std::span<const std::int16_t> rootMoves) {
    std::copy(rootMoves.begin(), rootMoves.end(), m_moves[0].begin());
    m_rootCount = static_cast<int>(rootMoves.size());
}

void CMasterSearch::Help(int helper) {
    m_aborted = false;
    m_selectiveDepth = 0;
    for (auto& side : m_history)
        for (auto& h : side) h /= 4;
    m_killers = {};
    const int size = SkipSize[helper % SkipKinds];
    const int phase = SkipPhase[helper % SkipKinds];
    for (int depth = 1; depth <= MaxDepth; ++depth) {
        if ((depth + phase) / size % 2 != 0) continue;
        int equal = 0;
        bool overtaken = false;
        const int score = RootSearch(depth, m_rootCount, false, equal, overtaken);
        if (m_aborted || score > WinThreshold || score < -WinThreshold) break;
    }
}
