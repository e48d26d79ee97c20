// SPDX-License-Identifier: MIT
// CBoardView: shows the board's drawing target in the window and follows its changes at once.
#pragma once

#include <QWidget>

class QPainter;

#include "ui/board_marks.h"
#include "ui/image_draw_target.h"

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

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void DrawMarks(QPainter& painter) const;

    CImageDrawTarget& m_target;
    CBoardMarks m_marks;
    bool m_immediate = true;
};
