// SPDX-License-Identifier: MIT
// CFakeAnalysisEngine: an analysis engine that sends the reports a test scripts, then holds until
// it is stopped (or returns, as a search with nothing more to find), and keeps what it was asked.
#pragma once

#include <condition_variable>
#include <mutex>
#include <vector>

#include "session/analysis_engine.h"

class CFakeAnalysisEngine : public CAnalysisEngine {
  public:
    struct CAsked {
        StoneGrid grid;
        Colour toMove;
    };
    // The score of the report a stopped run still sends when `lateReport` is set.
    static constexpr int LateScore = -12345;

    void Prepare() override {
        const std::lock_guard lock(m_mutex);
        m_stopped = false;
    }
    void Analyse(const StoneGrid& grid, Colour toMove, CMasterListener& listener) override {
        {
            const std::lock_guard lock(m_mutex);
            m_asked.push_back({grid, toMove});
        }
        for (const CMasterProgress& progress : script) listener.Progressed(progress);
        std::unique_lock lock(m_mutex);
        m_sent = m_asked.size();
        m_changed.notify_all();
        if (endsByItself) return;
        m_changed.wait(lock, [this] { return m_stopped; });
        if (lateReport) {
            CMasterProgress late;
            late.score = LateScore;
            listener.Progressed(late);
        }
    }
    void Stop() override {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
        ++m_stops;
        m_changed.notify_all();
    }

    // Holds the test until the analysis's thread has sent the script of the n-th Analyse: it
    // waits for that thread, never for a time.
    void AwaitSent(std::size_t n) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this, n] { return m_sent >= n; });
    }
    std::vector<CAsked> Asked() {
        const std::lock_guard lock(m_mutex);
        return m_asked;
    }
    int Stops() {
        const std::lock_guard lock(m_mutex);
        return m_stops;
    }

    // Set before the analysis starts.
    std::vector<CMasterProgress> script;
    bool endsByItself = false;
    bool lateReport = false;

  private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<CAsked> m_asked;
    std::size_t m_sent = 0;
    bool m_stopped = false;
    int m_stops = 0;
};
