// SPDX-License-Identifier: MIT
// CBoardView: shows the board's drawing target in the window and follows its changes at once.
#pragma once

#include <QWidget>

#include "ui/image_draw_target.h"

class CBoardView : public QWidget {
    Q_OBJECT
  public:
    CBoardView(CImageDrawTarget& target, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    CImageDrawTarget& m_target;
};
