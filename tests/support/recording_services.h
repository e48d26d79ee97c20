// SPDX-License-Identifier: MIT
// Fakes for the board's services that record one shared trace and never really wait.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/board_canvas.h"
#include "core/cue_service.h"
#include "core/types.h"
#include "core/wait_service.h"

class CTrace {
  public:
    void Add(std::string line) { m_lines.push_back(std::move(line)); }
    std::vector<std::string> Take() { return std::exchange(m_lines, {}); }

  private:
    std::vector<std::string> m_lines;
};

class CFakeCue : public CCueService {
  public:
    explicit CFakeCue(CTrace& trace) : m_trace(trace) {}
    void PlayCue(ECue cue) override { m_trace.Add("cue " + std::to_string(static_cast<int>(cue))); }

  private:
    CTrace& m_trace;
};

// Records the pause and ends it at once, unless told to hold it until the test ends it.
class CFakeWait : public CWaitService {
  public:
    explicit CFakeWait(CTrace& trace) : m_trace(trace) {}
    void Wait(int ms, CPauseListener& listener) override {
        m_trace.Add("wait " + std::to_string(ms));
        if (hold) {
            m_held = &listener;
            return;
        }
        listener.PauseEnded();
    }
    void Cancel() override {
        if (m_held) m_trace.Add("cancel");
        m_held = nullptr;
    }
    bool Held() const { return m_held != nullptr; }
    void End() {
        CPauseListener* listener = std::exchange(m_held, nullptr);
        if (listener) listener->PauseEnded();
    }
    bool hold = false;

  private:
    CTrace& m_trace;
    CPauseListener* m_held = nullptr;
};

// Writes what the board tells it as the steps a player would see: "background", "stone x,y black",
// "mark x,y", "restore x,y", and counts every word.
class CFakeCanvas : public CBoardCanvas {
  public:
    explicit CFakeCanvas(CTrace& trace) : m_trace(trace) {}

    void PointChanged(int x, int y, Stone stone) override {
        ++told;
        if (stone == Stone::Empty)
            m_trace.Add("restore " + Square(x, y));
        else
            m_trace.Add(StoneStep(x, y, stone));
    }
    void BoardChanged(const StoneGrid& grid, const FiveLine* five) override {
        ++told;
        m_trace.Add("background");
        for (int x = 0; x < BoardSize; ++x)
            for (int y = 0; y < BoardSize; ++y)
                if (grid[CellIndex(x, y)] != Stone::Empty)
                    m_trace.Add(StoneStep(x, y, grid[CellIndex(x, y)]));
        if (!five) return;
        const int dx = (five->end.x > five->start.x) - (five->end.x < five->start.x);
        const int dy = (five->end.y > five->start.y) - (five->end.y < five->start.y);
        for (int i = 0; i < 5; ++i)
            m_trace.Add("mark " + Square(five->start.x + i * dx, five->start.y + i * dy));
    }

    int told = 0;

  private:
    static std::string Square(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
    static std::string StoneStep(int x, int y, Stone stone) {
        return "stone " + Square(x, y) + (stone == Stone::Black ? " black" : " white");
    }

    CTrace& m_trace;
};
