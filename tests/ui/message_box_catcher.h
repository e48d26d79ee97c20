// SPDX-License-Identifier: MIT
// Closes every message box that a test opens and keeps what each one said.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

class CMessageBoxCatcher {
  public:
    struct CBox {
        QString caption;
        QString text;
        QMessageBox::Icon icon;
    };

    CMessageBoxCatcher() {
        // Runs inside the box's own event loop, so the box is closed as soon as it is up.
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            m_boxes.push_back({box->windowTitle(), box->text(), box->icon()});
            box->done(QMessageBox::Ok);
        });
        m_timer.start();
    }

    std::vector<CBox> m_boxes;

  private:
    QTimer m_timer;
};
