// SPDX-License-Identifier: MIT
// Polls a condition of the real screen or of a process until it holds or the wait runs out.
#pragma once

#include <QElapsedTimer>
#include <QThread>
#include <functional>

// For tests without an event loop of their own: the tools they poll are separate processes.
inline bool Eventually(const std::function<bool()>& done, int limitMs = 20000) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < limitMs) {
        if (done()) return true;
        QThread::msleep(100);
    }
    return done();
}
