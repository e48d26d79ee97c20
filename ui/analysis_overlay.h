// SPDX-License-Identifier: MIT
// CAnalysisOverlay: the analysis over the board view: the best line as numbered faded stones and
// the side to move's chances with what the search has done, drawn over the board, never into it.
#pragma once

#include <QWidget>
#include <optional>

#include "session/analysis.h"

class CBoardView;
class QPainter;

class CAnalysisOverlay : public QWidget {
    Q_OBJECT
  public:
    // Covers the view and follows its size; clicks go through to it.
    explicit CAnalysisOverlay(CBoardView& view);

    // Shown while the mode is on; `report` is what has been found so far about `grid`.
    void Show(bool active, const std::optional<CAnalysisReport>& report, bool thinking,
              const StoneGrid& grid);
    const std::optional<CAnalysisReport>& Shown() const { return m_report; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void DrawLine(QPainter& painter) const;
    void DrawEvaluation(QPainter& painter) const;
    // The strip stands over the board's top rows unless they hold stones and the bottom ones
    // do not.
    bool StripAtBottom() const;

    CBoardView& m_view;
    std::optional<CAnalysisReport> m_report;
    bool m_thinking = false;
    StoneGrid m_grid{};
};
