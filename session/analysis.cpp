// SPDX-License-Identifier: MIT
#include "session/analysis.h"

#include <QMetaObject>
#include <cmath>
#include <functional>
#include <utility>

#include "session/analysis_engine.h"
#include "session/game.h"
#include "session/position_setup.h"

namespace {

// The score at which the side to move's chances read about 73%: a strong threat of its own.
constexpr double PercentScale = 600.0;

// A logistic curve, symmetric about an even game: score 0 gives 50, 300 gives 62 and -600 gives
// 27.
int Percent(int score) {
    return static_cast<int>(std::lround(100.0 / (1.0 + std::exp(-score / PercentScale))));
}

// EAnalysisProof::Over has no counterpart here: Start sets it itself when a five already stands.
EAnalysisProof ProofOf(EMasterProof proof) {
    switch (proof) {
        case EMasterProof::Fours:
            return EAnalysisProof::Fours;
        case EMasterProof::Threes:
            return EAnalysisProof::Threes;
        case EMasterProof::Search:
            return EAnalysisProof::Search;
        case EMasterProof::None:
            break;
    }
    return EAnalysisProof::None;
}

// Hears the engine on the analysis's thread and hands each report to the owner's.
class CRelay : public CMasterListener {
  public:
    CRelay(QObject& owner, std::uint64_t run, Colour toMove,
           std::function<void(std::uint64_t, const CAnalysisReport&)> deliver)
        : m_owner(owner), m_run(run), m_toMove(toMove), m_deliver(std::move(deliver)) {}

    void Progressed(const CMasterProgress& progress) override {
        CAnalysisReport report;
        report.toMove = m_toMove;
        report.score = progress.score;
        report.depth = progress.depth;
        report.selectiveDepth = progress.selectiveDepth;
        report.nodes = progress.nodes;
        // Only the first lineLength entries belong to the line, so the rest of the engine's array
        // is left out.
        report.line.assign(progress.line.begin(), progress.line.begin() + progress.lineLength);
        report.proof = ProofOf(progress.proof);
        report.winner = progress.winnerToMove ? m_toMove : Other(m_toMove);
        report.proofMoves = progress.proofMoves;
        const bool sure = report.proof != EAnalysisProof::None;
        // A proof overrides the score, giving exactly 100 or 0; the winner counts only when there
        // is a proof.
        report.percent = !sure ? Percent(report.score) : report.winner == m_toMove ? 100 : 0;
        // The call runs later on the owner's thread, when this relay may be gone from its thread's
        // stack, so the callback, run number and report are captured by value.
        QMetaObject::invokeMethod(
            &m_owner, [deliver = m_deliver, run = m_run, report] { deliver(run, report); },
            Qt::QueuedConnection);
    }

  private:
    QObject& m_owner;
    std::uint64_t m_run;
    Colour m_toMove;
    std::function<void(std::uint64_t, const CAnalysisReport&)> m_deliver;
};

}  // namespace

CAnalysis::CAnalysis(CGame& game, CAnalysisEngine& engine, QObject* parent)
    : QObject(parent), m_game(game), m_engine(engine) {
    // One change on the board may raise both signals; PositionShown compares the grid and the side
    // to move, so the second does not restart the engine.
    connect(&m_game, &CGame::PositionChanged, this, &CAnalysis::PositionShown);
    connect(&m_game, &CGame::TurnChanged, this, &CAnalysis::PositionShown);
}

CAnalysis::~CAnalysis() {
    StopThinking();
}

void CAnalysis::SetActive(bool active) {
    if (active == m_active) return;
    m_active = active;
    // The old run must be over before the report is cleared and Start assigns a new thread:
    // assigning to a std::thread that is still joinable ends the program.
    StopThinking();
    m_report.reset();
    if (m_active) Start();
    emit Changed();
}

// The marks and the options come through here too: only another position starts anew.
void CAnalysis::PositionShown() {
    if (!m_active) return;
    if (m_game.Board().Grid() == m_grid && m_game.ShownSideToMove() == m_toMove) return;
    StopThinking();
    m_report.reset();
    Start();
    emit Changed();
}

void CAnalysis::Start() {
    m_grid = m_game.Board().Grid();
    m_toMove = m_game.ShownSideToMove();
    // A five stands, in a game won or on a position set up: nothing is left to think about.
    if (const std::optional<Colour> winner = FiveOnGrid(m_grid)) {
        CAnalysisReport report;
        report.toMove = m_toMove;
        report.proof = EAnalysisProof::Over;
        report.winner = *winner;
        report.percent = report.winner == m_toMove ? 100 : 0;
        // No thread is started, so Thinking() stays false while the finished report is shown.
        m_report = report;
        return;
    }
    // Must come before the thread exists: a Prepare on the new thread could lift a Stop meant for
    // this very run.
    m_engine.Prepare();
    m_ended = false;
    const std::uint64_t run = ++m_run;
    // The grid and the side are copied into the thread, so it never reads members that the owner's
    // thread may change.
    m_thread = std::thread([this, run, grid = m_grid, toMove = m_toMove] {
        CRelay relay(*this, run, toMove,
                     [this](std::uint64_t from, const CAnalysisReport& r) { Deliver(from, r); });
        m_engine.Analyse(grid, toMove, relay);
        // The object outlives this thread: its destructor joins it first.
        QMetaObject::invokeMethod(
            this, [this, run] { Ended(run); }, Qt::QueuedConnection);
    });
}

void CAnalysis::StopThinking() {
    // A thread whose Analyse has returned stays joinable until Ended joins it, so that case is
    // stopped and joined here as well.
    if (!m_thread.joinable()) return;
    // Stop has to precede the join, which would otherwise wait for an analysis that may have no
    // end of its own.
    m_engine.Stop();
    m_thread.join();
    // Calls queued before the join still carry the old number. Raising it makes Deliver drop late
    // reports and keeps Ended from joining a thread that is already joined.
    ++m_run;
    m_ended = true;
}

void CAnalysis::Deliver(std::uint64_t run, const CAnalysisReport& report) {
    if (run != m_run) return;
    m_report = report;
    emit Changed();
}

void CAnalysis::Ended(std::uint64_t run) {
    if (run != m_run) return;
    // Posting this call was the thread's last act, so the join is brief; it also makes the next
    // StopThinking a no-op.
    m_thread.join();
    m_ended = true;
    emit Changed();
}
