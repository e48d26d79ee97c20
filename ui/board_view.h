// SPDX-License-Identifier: MIT
// CBoardView: shows the board's drawing target in the window at the size the window gives it, and
// follows its changes at once.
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

    // The letters A-O below the board and the rows 1-15 (1 at the bottom) left of it, in margins
    // of their own.
    void SetCoordinates(bool shown);
    bool Coordinates() const { return m_coordinates; }
    // The view's size with the board at its smallest, the pictures' own size.
    QSize SmallestSize() const;
    // Takes the largest size that fits `room`, never below the smallest; true when the board's
    // zoom changed, and the board must then be drawn anew into the target.
    bool FitInto(QSize room);
    // A point of the view in the board's logical pixels, (0, 0) being the pictures' corner.
    QPointF ToBoard(QPointF at) const;
    QPointF FromBoard(QPointF at) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void DrawMarks(QPainter& painter) const;
    void DrawCoordinates(QPainter& painter) const;
    QRect HintRect() const;
    QRect ToView(const QRect& logical) const;
    // The board's corner in the view: right of the rows' margin.
    QPointF Origin() const;
    int LeftMargin() const;
    int BottomMargin() const;

    CImageDrawTarget& m_target;
    CBoardMarks m_marks;
    bool m_immediate = true;
    bool m_coordinates = false;
    std::optional<BoardPoint> m_hint;
    QImage m_hintStone;
};
