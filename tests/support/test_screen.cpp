// SPDX-License-Identifier: MIT
#include "tests/support/test_screen.h"

#include <QRandomGenerator>
#include <QStandardPaths>

#include "tests/support/eventually.h"

CTestScreen::~CTestScreen() {
    Stop();
}

// The display is drawn at random far above the ones that other servers on the machine pick as
// the lowest free (and do not lock), and locked: a number already taken ends that server at
// once, and another is drawn.
testing::AssertionResult CTestScreen::Start(const QString& size) {
    for (const char* tool : {"Xvfb", "xprop"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return testing::AssertionFailure()
                   << tool << " is missing: tools/install_deps.sh installs it";
    m_size = size;
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QString display;
    for (int attempt = 1; display.isEmpty(); ++attempt) {
        if (attempt > 10) return testing::AssertionFailure() << "no free display for the X server";
        const QString number = QString::number(QRandomGenerator::global()->bounded(1000, 30000));
        // No reset when the last client leaves: a server resetting after one tool is done
        // refuses the next client, the window manager or the game, for a moment.
        m_server.start("Xvfb", {":" + number, "-displayfd", "1", "-screen", "0", size, "-nolisten",
                                "tcp", "-noreset"});
        if (!m_server.waitForStarted()) return testing::AssertionFailure() << "Xvfb did not start";
        QString announced;
        Eventually([&] {
            m_server.waitForReadyRead(100);
            announced += QString::fromLatin1(m_server.readAllStandardOutput());
            return announced.endsWith('\n') || m_server.state() == QProcess::NotRunning;
        });
        if (announced.trimmed() == number)
            display = number;
        else
            StopServer();
    }
    m_display = ":" + display;
    // The server answers a client: a tool that cannot open the display prints nothing.
    if (!Eventually([&] { return Tool("xprop", {"-root", "-len", "0"}).size() > 0; }))
        return testing::AssertionFailure()
               << "no client reaches the X server on " << m_display.toStdString();
    return testing::AssertionSuccess();
}

testing::AssertionResult CTestScreen::StartManager(const QProcessEnvironment& env) {
    if (QStandardPaths::findExecutable("openbox").isEmpty())
        return testing::AssertionFailure()
               << "openbox is missing: tools/install_deps.sh installs it";
    // Its complaints go to the test's log, where a manager that gave up says why.
    m_manager.setProcessChannelMode(QProcess::ForwardedChannels);
    // On a loaded machine that runs other X servers, openbox now and then cannot open a display
    // that the tools reach, and gives up at once; nothing else is on the screen yet, so the
    // server and the manager start again, on another display.
    for (int attempt = 1;; ++attempt) {
        QProcessEnvironment managerEnv = env;
        managerEnv.insert("DISPLAY", m_display);
        m_manager.setProcessEnvironment(managerEnv);
        m_manager.start("openbox", {});
        if (!m_manager.waitForStarted())
            return testing::AssertionFailure() << "openbox did not start";
        const bool settled = Eventually([&] {
            // With no event loop here, only a wait sees that openbox has ended.
            return m_manager.waitForFinished(0) || m_manager.state() == QProcess::NotRunning ||
                   Tool("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id");
        });
        if (!settled) return testing::AssertionFailure() << "the window manager never came up";
        if (m_manager.state() == QProcess::Running) break;
        if (attempt == 3)
            return testing::AssertionFailure() << "the window manager could not open the display";
        StopServer();
        const testing::AssertionResult started = Start(m_size);
        if (!started) return started;
    }
    // The manager announces itself before its event loop runs, and a window mapped in between
    // may never be managed: a request that only the loop answers shows it is up.
    if (!SyncWithManager())
        return testing::AssertionFailure() << "the window manager never answered";
    return testing::AssertionSuccess();
}

// Given fewer desktop names than desktops, openbox writes the names back with defaults for the
// others, from its event loop, after everything sent to it before, such as a request to
// minimise a window. Nothing on the screen depends on the names.
bool CTestScreen::SyncWithManager() {
    const QString name = QStringLiteral("\"stamp %1\", ").arg(++m_stamps);
    // Set again on each try: a manager still starting writes its own names over the stamp.
    return Eventually([&] {
        Tool("xprop", {"-root", "-format", "_NET_DESKTOP_NAMES", "8u", "-set", "_NET_DESKTOP_NAMES",
                       name.section('"', 1, 1)});
        return Tool("xprop", {"-root", "_NET_DESKTOP_NAMES"}).contains(name);
    });
}

void CTestScreen::Stop() {
    if (m_manager.state() != QProcess::NotRunning) {
        m_manager.kill();
        m_manager.waitForFinished();
    }
    StopServer();
}

void CTestScreen::StopServer() {
    if (m_server.state() == QProcess::NotRunning) return;
    m_server.terminate();
    if (!m_server.waitForFinished(3000)) m_server.kill();
    m_server.waitForFinished();
}

// The tools read the names in a UTF-8 locale that exists on every system.
QString CTestScreen::Tool(const QString& program, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", m_display);
    env.insert("LC_ALL", "C.UTF-8");
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}
