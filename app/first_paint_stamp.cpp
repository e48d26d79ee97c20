// SPDX-License-Identifier: MIT
#include "app/first_paint_stamp.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace {

// An application-wide filter waits for the first paint event of any object, then queues a zero
// timer whose callback prints the steady clock's reading in nanoseconds and takes the filter off
// again. StampFirstPaintWhenAsked installs it on the application object, which must exist by then.
class CFirstPaintStamp : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            // Set here and not in the callback, since more paints can arrive before the timer
            // fires and each would queue another line.
            m_seen = true;
            // Stamped from the event loop, so the painting and its flush to the screen are done.
            QTimer::singleShot(0, this, [this] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::fprintf(
                    stderr, "first-paint-ns %lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                std::fflush(stderr);
                QCoreApplication::instance()->removeEventFilter(this);
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool m_seen = false;
};

}  // namespace

void StampFirstPaintWhenAsked() {
    // An empty value counts as not asked, the same as an unset one.
    if (qEnvironmentVariableIsEmpty("PELLTAR_PAINT_STAMP")) return;
    QCoreApplication::instance()->installEventFilter(new CFirstPaintStamp);
}
