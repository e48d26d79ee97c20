// SPDX-License-Identifier: MIT
// The quit signals reach the event loop once each, never inside the handler.
#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

#include "app/quit_signals.h"

namespace {

// Runs the event loop until done, for at most ten seconds.
bool Eventually(const std::function<bool()>& done) {
    QElapsedTimer bound;
    bound.start();
    while (!done() && bound.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return done();
}

TEST(QuitSignals, EachSignalIsOneCallInTheEventLoop) {
    int calls = 0;
    const CQuitSignals quitSignals([&] { ++calls; });
    for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(number);
        const int before = calls;
        ASSERT_EQ(::raise(number), 0);
        // Nothing happens inside the handler itself.
        EXPECT_EQ(calls, before);
        EXPECT_TRUE(Eventually([&] { return calls == before + 1; }));
    }
}

}  // namespace
