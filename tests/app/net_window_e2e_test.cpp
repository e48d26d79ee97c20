// SPDX-License-Identifier: MIT
// Two copies of the real game playing each other over 127.0.0.1 under Xvfb, driven by xdotool
// through their dialogs and boards, with the screen's pixels read back.
#include <gtest/gtest.h>
#include <signal.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include "tests/support/eventually.h"
#include "tests/support/test_screen.h"

namespace {

// The centre of point k on the board, in the window's logical pixels.
int Centre(int k) {
    return 29 * k + 21;
}

// The stone (if any) on point (x, y): sampled inside its disc, away from the board's lines.
enum class Seen { Board, Black, White };
Seen StoneAt(const QImage& window, int x, int y) {
    const QRgb c = window.pixel(29 * x + 25, 29 * y + 25);
    const bool grey = std::abs(qRed(c) - qGreen(c)) < 25 && std::abs(qGreen(c) - qBlue(c)) < 25;
    if (qGray(c) < 90 && grey) return Seen::Black;
    if (qGray(c) > 215 && std::abs(qRed(c) - qBlue(c)) < 30) return Seen::White;
    return Seen::Board;
}

// The ports listening on TCP in one of the system's tables (/proc/net/tcp or tcp6), as
// "address:port" in its hexadecimal spelling.
QStringList Listening(const char* table) {
    QFile file(QString::fromLatin1(table));
    QStringList found;
    if (!file.open(QIODevice::ReadOnly)) return found;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 3 && fields[3] == "0A") found << QString::fromLatin1(fields[1]);
    }
    return found;
}

// One copy of the game, run from a folder of its own that holds its INFO.INI.
struct CPlayer {
    QTemporaryDir home;
    QProcess process;
    QString window;
    QPoint origin;
};

