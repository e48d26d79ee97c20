// SPDX-License-Identifier: MIT
// Fakes for the board's services that record one shared trace and never really wait.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/cue_service.h"
#include "core/draw_target.h"
#include "core/surface.h"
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

class CFakeSurface : public CSurface {
  public:
    CFakeSurface(std::string name, int w, int h) : m_name(std::move(name)), m_w(w), m_h(h) {}
    std::pair<int, int> GetSize() const override { return {m_w, m_h}; }
    PixelRows Pixels(int) const override { return {}; }
    const std::string& Name() const { return m_name; }

  private:
    std::string m_name;
    int m_w;
    int m_h;
};

// Records every transfer, and decodes the usual pairs into the steps a player would see:
// "background", "stone x,y black", "mark x,y", "restore x,y".
class CFakeTarget : public CDrawTarget {
  public:
    explicit CFakeTarget(CTrace& trace) : m_trace(trace) {}

    void BitBlt(int x, int y, int w, int h, const CSurface& source, int sx, int sy,
                RasterOp op) override {
        const std::string& name = static_cast<const CFakeSurface&>(source).Name();
        blits.push_back(Describe(x, y, w, h, name, sx, sy, op));
        if (op == RopMergePaint) {
            m_pendingMask =
                name == "mask" && w == StoneSquare && h == StoneSquare ? Square(x, y) : "?";
            return;
        }
        const std::string square = Square(x, y);
        if (op == RopSrcAnd && m_pendingMask == square && w == StoneSquare && h == StoneSquare) {
            if (name == "black" || name == "white")
                m_trace.Add("stone " + square + " " + name);
            else if (name == "mark")
                m_trace.Add("mark " + square);
            else
                m_trace.Add("? " + blits.back());
        } else if (op == RopSrcCopy && name == "board" && x == 0 && y == 0 && sx == 0 && sy == 0) {
            m_trace.Add("background " + std::to_string(w) + "x" + std::to_string(h));
        } else if (op == RopSrcCopy && name == "board" && sx == x && sy == y && w == StoneSquare &&
                   h == StoneSquare && !square.empty()) {
            m_trace.Add("restore " + square);
        } else {
            m_trace.Add("? " + blits.back());
        }
        m_pendingMask.clear();
    }

    std::vector<std::string> blits;

  private:
    static std::string Describe(int x, int y, int w, int h, const std::string& name, int sx, int sy,
                                RasterOp op) {
        static const char* ops[] = {"SRCCOPY", "MERGEPAINT", "SRCAND"};
        return std::string(ops[op]) + " " + name + " " + std::to_string(sx) + "," +
               std::to_string(sy) + " -> " + std::to_string(x) + "," + std::to_string(y) + " " +
               std::to_string(w) + "x" + std::to_string(h);
    }
    // The point whose stone square starts at pixel (x, y), or "" when none does.
    static std::string Square(int x, int y) {
        if ((x - BoardMargin) % BoardPitch != 0 || (y - BoardMargin) % BoardPitch != 0) return "";
        const int px = (x - BoardMargin) / BoardPitch;
        const int py = (y - BoardMargin) / BoardPitch;
        if (!OnBoard(px, py)) return "";
        return std::to_string(px) + "," + std::to_string(py);
    }

    CTrace& m_trace;
    std::string m_pendingMask;
};
