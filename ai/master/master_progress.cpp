// SPDX-License-Identifier: MIT
#include "ai/master/master_progress.h"

#include "ai/master/master_search.h"

namespace {

// As deep as the search's own chains of fours at the root.
constexpr int MostFours = 40;

void Append(CMasterProgress& progress, const CMasterBoard& board, int cell) {
    if (progress.lineLength == CMasterProgress::MaxLine) return;
    progress.line[progress.lineLength++] = {board.CellX(cell), board.CellY(cell)};
}

// The shortest chain of fours at each step, with the defender's forced blocks between; false
// (and the line cut back) when the side to move has none. The board is left as it was.
bool PlayOutFours(CMasterBoard& board, CMasterThreats& threats, CMasterProgress& progress) {
    const Colour attacker = board.SideToMove();
    const int start = progress.lineLength;
    int played = 0;
    int moves = 0;
    bool won = false;
    while (progress.lineLength < CMasterProgress::MaxLine) {
        if (board.ThreatCount(attacker, ThreatFive)) {
            Append(progress, board, board.FindFive(attacker));
            ++moves;
            won = true;
            break;
        }
        int move = -1;
        int fours = 0;
        while (fours <= MostFours && !threats.Vcf(fours, move)) ++fours;
        if (fours > MostFours || move < 0 || !board.IsEmpty(move)) break;
        Append(progress, board, move);
        board.Play(move);
        ++played;
        ++moves;
        const int block = board.FindFive(attacker);
        if (block < 0) break;
        Append(progress, board, block);
        board.Play(block);
        ++played;
    }
    for (; played > 0; --played) board.Undo();
    if (!won) {
        progress.lineLength = start;
        return false;
    }
    progress.proof = EMasterProof::Fours;
    progress.winnerToMove = true;
    progress.proofMoves = moves;
    return true;
}

}  // namespace

void ReportIteration(CMasterListener& listener, CMasterBoard& board, const CMasterTable& table,
                     int rootMove, const CMasterProgress& figures) {
    CMasterProgress progress = figures;
    progress.lineLength = 0;
    if (progress.score > CMasterSearch::WinThreshold ||
        progress.score < -CMasterSearch::WinThreshold) {
        progress.proof = EMasterProof::Search;
        progress.winnerToMove = progress.score > 0;
    }
    // The root's move, then the table's; a five to make or to stop is the move even where the
    // search stored none.
    int played = 0;
    while (progress.lineLength < CMasterProgress::MaxLine) {
        const Colour me = board.SideToMove();
        int move = -1;
        if (played == 0) {
            move = rootMove;
        } else if (board.ThreatCount(me, ThreatFive)) {
            Append(progress, board, board.FindFive(me));
            break;
        } else if (board.ThreatCount(Other(me), ThreatFive)) {
            move = board.FindFive(Other(me));
        } else if (const auto e = table.Probe(board.Hash())) {
            move = e->move;
        }
        if (move < 0 || !OnBoard(board.CellX(move), board.CellY(move), board.Size()) ||
            !board.IsEmpty(move))
            break;
        Append(progress, board, move);
        board.Play(move);
        ++played;
    }
    for (; played > 0; --played) board.Undo();
    listener.Progressed(progress);
}

void ReportSearchEnd(CMasterListener& listener, CMasterBoard& board, CMasterThreats& threats,
                     const CMasterReport& report, std::int64_t nodes) {
    CMasterProgress progress;
    progress.score = report.score;
    progress.nodes = nodes;
    if (!report.forcedWin || !PlayOutFours(board, threats, progress)) {
        if (report.cell >= 0) Append(progress, board, report.cell);
        if (report.forcedWin) progress.proof = EMasterProof::Threes;
    }
    listener.Progressed(progress);
}
