// SPDX-License-Identifier: MIT
// CEventLoopWait: the board's pause, during which the window repaints but takes no user input.
#include "ui/event_loop_wait.h"

#include <QEventLoop>
#include <QTimer>

void CEventLoopWait::Wait(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
