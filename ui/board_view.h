// SPDX-License-Identifier: MIT
// CBoardView: shows the board's drawing target in the window and follows its changes at once.
#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

#include "core/types.h"
#include "ui/board_marks.h"
#include "ui/image_draw_target.h"
#include "ui/sized_dc.h"

class QPainter;

class CBoardView : public QWidget {
    Q_OBJECT
  public:
    CBoardView(CImageDrawTarget& target, QWidget* parent);

    // Drawn over the board's pictures from now on.
    void SetMarks(CBoardMarks marks);
    const CBoardMarks& Marks() const { return m_marks; }
    // Off while a whole position is drawn at once (a record's step, a kept game): its stones
    // are shown together in the next paint, with the marks that go with them.
    void SetImmediate(bool immediate) { m_immediate = immediate; }
    // A stone shown faded over the board at a point, drawn over the target and never into it:
    // the stone picture where its mask lets it through, at partial opacity.
    void ShowHint(BoardPoint point, const CSizedDC& stone, const CSizedDC& mask);
    void HideHint();
    std::optional<BoardPoint> Hint() const { return m_hint; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void DrawMarks(QPainter& painter) const;
    QRect HintRect() const;

    CImageDrawTarget& m_target;
    CBoardMarks m_marks;
    bool m_immediate = true;
    std::optional<BoardPoint> m_hint;
    QImage m_hintStone;
};
