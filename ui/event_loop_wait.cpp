// SPDX-License-Identifier: MIT
#include "ui/event_loop_wait.h"

#include <QEventLoop>
#include <QTimer>

namespace {

// Pauses run on the window's thread only, one inside another at most through a nested box.
int g_pausing = 0;

}  // namespace

void CEventLoopWait::Wait(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    ++g_pausing;
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    --g_pausing;
}

bool CEventLoopWait::Pausing() {
    return g_pausing > 0;
}
