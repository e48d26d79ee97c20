// SPDX-License-Identifier: MIT
#include "ui/event_loop_wait.h"

#include <QEventLoop>
#include <QTimer>

void CEventLoopWait::Wait(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
