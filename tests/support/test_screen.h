// SPDX-License-Identifier: MIT
// An X server of a test's own (Xvfb), and a window manager (openbox) on it when the test asks.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class CTestScreen {
  public:
    ~CTestScreen();

    // A server with one screen of the size given ("1024x768x24") on a display of its own.
    testing::AssertionResult Start(const QString& size);
    // openbox on the server, with the environment given and the server's display. A manager that
    // cannot open the display moves the server to another one first: call it before any other
    // client of the screen starts, and read `Display()` after it.
    testing::AssertionResult StartManager(const QProcessEnvironment& env);
    bool ManagerRunning() const { return m_manager.state() != QProcess::NotRunning; }
    // A round trip through the window manager's event loop, after every request sent before.
    bool SyncWithManager();
    // ":N", the display the server answers on.
    const QString& Display() const { return m_display; }
    void Stop();

  private:
    void StopServer();
    QString Tool(const QString& program, const QStringList& arguments);

    QProcess m_server;
    QProcess m_manager;
    QString m_size;
    QString m_display;
    int m_stamps = 0;
};