class NetWindowEndToEnd : public testing::Test {
  protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool", "xwininfo", "xprop", "import", "openbox"})
            ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty())
                << tool << " is missing: tools/install_deps.sh installs it";
        ASSERT_NO_FATAL_FAILURE(Prepare(m_host, "Wang"));
        ASSERT_NO_FATAL_FAILURE(Prepare(m_joiner, "Li"));
        // A port free on the loopback address now; the host is told to listen on it.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        m_port = QString::number(probe.serverPort());
        probe.close();

        ASSERT_TRUE(m_screen.Start("1280x800x24"));
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert("DISPLAY", m_screen.Display());
        m_env.insert("QT_QPA_PLATFORM", "xcb");
        m_env.remove("QT_SCREEN_SCALE_FACTORS");
        m_env.remove("QT_SCALE_FACTOR");
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) m_env.remove(name);
        m_env.insert("LANG", "C.UTF-8");
        // Hosting listens on 127.0.0.1 alone: a test opens no port to the network.
        m_env.insert("PELLTAR_NET_LOOPBACK", "1");
        m_env.insert("LSAN_OPTIONS", "suppressions=" LEAK_SUPPRESSIONS);
        // No session bus, and none to start: a sanitized game's bus launcher, forked from a
        // thread, can block for good on the allocator's lock.
        m_env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + m_host.home.filePath("no-bus"));

        // A window manager, for the focus that xdotool gives the dialogs and boxes.
        ASSERT_TRUE(m_screen.StartManager(m_env));
        m_env.insert("DISPLAY", m_screen.Display());
    }

    void TearDown() override {
        for (QProcess* process : {&m_host.process, &m_joiner.process}) {
            if (process->state() == QProcess::NotRunning) continue;
            process->kill();
            process->waitForFinished();
        }
        m_screen.Stop();
    }

    void Prepare(CPlayer& player, const char* name) {
        ASSERT_TRUE(player.home.isValid());
        ASSERT_TRUE(QFile::copy(GAME_EXECUTABLE, player.home.filePath("pelltar")));
        // The network module beside the copy, where a game run from a folder of its own has it.
        ASSERT_TRUE(QFile::copy(NET_MODULE, player.home.filePath("pelltar_net.so")));
        QFile info(player.home.filePath("INFO.INI"));
        ASSERT_TRUE(info.open(QIODevice::WriteOnly));
        info.write(QByteArray("[PLT]\nuser=") + name +
                   "\nesc=0\nmodel=3\nai=1\nwin=0\nfail=0\nrecordtime=9999\nrecordstep=9999\n");
    }
    static QByteArray Info(const CPlayer& player) {
        QFile info(player.home.filePath("INFO.INI"));
        return info.open(QIODevice::ReadOnly) ? info.readAll() : QByteArray();
    }

    // Starts a copy of the game and puts its window, framed by the manager, at `left`.
    void Launch(CPlayer& player, int left) {
        player.process.setProcessEnvironment(m_env);
        player.process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        player.process.start(player.home.filePath("pelltar"), {});
        ASSERT_TRUE(player.process.waitForStarted());
        const QString pid = QString::number(player.process.processId());
        ASSERT_TRUE(Eventually([&] {
            player.window = Run("xdotool", {"search", "--all", "--onlyvisible", "--pid", pid,
                                            "--name", "PelltarV1.20"})
                                .split('\n')
                                .value(0);
            return !player.window.isEmpty() &&
                   Run("xprop", {"-id", player.window, "_NET_FRAME_EXTENTS"}).contains("=");
        })) << "the game's window never appeared";
        ASSERT_TRUE(Eventually([&] {
            Run("xdotool", {"windowmove", "--sync", player.window, QString::number(left), "20"});
            QSize size;
            Geometry(player.window, player.origin, size);
            return player.origin == QPoint(left, 20) && size == QSize(576, 473);
        })) << "the window is not where it was put";
    }
    void Geometry(const QString& window, QPoint& origin, QSize& size) {
        for (QString line : Run("xwininfo", {"-id", window}).split('\n')) {
            line = line.trimmed();
            const int value = line.section(':', 1).trimmed().toInt();
            if (line.startsWith("Absolute upper-left X:")) origin.setX(value);
            if (line.startsWith("Absolute upper-left Y:")) origin.setY(value);
            if (line.startsWith("Width:")) size.setWidth(value);
            if (line.startsWith("Height:")) size.setHeight(value);
        }
    }

    QString Run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.setProcessEnvironment(m_env);
        process.start(program, arguments);
        process.waitForFinished(10000);
        return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    }

    // A box or dialog of the player's copy over its window, given the focus; empty when none came.
    QString WaitForBox(const CPlayer& player) {
        QString box;
        Eventually([&] {
            for (const QString& window : Windows(player))
                if (window != player.window) box = window;
            return !box.isEmpty();
        });
        if (!box.isEmpty()) Run("xdotool", {"windowactivate", "--sync", box});
        return box;
    }
    bool BoxGone(const CPlayer& player) {
        return Eventually([&] { return Windows(player) == QStringList{player.window}; });
    }
    QStringList Windows(const CPlayer& player) {
        return Run("xdotool", {"search", "--onlyvisible", "--pid",
                               QString::number(player.process.processId())})
            .split('\n', Qt::SkipEmptyParts);
    }
    // Real key strokes to a window, given the focus first.
    void Keys(const QString& window, const QStringList& keys) {
        Run("xdotool", {"windowactivate", "--sync", window});
        Run("xdotool", QStringList{"key", "--delay", "60"} + keys);
    }
    void Type(const QString& text) { Run("xdotool", {"type", "--delay", "60", text}); }
    void Click(const CPlayer& player, int x, int y, const char* button = "1") {
        // A move to where the pointer already is never ends its --sync: step aside first.
        const QString px = QString::number(player.origin.x() + x),
                      py = QString::number(player.origin.y() + y);
        Run("xdotool", {"mousemove", QString::number(player.origin.x() + x + 3), py, "mousemove",
                        "--sync", px, py, "click", button});
    }

    // The player's window as it is on the screen now; a PPM file is written ten times sooner
    // than a PNG.
    QImage Shot(const CPlayer& player) {
        const QString file = player.home.filePath("window.ppm");
        Run("import", {"-display", m_screen.Display(), "-window", player.window, "ppm:" + file});
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }
    // The whole screen, kept beside the test program for a look after the run.
    void KeepScreen(const char* name) {
        Run("import", {"-display", m_screen.Display(), "-window", "root",
                       QStringLiteral(SHOT_FOLDER "/net_e2e_%1.png").arg(name)});
    }
    bool StonesAre(CPlayer& player, int blacks, int whites) {
        return Eventually([&] {
            const QImage shot = Shot(player);
            int b = 0, w = 0;
            for (int x = 0; x < 15; ++x)
                for (int y = 0; y < 15; ++y) {
                    b += StoneAt(shot, x, y) == Seen::Black;
                    w += StoneAt(shot, x, y) == Seen::White;
                }
            return b == blacks && w == whites;
        });
    }
    // A stone of `player` on (x, y), seen on both screens with the stones counted.
    void Play(CPlayer& player, int x, int y, int blacks, int whites) {
        Click(player, Centre(x), Centre(y));
        ASSERT_TRUE(StonesAre(m_host, blacks, whites)) << "the host's board, at " << x << "," << y;
        ASSERT_TRUE(StonesAre(m_joiner, blacks, whites))
            << "the joiner's board, at " << x << "," << y;
    }

    // The host opens the network dialog (Ctrl+L), hosts on the test's port and copies the join
    // code from the dialog to the clipboard, from the keyboard.
    void Host() {
        Keys(m_host.window, {"ctrl+l"});
        const QString dialog = WaitForBox(m_host);
        ASSERT_FALSE(dialog.isEmpty()) << "no network dialog";
        Keys(dialog, {"ctrl+a"});
        Type(m_port);
        // The first game's colours stay "我执黑"; the host's line shows address, port and code.
        Keys(dialog, {"Tab", "Tab", "space", "Tab", "ctrl+End", "ctrl+shift+Left", "ctrl+c"});
        ASSERT_TRUE(ListensOnLoopbackAlone());
    }
    // The sockets listening on the test's port, over IPv4 and IPv6: 127.0.0.1 alone while the
    // host waits for a joiner or a game runs, none once a game is over.
    QStringList OnPort() const {
        const QString port =
            QStringLiteral(":%1").arg(m_port.toInt(), 4, 16, QLatin1Char('0')).toUpper();
        QStringList found;
        for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"})
            for (const QString& socket : Listening(table))
                if (socket.endsWith(port)) found << socket;
        return found;
    }
    testing::AssertionResult ListensOnLoopbackAlone() const {
        const QString loopback =
            QStringLiteral("0100007F:%1").arg(m_port.toInt(), 4, 16, QLatin1Char('0')).toUpper();
        QStringList found;
        if (Eventually([&] {
                found = OnPort();
                return found == QStringList{loopback};
            }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "listening: " << found.join(' ').toStdString();
    }
    // The joiner opens its dialog, gives the port and pastes the code; both dialogs close once
    // the two are connected.
    void Join() {
        Keys(m_joiner.window, {"ctrl+l"});
        const QString dialog = WaitForBox(m_joiner);
        ASSERT_FALSE(dialog.isEmpty()) << "no network dialog";
        // From the host's port past its colours and its button to the joiner's port (the address
        // is 127.0.0.1 already); the host's lines show only while hosting.
        Keys(dialog, {"Tab", "Tab", "Tab", "Tab", "ctrl+a"});
        Type(m_port);
        Keys(dialog, {"Tab", "ctrl+v", "Tab", "space"});
        ASSERT_TRUE(BoxGone(m_joiner)) << "the joiner did not get through";
        ASSERT_TRUE(BoxGone(m_host)) << "the host's dialog stayed";
    }
    // Answers the box the player was shown with a key, after keeping a look at it.
    void AnswerBox(const CPlayer& player, const char* shot, const QStringList& keys) {
        const QString box = WaitForBox(player);
        ASSERT_FALSE(box.isEmpty()) << "no box for " << shot;
        KeepScreen(shot);
        Keys(box, keys);
        ASSERT_TRUE(BoxGone(player)) << "the box for " << shot << " stayed";
    }

    CTestScreen m_screen;
    QProcessEnvironment m_env;
    QString m_port;
    CPlayer m_host;
    CPlayer m_joiner;
};

// A game to its end with an undo asked and declined on the way, counted in the network counts
// on both sides; then a new game asked and accepted, with the colours changed, and given up.
TEST_F(NetWindowEndToEnd, AWholeGameAnUndoDeclinedAndAResignation) {
    ASSERT_NO_FATAL_FAILURE(Launch(m_host, 0));
    ASSERT_NO_FATAL_FAILURE(Launch(m_joiner, 640));
    ASSERT_NO_FATAL_FAILURE(Host());
    ASSERT_NO_FATAL_FAILURE(Join());
    KeepScreen("joined");

    // The host plays black in the first game: a row on line 5 against the joiner's on line 9.
    ASSERT_NO_FATAL_FAILURE(Play(m_host, 3, 5, 1, 0));
    ASSERT_NO_FATAL_FAILURE(Play(m_joiner, 3, 9, 1, 1));
    ASSERT_NO_FATAL_FAILURE(Play(m_host, 4, 5, 2, 1));
    // The host asks to take its stone back; the joiner's Esc declines, the host is told.
    Keys(m_host.window, {"ctrl+z"});
    ASSERT_NO_FATAL_FAILURE(AnswerBox(m_joiner, "undo_asked", {"Escape"}));
    ASSERT_NO_FATAL_FAILURE(AnswerBox(m_host, "undo_declined", {"Return"}));
    EXPECT_TRUE(StonesAre(m_host, 2, 1));
    EXPECT_TRUE(StonesAre(m_joiner, 2, 1));
    ASSERT_NO_FATAL_FAILURE(Play(m_joiner, 4, 9, 2, 2));
    ASSERT_NO_FATAL_FAILURE(Play(m_host, 5, 5, 3, 2));
    ASSERT_NO_FATAL_FAILURE(Play(m_joiner, 5, 9, 3, 3));
    ASSERT_NO_FATAL_FAILURE(Play(m_host, 6, 5, 4, 3));
    ASSERT_NO_FATAL_FAILURE(Play(m_joiner, 6, 9, 4, 4));
    // The five: the winning line is drawn in its own colour, and each side hears the result.
    Click(m_host, Centre(7), Centre(5));
    ASSERT_NO_FATAL_FAILURE(AnswerBox(m_host, "won", {"Return"}));
    ASSERT_NO_FATAL_FAILURE(AnswerBox(m_joiner, "lost", {"Return"}));
    ASSERT_TRUE(Eventually([&] { return Info(m_host).contains("netwin=1\nnetfail=0"); }))
        << Info(m_host).toStdString();
    ASSERT_TRUE(Eventually([&] { return Info(m_joiner).contains("netwin=0\nnetfail=1"); }))
        << Info(m_joiner).toStdString();
    for (const CPlayer* player : {&m_host, &m_joiner})
        EXPECT_TRUE(Info(*player).contains("win=0\nfail=0\n")) << "the computer's counts moved";
    // A game over needs no listening socket; the next one opens it again.
    EXPECT_TRUE(Eventually([&] { return OnPort().isEmpty(); })) << "still listening";

    // "新游戏" asks the other side; Tab moves the focus from the safe default to "确定".
    Click(m_joiner, 507, 34);
    ASSERT_NO_FATAL_FAILURE(AnswerBox(m_host, "new_game_asked", {"Tab", "space"}));
    ASSERT_TRUE(StonesAre(m_host, 0, 0));
    ASSERT_TRUE(StonesAre(m_joiner, 0, 0));
    EXPECT_TRUE(ListensOnLoopbackAlone());
    // The joiner plays black now; the host gives the game up from the board's menu.
    ASSERT_NO_FATAL_FAILURE(Play(m_joiner, 7, 7, 1, 0));
    Click(m_host, 100, 100, "3");
    // "认输", the seventh item of the menu that opens at the pointer.
    Click(m_host, 100 + 40, 100 + 132);
    ASSERT_NO_FATAL_FAILURE(AnswerBox(m_host, "resigned", {"Return"}));
    ASSERT_NO_FATAL_FAILURE(AnswerBox(m_joiner, "other_resigned", {"Return"}));
    EXPECT_TRUE(Eventually([&] { return Info(m_host).contains("netwin=1\nnetfail=1"); }))
        << Info(m_host).toStdString();
    EXPECT_TRUE(Eventually([&] { return Info(m_joiner).contains("netwin=1\nnetfail=1"); }))
        << Info(m_joiner).toStdString();
    EXPECT_EQ(m_host.process.state(), QProcess::Running);
    EXPECT_EQ(m_joiner.process.state(), QProcess::Running);
}

// The joiner's program dies mid-game: the host says so at once and keeps the game; the joiner,
// started again, joins with the same code and both go on from the same position.
TEST_F(NetWindowEndToEnd, AJoinerThatWasKilledJoinsAgainAndTheGameGoesOn) {
    ASSERT_NO_FATAL_FAILURE(Launch(m_host, 0));
    ASSERT_NO_FATAL_FAILURE(Launch(m_joiner, 640));
    ASSERT_NO_FATAL_FAILURE(Host());
    ASSERT_NO_FATAL_FAILURE(Join());
    ASSERT_NO_FATAL_FAILURE(Play(m_host, 7, 7, 1, 0));
    ASSERT_NO_FATAL_FAILURE(Play(m_joiner, 8, 8, 1, 1));
    ASSERT_NO_FATAL_FAILURE(Play(m_host, 7, 8, 2, 1));

    m_joiner.process.kill();
    ASSERT_TRUE(m_joiner.process.waitForFinished());
    ASSERT_NO_FATAL_FAILURE(AnswerBox(m_host, "lost", {"Return"}));
    EXPECT_TRUE(StonesAre(m_host, 2, 1)) << "the host did not keep the game";
    EXPECT_TRUE(ListensOnLoopbackAlone()) << "the host does not wait for the joiner";

    ASSERT_NO_FATAL_FAILURE(Launch(m_joiner, 640));
    // The code is still on the clipboard, which the host's program holds.
    ASSERT_NO_FATAL_FAILURE(Join());
    ASSERT_TRUE(StonesAre(m_joiner, 2, 1)) << "the joiner did not get the host's position";
    KeepScreen("joined_again");
    ASSERT_NO_FATAL_FAILURE(Play(m_joiner, 8, 7, 2, 2));
    ASSERT_NO_FATAL_FAILURE(Play(m_host, 7, 6, 3, 2));
    for (const CPlayer* player : {&m_host, &m_joiner})
        EXPECT_FALSE(QFile::exists(player->home.filePath("RESUME.PSQ")));

    // A chat line, markup and all: it opens the host's chat window beside its board.
    Keys(m_joiner.window, {"ctrl+t"});
    const QString chat = WaitForBox(m_joiner);
    ASSERT_FALSE(chat.isEmpty()) << "no chat window";
    Type("gg <b>not bold</b>");
    Keys(chat, {"Return"});
    const QString heard = WaitForBox(m_host);
    ASSERT_FALSE(heard.isEmpty()) << "the line did not open the host's chat window";
    KeepScreen("chat");
    QPoint at;
    QSize size;
    Geometry(heard, at, size);
    EXPECT_GE(at.x(), m_host.origin.x() + 576) << "the chat window covers the board";
}

}  // namespace
