// SPDX-License-Identifier: MIT
// CMasterAnalysisEngine: the master thinking on one position for as long as it finds more, for
// the analysis.
#pragma once

#include <atomic>
#include <memory>

#include "ai/master/master_opponent.h"
#include "session/analysis_engine.h"

class CMasterAnalysisEngine : public CAnalysisEngine {
  public:
    void Prepare() override;
    // Searches of growing time, each taking up the last's table, until one ends well before its
    // time (the master found all it can) or a stop: with no limit at all its threat searches,
    // which take a share of the time, could keep it from ever completing an iteration. A forced
    // reply (a five to stop, the one defence) tells nothing of the position: the master thinks on
    // after it, and its reports lead with it.
    void Analyse(const StoneGrid& grid, Colour toMove, CMasterListener& listener) override;
    void Stop() override;

  private:
    // Made at the first analysis: its tables and search stacks cost a window that is never
    // analysed nothing, at start or after.
    std::unique_ptr<CMasterOpponent> m_master;
    std::atomic<bool> m_stopped{false};
};
