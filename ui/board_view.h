// SPDX-License-Identifier: MIT
// CBoardView: draws the whole board, from what the board says changed, at the size the window gives
// it: the pictures, the marks, the hint and the coordinates.
#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <optional>

#include "core/types.h"
#include "session/board_painter.h"
#include "ui/board_marks.h"
#include "ui/image_draw_target.h"
#include "ui/sized_dc.h"

class QPainter;

// The pictures the board is drawn from, kept by the window.
struct CBoardPictures {
    std::array<const CSizedDC*, 3> boards{};  // blue, wooden, green
    const CSizedDC* blackStone = nullptr;
    const CSizedDC* whiteStone = nullptr;
    const CSizedDC* stoneMask = nullptr;
    const CSizedDC* winMark = nullptr;
};

class CBoardView : public QWidget, public CBoardPainter {
    Q_OBJECT
  public:
    // The stones, the winning line and the board's picture go into `target`, which keeps them
    // between paints; what lies over them is painted anew each time.
    CBoardView(CImageDrawTarget& target, const CBoardPictures& pictures, QWidget* parent);

    // CBoardPainter
    void SetPicture(EBoardPicture picture) override;
    void PointChanged(int x, int y, Stone stone) override;
    void BoardChanged(const StoneGrid& grid, const FiveLine* five) override;

    // Drawn over the board's pictures from now on.
    void SetMarks(CBoardMarks marks);
    const CBoardMarks& Marks() const { return m_marks; }
    // Off while a whole position is drawn at once (a record's step, a kept game): its stones
    // are shown together in the next paint, with the marks that go with them.
    void SetImmediate(bool immediate) { m_immediate = immediate; }
    // A stone shown faded over the board at a point, drawn over the target and never into it:
    // the stone picture where its mask lets it through, at partial opacity.
    void ShowHint(BoardPoint point, Colour colour);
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
    // A picture through the stone mask into the stone square of (x, y).
    void DrawMasked(int x, int y, const CSizedDC& picture);
    // A finished stone or mark is shown at once, even while the computer is still thinking and
    // no event loop runs; a square taken back is gathered into the next paint.
    void Show(const QRect& logical, bool atOnce);
    void DrawMarks(QPainter& painter) const;
    void DrawCoordinates(QPainter& painter) const;
    QRect HintRect() const;
    QRect ToView(const QRect& logical) const;
    // The board's corner in the view: right of the rows' margin.
    QPointF Origin() const;
    int LeftMargin() const;
    int BottomMargin() const;

    CImageDrawTarget& m_target;
    CBoardPictures m_pictures;
    const CSizedDC* m_background = nullptr;
    CBoardMarks m_marks;
    bool m_immediate = true;
    bool m_coordinates = false;
    std::optional<BoardPoint> m_hint;
    QImage m_hintStone;
};
