// SPDX-License-Identifier: MIT
// The real game in a real X window: Xvfb, clicks by xdotool, and the screen's pixels read back.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

namespace {

constexpr int WaitLimitMs = 20000;

bool Eventually(const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < WaitLimitMs) {
        if (done()) return true;
        QThread::msleep(100);
    }
    return done();
}

// The stone (if any) on point (x, y): sampled inside its disc, away from the board's lines.
enum class Seen { Board, Black, White };
Seen StoneAt(const QImage& window, int x, int y) {
    const QRgb c = window.pixel(29 * x + 25, 29 * y + 25);
    if (qGray(c) < 90) return Seen::Black;
    if (qGray(c) > 215 && std::abs(qRed(c) - qBlue(c)) < 30) return Seen::White;
    return Seen::Board;
}

class WindowEndToEnd : public testing::Test {
  protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool", "import"})
            ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty())
                << tool << " is missing: tools/install_deps.sh installs it";
        // The game keeps its settings beside itself, so it runs from a folder of its own.
        ASSERT_TRUE(QFile::copy(GAME_EXECUTABLE, m_home.filePath("pelltar")));
        QFile info(m_home.filePath("INFO.INI"));
        ASSERT_TRUE(info.open(QIODevice::WriteOnly));
        info.write(
            "[PLT]\nuser=Tester\nesc=0\nmodel=0\nai=0\nwin=0\nfail=0\n"
            "recordtime=9999\nrecordstep=9999\n");
        info.close();

        m_server.start("Xvfb",
                       {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        ASSERT_TRUE(m_server.waitForStarted());
        ASSERT_TRUE(Eventually([&] {
            m_server.waitForReadyRead(100);
            m_display += QString::fromLatin1(m_server.readAllStandardOutput());
            return m_display.endsWith('\n');
        }));
        m_display = ":" + m_display.trimmed();
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert("DISPLAY", m_display);
        m_env.insert("QT_QPA_PLATFORM", "xcb");
        m_env.insert("QT_SCALE_FACTOR", "1");
        m_env.remove("QT_SCREEN_SCALE_FACTORS");

        m_game.setProcessEnvironment(m_env);
        m_game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_game.start(m_home.filePath("pelltar"), {});
        ASSERT_TRUE(m_game.waitForStarted());
        ASSERT_TRUE(Eventually([&] {
            m_window = Run("xdotool", {"search", "--name", "PelltarV1.20"}).split('\n').value(0);
            return !m_window.isEmpty();
        })) << "the game's window never appeared";
        // Mapped and placed: its geometry stays put.
        ASSERT_TRUE(Eventually([&] {
            const QString shell = Run("xdotool", {"getwindowgeometry", "--shell", m_window});
            for (const QString& line : shell.split('\n')) {
                if (line.startsWith("X=")) m_origin.setX(line.mid(2).toInt());
                if (line.startsWith("Y=")) m_origin.setY(line.mid(2).toInt());
                if (line.startsWith("WIDTH=")) m_size.setWidth(line.mid(6).toInt());
                if (line.startsWith("HEIGHT=")) m_size.setHeight(line.mid(7).toInt());
            }
            return m_size == QSize(576, 473);
        })) << "window size "
            << m_size.width() << "x" << m_size.height();
    }

    void TearDown() override {
        if (m_game.state() != QProcess::NotRunning) {
            m_game.kill();
            m_game.waitForFinished();
        }
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(3000)) m_server.kill();
        }
    }

    QString Run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.setProcessEnvironment(m_env);
        process.start(program, arguments);
        process.waitForFinished(10000);
        return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    }
    void Click(int x, int y) {
        Run("xdotool", {"mousemove", "--sync", QString::number(m_origin.x() + x),
                        QString::number(m_origin.y() + y), "click", "1"});
    }
    // The game window as it is on the screen now.
    static void Count(const QImage& shot, int& blacks, int& whites) {
        blacks = whites = 0;
        for (int x = 0; x < 15; ++x)
            for (int y = 0; y < 15; ++y) {
                const Seen seen = StoneAt(shot, x, y);
                blacks += seen == Seen::Black;
                whites += seen == Seen::White;
            }
    }
    QImage Shot() {
        const QString file = m_home.filePath("screen.png");
        Run("import", {"-display", m_display, "-window", "root", file});
        return QImage(file).copy(QRect(m_origin, m_size)).convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir m_home;
    QProcess m_server;
    QProcess m_game;
    QProcessEnvironment m_env;
    QString m_display;
    QString m_window;
    QPoint m_origin;
    QSize m_size;
};

TEST_F(WindowEndToEnd, NewGameAndAClickShowTheStoneTheAnswerAndTheSteps) {
    const QRect stepLabel(459, 377, 95, 13);
    QImage before;
    ASSERT_TRUE(Eventually([&] {
        before = Shot();
        return !before.isNull() && StoneAt(before, 0, 0) == Seen::Board;
    }));
    Click(507, 34);  // 新游戏
    QThread::msleep(300);
    const QImage started = Shot();
    Click(29 * 7 + 21, 29 * 7 + 21);  // the centre point

    QImage after;
    int blacks = 0, whites = 0;
    ASSERT_TRUE(Eventually([&] {
        after = Shot();
        blacks = whites = 0;
        for (int x = 0; x < 15; ++x)
            for (int y = 0; y < 15; ++y) {
                const Seen seen = StoneAt(after, x, y);
                blacks += seen == Seen::Black;
                whites += seen == Seen::White;
            }
        // The labels follow once the move is over, a moment after the answer is drawn.
        return blacks == 1 && whites == 1 && after.copy(stepLabel) != started.copy(stepLabel);
    })) << blacks
        << " black and " << whites << " white stones";
    // Kept for a look after the run, beside the test program in the build folder.
    after.save(QStringLiteral(SCREENSHOT_FILE));
    EXPECT_EQ(StoneAt(after, 7, 7), Seen::Black);
    // The stone is a disc on its square: the square's corner still shows the board.
    EXPECT_EQ(after.pixel(29 * 7 + 8, 29 * 7 + 8), before.pixel(29 * 7 + 8, 29 * 7 + 8));
    EXPECT_NE(StoneAt(after, 7, 7), StoneAt(before, 7, 7));
    EXPECT_NE(after.copy(stepLabel), started.copy(stepLabel)) << "the step label did not change";
    EXPECT_EQ(m_game.state(), QProcess::Running);
}

// A second click while the first move's pauses still run is neither lost nor mixed into the
// first move: it is played after it, with its own answer.
TEST_F(WindowEndToEnd, ClickDuringAMoveIsPlayedAfterIt) {
    ASSERT_TRUE(Eventually([&] { return StoneAt(Shot(), 0, 0) == Seen::Board; }));
    Click(507, 34);  // 新游戏
    QThread::msleep(300);
    Click(29 * 7 + 21, 29 * 7 + 21);
    Click(29 * 2 + 21, 29 * 12 + 21);
    int blacks = 0, whites = 0;
    QImage shot;
    ASSERT_TRUE(Eventually([&] {
        shot = Shot();
        Count(shot, blacks, whites);
        return blacks == 2 && whites == 2;
    })) << blacks
        << " black and " << whites << " white stones";
    EXPECT_EQ(StoneAt(shot, 7, 7), Seen::Black);
    EXPECT_EQ(StoneAt(shot, 2, 12), Seen::Black);
}

}  // namespace
