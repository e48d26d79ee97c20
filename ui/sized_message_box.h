// SPDX-License-Identifier: MIT
// CSizedMessageBox: a message box as wide as its title needs under a window manager, whose
// buttons never become defaults by themselves.
#pragma once

#include <QMessageBox>
#include <QRect>
#include <QVector>

class CSizedMessageBox : public QMessageBox {
    Q_OBJECT
  public:
    CSizedMessageBox(Icon icon, const QString& caption, const QString& text, QWidget* parent);

    // The least width at which a window manager's title bar still shows the whole caption
    // beside its own buttons.
    int TitleWidth() const;
    // Rectangles of the screen the box must not cover, where there is room elsewhere.
    void KeepInSight(const QVector<QRect>& inSight) { m_inSight = inSight; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void PlaceInSight();

    QVector<QRect> m_inSight;
};
