// SPDX-License-Identifier: MIT
// CAnalysis: the master thinking without end on the position the game shows, on a thread of its
// own, its findings brought back through the event loop; it never plays.
#pragma once

#include <QObject>
#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

#include "core/position.h"
#include "core/types.h"

class CAnalysisEngine;
class CGame;

enum class EAnalysisProof : std::uint8_t {
    None,
    Fours,   // the winner wins by continuous fours
    Threes,  // by fours and open threes
    Search,  // the search saw every answer lose
    Over     // a five stands: the game is won
};

// What the analysis has found about the position shown so far.
struct CAnalysisReport {
    Colour toMove = Colour::Black;
    int score = 0;     // the master's, from the side to move's view
    int percent = 50;  // the side to move's chances: 0 to 100, the end once a win is sure
    int depth = 0;
    int selectiveDepth = 0;
    std::int64_t nodes = 0;
    // The best line, the side to move's move first; a win by fours played out to the five.
    std::vector<BoardPoint> line;
    EAnalysisProof proof = EAnalysisProof::None;
    Colour winner = Colour::Black;
    int proofMoves = 0;  // the winner's moves to the five, for a win by fours
};

class CAnalysis : public QObject {
    Q_OBJECT
  public:
    // The game and the engine are not owned and outlive the analysis.
    CAnalysis(CGame& game, CAnalysisEngine& engine, QObject* parent = nullptr);
    ~CAnalysis() override;

    // On: the position shown is analysed, and anew whenever it changes. Off: thinking stops at
    // once and the report is dropped.
    void SetActive(bool active);
    bool Active() const { return m_active; }
    // The engine is at work on the position shown.
    bool Thinking() const { return m_thread.joinable() && !m_ended; }
    // The latest findings on the position shown; none before the first.
    const std::optional<CAnalysisReport>& Report() const { return m_report; }

  signals:
    // A report came, the position changed, the thinking ended, or the mode went on or off.
    void Changed();

  private:
    void PositionShown();
    void Start();
    void StopThinking();
    void Deliver(std::uint64_t run, const CAnalysisReport& report);
    void Ended(std::uint64_t run);

    CGame& m_game;
    CAnalysisEngine& m_engine;
    bool m_active = false;
    std::thread m_thread;
    // Each run's number: what a stopped run still sends is dropped.
    std::uint64_t m_run = 0;
    bool m_ended = false;
    StoneGrid m_grid{};
    Colour m_toMove = Colour::Black;
    std::optional<CAnalysisReport> m_report;
};
