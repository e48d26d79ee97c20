// SPDX-License-Identifier: MIT
// CMasterAnalysisEngine: the master thinking with no limit of time or nodes, for the analysis.
#pragma once

#include "ai/master/master_opponent.h"
#include "session/analysis_engine.h"

class CMasterAnalysisEngine : public CAnalysisEngine {
  public:
    CMasterAnalysisEngine() { m_master.SetLimits({0, 0, 0}); }

    void Prepare() override { m_master.NewGame(); }
    void Analyse(const StoneGrid& grid, Colour toMove, CMasterListener& listener) override {
        m_master.SetListener(&listener);
        m_master.ChooseMove(grid, toMove);
        m_master.SetListener(nullptr);
    }
    void Stop() override { m_master.RequestStop(); }

  private:
    CMasterOpponent m_master;
};
