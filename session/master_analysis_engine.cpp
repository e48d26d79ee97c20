// SPDX-License-Identifier: MIT
#include "session/master_analysis_engine.h"

#include <algorithm>

namespace {

// The first search's time, how much longer each next one gets, and the longest.
constexpr std::int64_t FirstTimeMs = 500;
constexpr std::int64_t TimeGrowth = 4;
constexpr std::int64_t LongestTimeMs = std::int64_t{1} << 30;

// Hands the master's reports on as seen from the position before the forced moves played.
class CAfterForcedMoves : public CMasterListener {
  public:
    explicit CAfterForcedMoves(CMasterListener& inner) : m_inner(inner) {}

    bool Full() const { return m_count == CMasterProgress::MaxLine - 1; }
    void Push(BoardPoint move) {
        m_moves[m_count++] = move;
        m_deepest = 0;
    }

    // A longer search of the same position goes through the shallow iterations again: only
    // what goes deeper than what was told, or proves a win, is told.
    void Progressed(const CMasterProgress& progress) override {
        if (progress.depth < m_deepest && progress.proof == EMasterProof::None) return;
        m_deepest = progress.depth;
        CMasterProgress out = progress;
        if (m_count % 2 == 1) {
            out.score = -progress.score;
            out.winnerToMove = !progress.winnerToMove;
        }
        std::copy_n(m_moves.begin(), m_count, out.line.begin());
        const int kept = std::min(progress.lineLength, CMasterProgress::MaxLine - m_count);
        std::copy_n(progress.line.begin(), kept, out.line.begin() + m_count);
        out.lineLength = m_count + kept;
        m_inner.Progressed(out);
    }

  private:
    CMasterListener& m_inner;
    std::array<BoardPoint, CMasterProgress::MaxLine> m_moves{};
    int m_count = 0;
    int m_deepest = 0;
};

}  // namespace

void CMasterAnalysisEngine::Prepare() {
    if (!m_master) m_master = std::make_unique<CMasterOpponent>();
    m_master->NewGame();
    m_stopped.store(false);
}

void CMasterAnalysisEngine::Analyse(const StoneGrid& grid, Colour toMove,
                                    CMasterListener& listener) {
    StoneGrid position = grid;
    Colour mover = toMove;
    CAfterForcedMoves relay(listener);
    m_master->SetListener(&relay);
    std::int64_t timeMs = FirstTimeMs;
    while (!m_stopped.load()) {
        m_master->SetLimits({timeMs, 0, 0});
        const BoardPoint move = m_master->ChooseMove(position, mover);
        const CMasterStats& search = m_master->LastSearch();
        if (search.forced && !search.forcedWin && move.x >= 0 && !relay.Full()) {
            position[CellIndex(move.x, move.y)] = StoneOf(mover);
            mover = Other(mover);
            relay.Push(move);
            timeMs = FirstTimeMs;
            continue;
        }
        // Ended well within its time (a search that holds its best move stops past 45% of
        // it): there is no more to find.
        if (search.forced || search.timeMs * 5 < timeMs * 2) break;
        timeMs = std::min(timeMs * TimeGrowth, LongestTimeMs);
    }
    m_master->SetListener(nullptr);
}

void CMasterAnalysisEngine::Stop() {
    m_stopped.store(true);
    // Before the first Prepare nothing runs that could be stopped.
    if (m_master) m_master->RequestStop();
}
