// SPDX-License-Identifier: MIT
#include "app/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

namespace {

class CFirstPaintWatch : public QObject {
  public:
    explicit CFirstPaintWatch(std::function<void()> call) : m_call(std::move(call)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // From the event loop, so that the painting and its flush to the screen are done.
            QTimer::singleShot(0, this, [this] {
                QCoreApplication::instance()->removeEventFilter(this);
                m_call();
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> m_call;
    bool m_seen = false;
};

}  // namespace

void AfterFirstPaint(std::function<void()> call) {
    QCoreApplication::instance()->installEventFilter(new CFirstPaintWatch(std::move(call)));
}
