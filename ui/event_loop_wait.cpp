// SPDX-License-Identifier: MIT
#include "ui/event_loop_wait.h"

#include <QEventLoop>
#include <QTimer>

void CEventLoopWait::Wait(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    // Nor the quit signals' socket: the game is kept between moves, never within one.
    loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}
