// SPDX-License-Identifier: MIT
// CBoardView: shows the board's drawing target in the window and follows its changes at once.
#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

#include "core/types.h"
#include "ui/image_draw_target.h"
#include "ui/sized_dc.h"

class CBoardView : public QWidget {
    Q_OBJECT
  public:
    CBoardView(CImageDrawTarget& target, QWidget* parent);

    // A stone shown faded over the board at a point, drawn over the target and never into it:
    // the stone picture where its mask lets it through, at partial opacity.
    void ShowHint(BoardPoint point, const CSizedDC& stone, const CSizedDC& mask);
    void HideHint();
    std::optional<BoardPoint> Hint() const { return m_hint; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect HintRect() const;

    CImageDrawTarget& m_target;
    std::optional<BoardPoint> m_hint;
    QImage m_hintStone;
};
