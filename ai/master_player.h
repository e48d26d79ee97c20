// SPDX-License-Identifier: MIT
// CMasterPlayer: the master, level 3, thinking on the caller's thread within its budget.
#pragma once

#include <cstdint>

#include "ai/master/master_opponent.h"
#include "core/opponent.h"

// Wraps one CMasterOpponent behind the COpponent interface, passing settings, stops and searches
// on to it. StartThinking blocks until the move is chosen, so a StopThinking meant to cut it short
// must come from another thread or from within the search.
class CMasterPlayer : public COpponent {
  public:
    explicit CMasterPlayer(std::uint64_t seed) { m_master.SetSeed(seed); }

    void StartThinking(const CPosition& position, Colour colour,
                       COpponentListener& listener) override {
        // The listener hears the move before StartThinking returns; ChooseNow relies on this.
        listener.Answered(m_master.ChooseMove(position, colour));
    }
    void StopThinking() override { m_master.RequestStop(); }
    void NewGame() override { m_master.NewGame(); }
    void SetBudget(const COpponentBudget& budget) override {
        // The fields are passed by position, so their order must match that of CMasterLimits.
        m_master.SetLimits(CMasterLimits{budget.timeMs, budget.nodes, budget.timeUs});
    }
    void SetMemory(std::size_t bytes) override { m_master.SetMemory(bytes); }
    void SetThreads(int threads) override { m_master.SetThreads(threads); }
    // Nothing until the first move takes the table.
    std::size_t MemoryBytes() const override {
        // Helper memory counts even while the table is not yet allocated.
        return (m_master.TableAllocated() ? m_master.TableBytes() : 0) + m_master.HelperBytes();
    }
    COpponentSearch LastSearch() const override {
        const CMasterStats& stats = m_master.LastSearch();
        return {stats.nodes, stats.depth, stats.forced || stats.forcedWin};
    }

  private:
    CMasterOpponent m_master;
};
