// SPDX-License-Identifier: MIT
// The real game in a real X window: Xvfb, clicks by xdotool, and the screen's pixels read back.
#include <gtest/gtest.h>
#include <signal.h>

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cstring>
#include <string>

#include "tests/support/eventually.h"
#include "tests/support/test_screen.h"

namespace {

// The stone (if any) on point (x, y): sampled inside its disc, away from the board's lines.
enum class Seen { Board, Black, White };
Seen StoneAt(const QImage& window, int x, int y) {
    const QRgb c = window.pixel(29 * x + 25, 29 * y + 25);
    // Stones are grey; the green board is dark as well, but not grey.
    const bool grey = std::abs(qRed(c) - qGreen(c)) < 25 && std::abs(qGreen(c) - qBlue(c)) < 25;
    if (qGray(c) < 90 && grey) return Seen::Black;
    if (qGray(c) > 215 && std::abs(qRed(c) - qBlue(c)) < 30) return Seen::White;
    return Seen::Board;
}

class WindowEndToEnd : public testing::Test {
  protected:
    virtual QString ScreenSize() const { return QStringLiteral("1024x768x24"); }
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool", "xwininfo", "xprop", "import"})
            ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty())
                << tool << " is missing: tools/install_deps.sh installs it";
        // The game keeps its settings beside itself, so it runs from a folder of its own.
        ASSERT_TRUE(QFile::copy(GAME_EXECUTABLE, m_home.filePath("pelltar")));
        ASSERT_NO_FATAL_FAILURE(WriteInfo(0));

        m_env = QProcessEnvironment::systemEnvironment();
        ASSERT_TRUE(m_screen.Start(ScreenSize()));
        m_env.insert("DISPLAY", m_screen.Display());
        m_env.insert("QT_QPA_PLATFORM", "xcb");
        m_env.remove("QT_SCREEN_SCALE_FACTORS");
        // The game's own Chinese, whatever the desktop running the tests speaks.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) m_env.remove(name);
        m_env.insert("LANG", "C.UTF-8");
        // A sanitized game checks its own leaks at exit, but not those of the system's libraries.
        m_env.insert("LSAN_OPTIONS", "suppressions=" LEAK_SUPPRESSIONS);
        // No session bus on the test's screen, and none to start: with no address, the bus
        // library forks a launcher from a thread of its own, and in a sanitized game that child
        // can block for good on the allocator's lock, and the game with it.
        m_env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + m_home.filePath("no-bus"));
    }

    // The settings the game starts with: a player, the boss key (none unless asked), the mode
    // (the player first unless asked), the level.
    void WriteInfo(int level, int mode = 0, int bossKey = 0) {
        QFile info(m_home.filePath("INFO.INI"));
        ASSERT_TRUE(info.open(QIODevice::WriteOnly | QIODevice::Truncate));
        info.write("[PLT]\nuser=Tester\nesc=" + QByteArray::number(bossKey) +
                   "\nmodel=" + QByteArray::number(mode) + "\nai=" + QByteArray::number(level) +
                   "\nwin=0\nfail=0\nrecordtime=9999\nrecordstep=9999\n");
        info.close();
    }
    QByteArray Info() {
        QFile info(m_home.filePath("INFO.INI"));
        return info.open(QIODevice::ReadOnly) ? info.readAll() : QByteArray();
    }
    // Whether the main window is shown, not minimised.
    bool Viewable() { return Run("xwininfo", {"-id", m_window}).contains("Map State: IsViewable"); }

    // Starts the game at a device scale, under a window manager when asked (openbox, as a
    // desktop would have one), and waits until its window is mapped and placed.
    void Launch(int scale = 1, bool windowManager = false) {
        // A second start in the same test keeps the manager already running.
        if (windowManager && !m_screen.ManagerRunning()) {
            ASSERT_TRUE(m_screen.StartManager(m_env));
            m_env.insert("DISPLAY", m_screen.Display());
        }
        QProcessEnvironment env = m_env;
        m_scale = scale;
        env.insert("QT_SCALE_FACTOR", QString::number(scale));
        m_game.setProcessEnvironment(env);
        m_game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_game.start(m_home.filePath("pelltar"), {});
        ASSERT_TRUE(m_game.waitForStarted());
        ASSERT_TRUE(Eventually([&] {
            m_window = Run("xdotool", {"search", "--name", "PelltarV1.20"}).split('\n').value(0);
            return !m_window.isEmpty();
        })) << "the game's window never appeared";
        // Mapped and placed: its geometry stays put.
        const QSize expected = m_expected.isValid() ? m_expected : QSize(576, 473) * scale;
        ASSERT_TRUE(Eventually([&] {
            Geometry(m_window, m_origin, m_size);
            return m_size == expected;
        })) << "window size "
            << m_size.width() << "x" << m_size.height();
        if (windowManager) {
            // Framed, and placed for good: the manager has answered a request made after it
            // put its frame on, and the window stands where it stood before that answer.
            ASSERT_TRUE(Eventually([&] {
                return Run("xprop", {"-id", m_window, "_NET_FRAME_EXTENTS"}).contains("=") &&
                       Active() && Settled();
            })) << "the window manager never placed the window";
        }
    }
    // The manager has given the main window the focus, as it does a new window.
    bool Active() {
        const QString active = Run("xprop", {"-root", "_NET_ACTIVE_WINDOW"});
        return active.section('#', 1).trimmed().toULong(nullptr, 16) == m_window.toULong();
    }
    // The window keeps its place and size over a round trip through the manager; both are read.
    bool Settled() {
        QPoint origin;
        QSize size;
        Geometry(m_window, origin, size);
        if (!m_screen.SyncWithManager()) return false;
        Geometry(m_window, m_origin, m_size);
        return m_origin == origin && m_size == size;
    }

    // The window's client area on the screen; xwininfo, unlike xdotool, reports it right
    // under a reparenting window manager.
    void Geometry(const QString& window, QPoint& origin, QSize& size) {
        const QString info = Run("xwininfo", {"-id", window});
        for (QString line : info.split('\n')) {
            line = line.trimmed();
            const int value = line.section(':', 1).trimmed().toInt();
            if (line.startsWith("Absolute upper-left X:")) origin.setX(value);
            if (line.startsWith("Absolute upper-left Y:")) origin.setY(value);
            if (line.startsWith("Width:")) size.setWidth(value);
            if (line.startsWith("Height:")) size.setHeight(value);
        }
    }

    // The game's windows on the screen now: the main window, and a box or dialog over it.
    QStringList Windows() {
        return Run("xdotool",
                   {"search", "--onlyvisible", "--pid", QString::number(m_game.processId())})
            .split('\n', Qt::SkipEmptyParts);
    }
    // Waits for a window of the game other than the main one, and gives it the focus.
    QString WaitForBox() {
        QString box;
        Eventually([&] {
            for (const QString& window : Windows())
                if (window != m_window) box = window;
            return !box.isEmpty();
        });
        if (!box.isEmpty()) Run("xdotool", {"windowactivate", "--sync", box});
        return box;
    }
    bool BoxGone() {
        return Eventually([&] { return Windows() == QStringList{m_window}; });
    }
    // Real key strokes, to the window that has the focus.
    void Keys(const QString& window, const QStringList& keys) {
        Run("xdotool", QStringList{"windowactivate", "--sync", window});
        Run("xdotool", QStringList{"key", "--delay", "100"} + keys);
    }
    bool GameEnded() { return m_game.waitForFinished(10000); }
    // Black and white stones on the board, once a move's answer is on the screen.
    bool StonesAre(int blacks, int whites) {
        return Eventually([&] {
            int b = 0, w = 0;
            Count(Shot(), b, w);
            return b == blacks && w == whites;
        });
    }

    void TearDown() override {
        if (m_game.state() != QProcess::NotRunning) {
            m_game.kill();
            m_game.waitForFinished();
        }
        m_screen.Stop();
    }

    QString Run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.setProcessEnvironment(m_env);
        process.start(program, arguments);
        process.waitForFinished(10000);
        return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    }
    void Click(int x, int y) {
        // A move to where the pointer already is never ends its --sync: step aside first.
        const QString px = QString::number(m_origin.x() + x),
                      py = QString::number(m_origin.y() + y);
        Run("xdotool", {"mousemove", QString::number(m_origin.x() + x + 3), py, "mousemove",
                        "--sync", px, py, "click", "1"});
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
        // Uncompressed: a wait that polls the screen sees it several times as often.
        const QString file = m_home.filePath("screen.ppm");
        Run("import", {"-display", m_screen.Display(), "-window", "root", "ppm:" + file});
        return QImage(file).copy(QRect(m_origin, m_size)).convertToFormat(QImage::Format_RGB32);
    }
    // Another window of the game with its frame, or with no window the whole screen.
    QImage Shot(const QString& window) {
        const QString file = m_home.filePath("window.png");
        Run("import", {"-display", m_screen.Display(), "-window",
                       window.isEmpty() ? "root" : window, "-frame", file});
        return QImage(file);
    }

    QTemporaryDir m_home;
    CTestScreen m_screen;
    QProcess m_game;
    QProcessEnvironment m_env;
    QString m_window;
    QPoint m_origin;
    QSize m_size;
    // The client size the window opens at; none: the smallest.
    QSize m_expected;
    int m_scale = 1;
};

TEST_F(WindowEndToEnd, NewGameAndAClickShowTheStoneTheAnswerAndTheSteps) {
    ASSERT_NO_FATAL_FAILURE(Launch());
    const QRect stepLabel(459, 388, 95, 13);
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
    ASSERT_NO_FATAL_FAILURE(Launch());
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

// Esc during a game asks first, and Cancel keeps the game; Esc with no game running closes the
// window at once.
TEST_F(WindowEndToEnd, EscapeAsksDuringAGameAndClosesOtherwise) {
    ASSERT_NO_FATAL_FAILURE(Launch(1, true));
    ASSERT_TRUE(StonesAre(0, 0));
    Click(507, 34);  // 新游戏
    Click(29 * 7 + 21, 29 * 7 + 21);
    ASSERT_TRUE(StonesAre(1, 1));

    Keys(m_window, {"Escape"});
    const QString box = WaitForBox();
    ASSERT_FALSE(box.isEmpty()) << "Esc during a game asked nothing";
    QImage question = Shot(box);
    question.save(QStringLiteral(SHOT_FOLDER "/window_e2e_exit_question.png"));
    Keys(box, {"Escape"});  // Cancel
    ASSERT_TRUE(BoxGone());
    EXPECT_EQ(m_game.state(), QProcess::Running);
    EXPECT_TRUE(StonesAre(1, 1)) << "Cancel did not keep the game";

    Click(507, 34);  // 新游戏: the game in play is given up only when the player says so
    const QString newGame = WaitForBox();
    ASSERT_FALSE(newGame.isEmpty()) << "New game during a game asked nothing";
    Keys(newGame, {"shift+Tab", "space"});  // from Cancel, the default, to OK
    ASSERT_TRUE(BoxGone());
    ASSERT_TRUE(StonesAre(0, 0));
    Keys(m_window, {"Escape"});
    EXPECT_TRUE(GameEnded()) << "Esc with no game running did not close the window";
    EXPECT_EQ(m_game.exitCode(), 0);
}

// During a game no stray key or click throws the game away: after Cancel on the exit question,
// Enter asks again and Space does nothing; New game and Ctrl+N ask first, Cancel (the default,
// also by Enter) keeps the game, and OK gives it up as a loss.
TEST_F(WindowEndToEnd, NoKeyOrClickThrowsARunningGameAway) {
    ASSERT_NO_FATAL_FAILURE(Launch(1, true));
    ASSERT_TRUE(StonesAre(0, 0));
    Click(507, 34);  // 新游戏
    Click(29 * 7 + 21, 29 * 7 + 21);
    ASSERT_TRUE(StonesAre(1, 1));

    Keys(m_window, {"Escape"});
    QString box = WaitForBox();
    ASSERT_FALSE(box.isEmpty());
    Keys(box, {"Escape"});
    ASSERT_TRUE(BoxGone());
    Keys(m_window, {"space"});
    QThread::msleep(500);
    EXPECT_EQ(Windows(), QStringList{m_window}) << "Space opened something";
    EXPECT_TRUE(StonesAre(1, 1)) << "Space threw the game away";
    Keys(m_window, {"Return"});
    box = WaitForBox();
    ASSERT_FALSE(box.isEmpty()) << "Enter did nothing";
    Keys(box, {"Escape"});
    ASSERT_TRUE(BoxGone());
    EXPECT_TRUE(StonesAre(1, 1)) << "Enter threw the game away";

    Click(507, 34);  // 新游戏
    box = WaitForBox();
    ASSERT_FALSE(box.isEmpty()) << "New game asked nothing";
    Shot(box).save(QStringLiteral(SHOT_FOLDER "/window_e2e_new_game_question.png"));
    Keys(box, {"Return"});  // Cancel, the default
    ASSERT_TRUE(BoxGone());
    EXPECT_TRUE(StonesAre(1, 1));
    Keys(m_window, {"ctrl+n"});
    box = WaitForBox();
    ASSERT_FALSE(box.isEmpty()) << "Ctrl+N asked nothing";
    Keys(box, {"space"});  // Cancel has the focus
    ASSERT_TRUE(BoxGone());
    EXPECT_TRUE(StonesAre(1, 1));
    EXPECT_TRUE(Info().contains("\nfail=0\n"));

    Keys(m_window, {"ctrl+n"});
    box = WaitForBox();
    ASSERT_FALSE(box.isEmpty());
    Keys(box, {"shift+Tab", "space"});  // OK
    ASSERT_TRUE(BoxGone());
    EXPECT_TRUE(StonesAre(0, 0));
    EXPECT_TRUE(Eventually([&] { return Info().contains("\nfail=1\n"); }))
        << "the game given up did not count as a loss";
    // The new game is on; nothing of the old one is left to dodge.
    Click(29 * 7 + 21, 29 * 7 + 21);
    EXPECT_TRUE(StonesAre(1, 1));
}

// The settings dialog during a game says that its changes wait for the next game, and a level
// chosen then is no way out of a losing game: the game goes on as it was, and New game still
// counts the loss. Between games the panel shows a new opponent at once.
TEST_F(WindowEndToEnd, SettingsWaitForTheNextGameAndTheOpponentIsShown) {
    const QRect opponentLabel(459, 359, 95, 13);
    ASSERT_NO_FATAL_FAILURE(Launch(1, true));
    ASSERT_TRUE(StonesAre(0, 0));
    const QImage before = Shot();
    const auto chooseInSettings = [&](int x, int y) {
        Click(507, 112);  // 功能设置
        const QString box = WaitForBox();
        if (box.isEmpty()) return QImage();
        QPoint origin;
        QSize size;
        Geometry(box, origin, size);
        const QString px = QString::number(origin.x() + x), py = QString::number(origin.y() + y);
        Run("xdotool", {"mousemove", QString::number(origin.x() + x + 3), py, "mousemove", "--sync",
                        px, py, "click", "1"});
        QThread::msleep(200);
        const QImage shot = Shot(box);
        Keys(box, {"Return"});  // 确定
        BoxGone();
        return shot;
    };
    // 大师 between games: the panel names it at once.
    ASSERT_FALSE(chooseInSettings(146, 172).isNull());
    QImage master;
    ASSERT_TRUE(Eventually([&] {
        master = Shot();
        return master.copy(opponentLabel) != before.copy(opponentLabel);
    })) << "the panel did not show the new opponent";
    master.save(QStringLiteral(SHOT_FOLDER "/window_e2e_opponent_master.png"));
    EXPECT_TRUE(Info().contains("\nai=3\n"));

    // 弱智 during a game: stored, but the game goes on against the master.
    Click(507, 34);  // 新游戏
    Click(29 * 7 + 21, 29 * 7 + 21);
    ASSERT_TRUE(StonesAre(1, 1));
    const QImage inPlay = chooseInSettings(146, 104);
    ASSERT_FALSE(inPlay.isNull());
    inPlay.save(QStringLiteral(SHOT_FOLDER "/window_e2e_settings_in_play.png"));
    EXPECT_GT(inPlay.height(), 260) << "no note below the buttons";
    EXPECT_TRUE(Eventually([&] { return Info().contains("\nai=0\n"); }));
    EXPECT_EQ(Shot().copy(opponentLabel), master.copy(opponentLabel));
    Click(507, 34);  // 新游戏
    const QString box = WaitForBox();
    ASSERT_FALSE(box.isEmpty()) << "New game asked nothing";
    Keys(box, {"shift+Tab", "space"});
    ASSERT_TRUE(BoxGone());
    EXPECT_TRUE(Eventually([&] { return Info().contains("\nfail=1\n"); }));
    EXPECT_TRUE(Eventually([&] {
        return Shot().copy(opponentLabel) != master.copy(opponentLabel);
    })) << "the new game's opponent is not on the panel";
}

// SHIFT alone is the boss key; Ctrl+Shift+Z is redo and leaves the window where it is.
TEST_F(WindowEndToEnd, RedoByCtrlShiftZDoesNotMinimiseAndShiftAloneDoes) {
    ASSERT_NO_FATAL_FAILURE(WriteInfo(1, 0, 1));
    ASSERT_NO_FATAL_FAILURE(Launch(1, true));
    ASSERT_TRUE(StonesAre(0, 0));
    Click(507, 34);  // 新游戏
    Click(29 * 7 + 21, 29 * 7 + 21);
    ASSERT_TRUE(StonesAre(1, 1));
    Keys(m_window, {"ctrl+z"});
    ASSERT_TRUE(StonesAre(0, 0));
    Keys(m_window, {"ctrl+shift+z"});
    ASSERT_TRUE(StonesAre(1, 1)) << "Ctrl+Shift+Z did not redo";
    // The keys' releases follow the redo: a later key, straight to the focus (activating the
    // window would bring it back), shows the game is past them, and the manager's round trip
    // that a request to minimise sent before is done.
    Run("xdotool", {"key", "ctrl+z"});
    EXPECT_TRUE(StonesAre(0, 0)) << "the game did not take the key after Ctrl+Shift+Z";
    ASSERT_TRUE(m_screen.SyncWithManager());
    EXPECT_TRUE(Viewable()) << "Ctrl+Shift+Z minimised the window";
    Keys(m_window, {"shift"});
    EXPECT_TRUE(Eventually([&] { return !Viewable(); })) << "SHIFT alone did not minimise";
}

// The result box opens off the winning line, here the middle row under the window's centre,
// and says so; after the game a change of board changes the picture only.
TEST_F(WindowEndToEnd, ResultBoxLeavesTheWinningLineInSightAndTheBoardChangesAlone) {
    const QRect timeLabel(459, 405, 92, 13);
    ASSERT_NO_FATAL_FAILURE(WriteInfo(1, 2));
    ASSERT_NO_FATAL_FAILURE(Launch(1, true));
    ASSERT_TRUE(StonesAre(0, 0));
    Click(507, 34);  // 新游戏
    QThread::msleep(300);
    for (int x = 3; x < 8; ++x) {
        Click(29 * x + 21, 29 * 7 + 21);
        // The fifth stone is drawn with the winning line's marks.
        if (x == 7) break;
        ASSERT_TRUE(StonesAre(x - 2, x - 3));
        Click(29 * x + 21, 29 * 0 + 21);
    }
    const QString box = WaitForBox();
    ASSERT_FALSE(box.isEmpty()) << "no result box";
    QImage screen = Shot(QString());
    screen.save(QStringLiteral(SHOT_FOLDER "/window_e2e_result_box.png"));
    const QString frame = Run("xdotool", {"getwindowgeometry", box});
    QPoint origin;
    QSize size;
    Geometry(box, origin, size);
    const QRect boxOnScreen(origin - QPoint(0, 30), size + QSize(0, 30));
    for (int x = 3; x < 8; ++x) {
        const QRect stone(m_origin + QPoint(29 * x + 7, 29 * 7 + 7), QSize(28, 28));
        EXPECT_FALSE(boxOnScreen.intersects(stone)) << "the box hides the stone on " << x;
    }
    Keys(box, {"Return"});
    ASSERT_TRUE(BoxGone());

    const QImage over = Shot();
    Click(507, 151);  // 换棋盘
    QThread::msleep(1500);
    EXPECT_EQ(Windows(), QStringList{m_window}) << "a question after the game";
    const QImage changed = Shot();
    changed.save(QStringLiteral(SHOT_FOLDER "/window_e2e_board_after_game.png"));
    EXPECT_NE(changed.pixel(3, 3), over.pixel(3, 3)) << "the picture did not change";
    // The stones and the winning line's marks stay as they were.
    int blacks = 0, whites = 0;
    Count(changed, blacks, whites);
    EXPECT_EQ(whites, 4);
    for (int x = 3; x < 8; ++x)
        EXPECT_EQ(changed.pixel(29 * x + 21, 29 * 7 + 21), over.pixel(29 * x + 21, 29 * 7 + 21))
            << "the winning stone on " << x;
    EXPECT_EQ(changed.copy(timeLabel), over.copy(timeLabel)) << "a clock runs again";
}

// A confirmed change of board during a game starts a new game on the new picture: an empty
// board, the step label as at New game, and play going on.
TEST_F(WindowEndToEnd, ConfirmedChangeOfBoardStartsANewGame) {
    const QRect stepLabel(459, 388, 95, 13);
    ASSERT_NO_FATAL_FAILURE(Launch(1, true));
    ASSERT_TRUE(StonesAre(0, 0));
    Click(507, 34);  // 新游戏
    QThread::msleep(300);
    const QImage started = Shot();
    Click(29 * 7 + 21, 29 * 7 + 21);
    ASSERT_TRUE(StonesAre(1, 1));
    const QImage played = Shot();
    ASSERT_NE(played.copy(stepLabel), started.copy(stepLabel));

    // Cancel first: everything stays.
    Click(507, 151);  // 换棋盘
    QString box = WaitForBox();
    ASSERT_FALSE(box.isEmpty()) << "no question before the board changed";
    Keys(box, {"Escape"});
    ASSERT_TRUE(BoxGone());
    EXPECT_TRUE(StonesAre(1, 1));

    Click(507, 151);
    box = WaitForBox();
    ASSERT_FALSE(box.isEmpty());
    Shot(box).save(QStringLiteral(SHOT_FOLDER "/window_e2e_board_question.png"));
    Keys(box, {"shift+Tab", "space"});  // from Cancel, the default, to OK
    ASSERT_TRUE(BoxGone());
    ASSERT_TRUE(StonesAre(0, 0));
    QImage changed;
    ASSERT_TRUE(Eventually([&] {
        changed = Shot();
        return changed.copy(stepLabel) == started.copy(stepLabel);
    })) << "the step label kept the old game's count";
    // Another picture: the board's corner changed.
    EXPECT_NE(changed.pixel(3, 3), played.pixel(3, 3));
    Click(29 * 7 + 21, 29 * 7 + 21);
    EXPECT_TRUE(StonesAre(1, 1)) << "no game on the new board";
    Shot().save(QStringLiteral(SHOT_FOLDER "/window_e2e_new_board.png"));
}

// The master thinks on a thread of its own: the player's stone is on the screen and the turn line
// says so while it thinks, and its answer follows.
TEST_F(WindowEndToEnd, MasterThinksWhileTheWindowShowsTheMoveAndTheTurn) {
    ASSERT_NO_FATAL_FAILURE(WriteInfo(3));
    ASSERT_NO_FATAL_FAILURE(Launch());
    const QRect turnLabel(460, 423, 93, 30);
    ASSERT_TRUE(StonesAre(0, 0));
    Click(507, 34);  // 新游戏
    QThread::msleep(300);
    const QImage started = Shot();
    Click(29 * 7 + 21, 29 * 7 + 21);
    QImage thinking;
    int blacks = 0, whites = 0;
    // The master may answer within half a second: the screen is read back to back, not polled.
    bool seen = false;
    QElapsedTimer timer;
    timer.start();
    while (!seen && timer.elapsed() < 20000) {
        thinking = Shot();
        Count(thinking, blacks, whites);
        seen = blacks == 1 && thinking.copy(turnLabel) != started.copy(turnLabel);
        if (whites > 0) break;
    }
    ASSERT_TRUE(seen) << "the turn line did not change while the master thought";
    ASSERT_EQ(whites, 0) << "the answer came before the thinking was seen";
    thinking.save(QStringLiteral(SHOT_FOLDER "/window_e2e_master_thinking.png"));
    QImage answered;
    ASSERT_TRUE(Eventually([&] {
        answered = Shot();
        Count(answered, blacks, whites);
        return blacks == 1 && whites == 1 && answered.copy(turnLabel) == started.copy(turnLabel);
    })) << blacks
        << " black and " << whites << " white stones";
    answered.save(QStringLiteral(SHOT_FOLDER "/window_e2e_master_answered.png"));
    EXPECT_NE(thinking.copy(turnLabel), answered.copy(turnLabel));
    EXPECT_EQ(m_game.state(), QProcess::Running);
}

// Esc while the master thinks stops it: no answer comes under the question, and Cancel has it
// think again and answer.
TEST_F(WindowEndToEnd, EscapeDuringTheMastersSearchStopsItAndCancelResumesIt) {
    ASSERT_NO_FATAL_FAILURE(WriteInfo(3));
    ASSERT_NO_FATAL_FAILURE(Launch(1, true));
    ASSERT_TRUE(StonesAre(0, 0));
    Click(507, 34);  // 新游戏
    QThread::msleep(300);
    Click(29 * 7 + 21, 29 * 7 + 21);
    Keys(m_window, {"Escape"});
    const QString box = WaitForBox();
    ASSERT_FALSE(box.isEmpty()) << "Esc during the search asked nothing";
    // Longer than the master ever thinks.
    QThread::msleep(2500);
    Keys(box, {"Escape"});  // Cancel
    ASSERT_TRUE(BoxGone());
    // The search starts again only now, and takes the master's time: no white stone yet.
    int blacks = 0, whites = 0;
    Count(Shot(), blacks, whites);
    EXPECT_EQ(blacks, 1);
    EXPECT_EQ(whites, 0) << "the answer was placed under the question";
    EXPECT_TRUE(StonesAre(1, 1)) << "no answer after Cancel";
    EXPECT_EQ(m_game.state(), QProcess::Running);
}

// "大师" chosen with the mouse in the settings dialog is stored as level 3.
TEST_F(WindowEndToEnd, MasterChosenInTheSettingsDialogIsStored) {
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_TRUE(Eventually([&] { return !Shot().isNull(); }));
    Click(507, 112);  // 功能设置
    const QString box = WaitForBox();
    ASSERT_FALSE(box.isEmpty()) << "no settings dialog";
    QPoint origin;
    QSize size;
    Geometry(box, origin, size);
    const auto clickIn = [&](int x, int y) {
        const QString px = QString::number(origin.x() + x), py = QString::number(origin.y() + y);
        Run("xdotool", {"mousemove", QString::number(origin.x() + x + 3), py, "mousemove", "--sync",
                        px, py, "click", "1"});
    };
    clickIn(146, 172);  // 大师
    QThread::msleep(200);
    Shot(box).save(QStringLiteral(SHOT_FOLDER "/window_e2e_settings_master.png"));
    clickIn(134, 285);  // 确定, below the rule and the engine rows
    ASSERT_TRUE(BoxGone());
    QFile info(m_home.filePath("INFO.INI"));
    ASSERT_TRUE(info.open(QIODevice::ReadOnly));
    EXPECT_TRUE(info.readAll().contains("\nai=3\n"));
}

// The hint (H) shows a faded black stone on one point: darker than the board there, lighter than
// a stone, gone again after five seconds; nothing else on the board changes.
class WindowHint : public WindowEndToEnd {
  public:
    void Check() {
        ASSERT_NO_FATAL_FAILURE(WriteInfo(1));
        ASSERT_NO_FATAL_FAILURE(Launch(GetScale()));
        ASSERT_TRUE(Eventually([&] { return !Shot().isNull(); }));
        Click(507 * m_scale, 34 * m_scale);  // 新游戏
        QThread::msleep(300);
        const QImage before = Shot();
        Keys(m_window, {"h"});
        QList<QPoint> changed;
        QImage hinted;
        ASSERT_TRUE(Eventually([&] {
            hinted = Shot();
            changed = ChangedPoints(before, hinted);
            return !changed.isEmpty();
        })) << "no hint on the screen";
        hinted.save(QStringLiteral(SHOT_FOLDER "/window_e2e_hint_%1x.png").arg(m_scale));
        ASSERT_EQ(changed.size(), 1);
        const QPoint at = changed.first();
        const QRgb board = before.pixel(Centre(at.x()), Centre(at.y()));
        const QRgb faded = hinted.pixel(Centre(at.x()), Centre(at.y()));
        EXPECT_LT(qGray(faded), qGray(board) - 20) << "the hint is not darker than the board";
        EXPECT_GT(qGray(faded), 60) << "the hint is as dark as a stone";
        // The square's corner, outside the disc, still shows the board.
        const int corner = (29 * at.x() + 8) * m_scale;
        EXPECT_EQ(hinted.pixel(corner, (29 * at.y() + 8) * m_scale),
                  before.pixel(corner, (29 * at.y() + 8) * m_scale));
        EXPECT_TRUE(Eventually([&] { return ChangedPoints(before, Shot()).isEmpty(); }))
            << "the hint stayed";
    }

  protected:
    virtual int GetScale() const { return 1; }
    // Inside the disc, clear of the lines through its centre.
    int Centre(int k) const { return (29 * k + 25) * m_scale; }
    QList<QPoint> ChangedPoints(const QImage& before, const QImage& after) const {
        QList<QPoint> changed;
        if (after.size() != before.size()) return changed;
        for (int x = 0; x < 15; ++x)
            for (int y = 0; y < 15; ++y)
                if (before.pixel(Centre(x), Centre(y)) != after.pixel(Centre(x), Centre(y)))
                    changed << QPoint(x, y);
        return changed;
    }
};

class WindowHintAtDoubleSize : public WindowHint {
  protected:
    QString ScreenSize() const override { return QStringLiteral("1600x1200x24"); }
    int GetScale() const override { return 2; }
};

TEST_F(WindowHint, FadedStoneShowsAndGoes) {
    Check();
}

TEST_F(WindowHintAtDoubleSize, FadedStoneShowsAndGoes) {
    Check();
}

// The stone played last carries a red marker at its centre, a plain stone none; it moves with
// every stone, and with Undo and Redo from their keys.
TEST_F(WindowEndToEnd, LastMoveMarkerFollowsTheLastStone) {
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_TRUE(StonesAre(0, 0));
    const QImage empty = Shot();
    Click(507, 34);  // 新游戏
    Click(29 * 7 + 21, 29 * 7 + 21);
    ASSERT_TRUE(StonesAre(1, 1));
    const auto marked = [](const QImage& shot) {
        QList<QPoint> points;
        for (int x = 0; x < 15; ++x)
            for (int y = 0; y < 15; ++y) {
                const QRgb c = shot.pixel(29 * x + 20, 29 * y + 20);
                if (qRed(c) > 180 && qGreen(c) < 80 && qBlue(c) < 80) points << QPoint(x, y);
            }
        return points;
    };
    QImage shot;
    ASSERT_TRUE(Eventually([&] {
        shot = Shot();
        return marked(shot).size() == 1;
    })) << "no single marked stone";
    const QPoint answer = marked(shot).value(0);
    EXPECT_EQ(StoneAt(shot, answer.x(), answer.y()), Seen::White);
    // The black stone is plain, and the marked one differs from the board under it.
    EXPECT_EQ(StoneAt(shot, 7, 7), Seen::Black);
    EXPECT_NE(shot.pixel(29 * answer.x() + 20, 29 * answer.y() + 20),
              empty.pixel(29 * answer.x() + 20, 29 * answer.y() + 20));

    Keys(m_window, {"ctrl+z"});
    ASSERT_TRUE(StonesAre(0, 0)) << "Ctrl+Z took nothing back";
    EXPECT_TRUE(marked(Shot()).isEmpty());
    Keys(m_window, {"ctrl+y"});
    ASSERT_TRUE(StonesAre(1, 1)) << "Ctrl+Y played nothing again";
    ASSERT_TRUE(Eventually([&] { return marked(Shot()) == QList<QPoint>{answer}; }));
    Click(29 * 2 + 21, 29 * 12 + 21);
    ASSERT_TRUE(StonesAre(2, 2));
    ASSERT_TRUE(Eventually([&] {
        shot = Shot();
        const QList<QPoint> now = marked(shot);
        return now.size() == 1 && now[0] != answer;
    })) << "the marker did not move on";
    shot.save(QStringLiteral(SHOT_FOLDER "/window_e2e_last_move.png"));
}

// The kept game's "moves=N" line, empty when no game is kept.
QString KeptMoves(const QTemporaryDir& home) {
    QFile kept(home.filePath("RESUME.PSQ"));
    if (!kept.open(QIODevice::ReadOnly)) return {};
    for (const QByteArray& line : kept.readAll().split('\n'))
        if (line.startsWith("moves=")) return QString::fromLatin1(line.trimmed());
    return QStringLiteral("?");
}

// SIGTERM (a desktop logging out, kill), SIGHUP and SIGINT end the game as a close does: the
// running game is kept, even with a question open over it, and the program ends normally.
class WindowQuitSignal : public WindowEndToEnd, public testing::WithParamInterface<int> {};

TEST_P(WindowQuitSignal, KeepsTheRunningGameAndEndsTheProgram) {
    ASSERT_NO_FATAL_FAILURE(Launch(1, true));
    Click(507, 34);  // 新游戏
    Click(29 * 7 + 21, 29 * 7 + 21);
    ASSERT_TRUE(StonesAre(1, 1));
    Click(29 * 3 + 21, 29 * 3 + 21);
    ASSERT_TRUE(StonesAre(2, 2));
    // "真的不玩了吗?" open and unanswered.
    Keys(m_window, {"Escape"});
    ASSERT_FALSE(WaitForBox().isEmpty());
    ASSERT_EQ(::kill(pid_t(m_game.processId()), GetParam()), 0);
    ASSERT_TRUE(GameEnded()) << "the game went on after signal " << GetParam();
    EXPECT_EQ(m_game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_game.exitCode(), 0);
    EXPECT_EQ(KeptMoves(m_home), "moves=4");
}

INSTANTIATE_TEST_SUITE_P(Signals, WindowQuitSignal, testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

// A signal right after a click, while a stone's pause runs: the stones on their way go down, the
// computer's answer with them, and the game is kept whole, before the move or after it, never
// with the player to move twice.
TEST_F(WindowEndToEnd, TerminatedWithinAMoveKeepsAWholeMove) {
    ASSERT_NO_FATAL_FAILURE(Launch(1, false));
    Click(507, 34);  // 新游戏
    Click(29 * 7 + 21, 29 * 7 + 21);
    ASSERT_TRUE(StonesAre(1, 1));
    Click(29 * 3 + 21, 29 * 3 + 21);
    // Into the pause before the answer, once the player's stone is down (200 ms each).
    QThread::msleep(150);
    ASSERT_EQ(::kill(pid_t(m_game.processId()), SIGTERM), 0);
    ASSERT_TRUE(GameEnded());
    EXPECT_EQ(m_game.exitCode(), 0);
    const QString kept = KeptMoves(m_home);
    EXPECT_TRUE(kept == "moves=2" || kept == "moves=4") << kept.toStdString();
}

// While the master thinks, the game is kept with the player's last stone, as a close keeps it.
TEST_F(WindowEndToEnd, TerminatedWhileTheMasterThinksKeepsThePlayersStone) {
    ASSERT_NO_FATAL_FAILURE(WriteInfo(3));
    ASSERT_NO_FATAL_FAILURE(Launch(1, false));
    Click(507, 34);  // 新游戏
    QThread::msleep(300);
    Click(29 * 7 + 21, 29 * 7 + 21);
    // The stone's pause is over, and the master thinks far longer than the rest of the wait.
    QThread::msleep(400);
    ASSERT_EQ(::kill(pid_t(m_game.processId()), SIGTERM), 0);
    ASSERT_TRUE(GameEnded());
    EXPECT_EQ(m_game.exitCode(), 0);
    EXPECT_EQ(KeptMoves(m_home), "moves=1");
}

// The analysis in the real program: key A lays its strip over the board while the master
// thinks, plays nothing however long it thinks, goes again with A, and a signal in the middle of
// its search still ends the program at once with the game kept.
TEST_F(WindowEndToEnd, AnalysisShowsOverTheBoardPlaysNothingAndEndsWithTheProgram) {
    ASSERT_NO_FATAL_FAILURE(Launch(1, true));
    Click(507, 34);  // 新游戏
    Click(29 * 7 + 21, 29 * 7 + 21);
    ASSERT_TRUE(StonesAre(1, 1));
    // Under the strip's lower row, left of its texts.
    const auto stripShown = [&] { return qGray(Shot().pixel(200, 30)) < 80; };
    ASSERT_FALSE(stripShown());
    Keys(m_window, {"a"});
    ASSERT_TRUE(Eventually(stripShown)) << "A showed no analysis";
    Shot().save(QStringLiteral(SHOT_FOLDER "/window_e2e_analysis.png"));
    QThread::msleep(1500);
    Keys(m_window, {"a"});
    ASSERT_TRUE(Eventually([&] { return !stripShown(); })) << "A again left the analysis shown";
    EXPECT_TRUE(StonesAre(1, 1)) << "the analysis played";
    EXPECT_EQ(m_game.state(), QProcess::Running);

    Keys(m_window, {"a"});
    ASSERT_TRUE(Eventually(stripShown));
    ASSERT_EQ(::kill(pid_t(m_game.processId()), SIGTERM), 0);
    ASSERT_TRUE(GameEnded()) << "the analysis held the program";
    EXPECT_EQ(m_game.exitCode(), 0);
    EXPECT_EQ(KeptMoves(m_home), "moves=2");
}

// A kept game is offered at start; Enter (and Space) take it up, the safe answer, and a signal
// while the question is open leaves it kept for the next start.
TEST_F(WindowEndToEnd, TheKeptGameIsTakenUpByEnterAndSurvivesASignalDuringTheQuestion) {
    ASSERT_NO_FATAL_FAILURE(Launch(1, true));
    Click(507, 34);  // 新游戏
    Click(29 * 7 + 21, 29 * 7 + 21);
    ASSERT_TRUE(StonesAre(1, 1));
    ASSERT_EQ(::kill(pid_t(m_game.processId()), SIGTERM), 0);
    ASSERT_TRUE(GameEnded());
    ASSERT_EQ(KeptMoves(m_home), "moves=2");

    for (const char* key : {"", "Return", "space"}) {
        SCOPED_TRACE(key);
        ASSERT_NO_FATAL_FAILURE(Launch(1, false));
        const QString box = WaitForBox();
        ASSERT_FALSE(box.isEmpty()) << "the kept game was not offered";
        if (*key == '\0') {
            Shot(box).save(QStringLiteral(SHOT_FOLDER "/window_e2e_resume_question.png"));
            ASSERT_EQ(::kill(pid_t(m_game.processId()), SIGTERM), 0);
            ASSERT_TRUE(GameEnded());
            EXPECT_EQ(KeptMoves(m_home), "moves=2");
            continue;
        }
        Keys(box, {key});
        ASSERT_TRUE(BoxGone());
        EXPECT_TRUE(StonesAre(1, 1)) << "the kept game did not come back";
        Keys(m_window, {"Escape"});
        const QString quit = WaitForBox();
        ASSERT_FALSE(quit.isEmpty());
        Keys(quit, {key});  // Cancel: the game goes on
        ASSERT_TRUE(BoxGone());
        EXPECT_EQ(m_game.state(), QProcess::Running);
        ASSERT_EQ(::kill(pid_t(m_game.processId()), SIGTERM), 0);
        ASSERT_TRUE(GameEnded());
        EXPECT_EQ(KeptMoves(m_home), "moves=2");
    }
}

// A laptop's screen at double density: 640 x 400 logical pixels, less than the window's height.
class WindowEndToEndOnASmallDenseScreen : public WindowEndToEnd {
  protected:
    QString ScreenSize() const override { return QStringLiteral("1280x800x24"); }
};

// On a double-density screen too small for the window, the window still opens with its title
// bar on the screen, where it can be grabbed.
TEST_F(WindowEndToEndOnASmallDenseScreen, WindowOpensWithItsTitleBarOnTheScreen) {
    ASSERT_NO_FATAL_FAILURE(Launch(2, true));
    const QString extents = Run("xprop", {"-id", m_window, "_NET_FRAME_EXTENTS"});
    const QStringList numbers = extents.section('=', 1).split(',', Qt::SkipEmptyParts);
    ASSERT_EQ(numbers.size(), 4) << extents.toStdString();
    const int left = numbers[0].trimmed().toInt();
    const int top = numbers[2].trimmed().toInt();
    EXPECT_GT(top, 0) << "no title bar";
    // The game puts the frame's corner back on the screen once the manager has framed it.
    Eventually([&] {
        if (!Settled()) return false;
        return m_origin.y() - top >= 0 && m_origin.x() - left >= 0;
    });
    EXPECT_GE(m_origin.y() - top, 0) << "the title bar is above the screen";
    EXPECT_GE(m_origin.x() - left, 0) << "the frame is left of the screen";
    QImage screen = Shot(QString());
    screen.save(QStringLiteral(SHOT_FOLDER "/window_e2e_2x.png"));
}

// The window maximised by a double click on its title bar: the board takes the height, the
// panel stands beside it, a click lands on the point under it at the new size, and the next start
// opens the window maximised again.
class WindowGrows : public WindowEndToEnd {
  protected:
    // Where the window puts the board, in logical pixels: the panel (133 wide) keeps its size and
    // the board and the panel stand together in the middle.
    struct CBoardPlace {
        int left = 0;
        int side = 443;
        double Zoom() const { return side / 443.0; }
        // The device pixel inside point k's disc, clear of its lines, or its centre.
        int Inside(int k, int scale) const { return int((left + (29 * k + 25) * Zoom()) * scale); }
        int Centre(int k, int scale) const { return int((left + (29 * k + 21) * Zoom()) * scale); }
        int Top(int k, int scale) const { return int((29 * k + 25) * Zoom() * scale); }
        int CentreY(int k, int scale) const { return int((29 * k + 21) * Zoom() * scale); }
    };
    CBoardPlace Place() const {
        const int width = m_size.width() / m_scale, height = m_size.height() / m_scale;
        CBoardPlace place;
        place.side = std::min(width - 133, height);
        place.left = (width - place.side - 133) / 2;
        return place;
    }
    Seen StoneOn(const QImage& shot, const CBoardPlace& place, int x, int y) const {
        const QRgb c = shot.pixel(place.Inside(x, m_scale), place.Top(y, m_scale));
        const bool grey = std::abs(qRed(c) - qGreen(c)) < 25 && std::abs(qGreen(c) - qBlue(c)) < 25;
        if (qGray(c) < 90 && grey) return Seen::Black;
        // Scaled smoothly, the white stone's shading reaches a little further in.
        if (qGray(c) > 200 && std::abs(qRed(c) - qBlue(c)) < 30) return Seen::White;
        return Seen::Board;
    }
    int CountStones(const CBoardPlace& place, Seen colour) {
        const QImage shot = Shot();
        int count = 0;
        for (int x = 0; x < 15; ++x)
            for (int y = 0; y < 15; ++y) count += StoneOn(shot, place, x, y) == colour;
        return count;
    }
    void NewGameAndStone(const CBoardPlace& place, int x, int y) {
        const int shift = place.left + place.side - 443;
        Click((507 + shift) * m_scale, 34 * m_scale);  // 新游戏
        QThread::msleep(300);
        Click(place.Centre(x, m_scale), place.CentreY(y, m_scale));
        ASSERT_TRUE(Eventually([&] {
            return CountStones(place, Seen::Black) == 1 && CountStones(place, Seen::White) == 1;
        })) << "no stone and answer at the window's size";
        EXPECT_EQ(StoneOn(Shot(), place, x, y), Seen::Black) << "the stone is not where clicked";
    }
    bool Maximized() {
        return Run("xprop", {"-id", m_window, "_NET_WM_STATE"}).contains("MAXIMIZED_HORZ");
    }
    void Check() {
        ASSERT_NO_FATAL_FAILURE(Launch(GetScale(), true));
        // The game looks at its frame once, 300 ms after it is shown, and a move then would undo
        // a maximise made before; that look leaves no sign to wait on but the time.
        QThread::msleep(400);
        const QString extents = Run("xprop", {"-id", m_window, "_NET_FRAME_EXTENTS"});
        const int top = extents.section('=', 1).section(',', 2, 2).trimmed().toInt();
        const QString x = QString::number(m_origin.x() + m_size.width() / 2);
        const QString y = QString::number(m_origin.y() - std::max(top / 2, 1));
        Run("xdotool",
            {"mousemove", "--sync", x, y, "click", "--repeat", "2", "--delay", "120", "1"});
        ASSERT_TRUE(Eventually([&] {
            Geometry(m_window, m_origin, m_size);
            return Maximized() && m_size.width() > 800 * m_scale;
        })) << "the window did not maximise: "
            << m_size.width() << "x" << m_size.height() << " "
            << Run("xprop", {"-id", m_window, "_NET_WM_STATE"}).toStdString();
        ASSERT_TRUE(Eventually([&] { return Settled(); })) << "the maximised window kept moving";
        const QSize maximized = m_size;
        const CBoardPlace place = Place();
        ASSERT_GT(place.side, 600) << "the board did not grow";
        ASSERT_NO_FATAL_FAILURE(NewGameAndStone(place, 3, 11));
        Shot().save(QStringLiteral(SHOT_FOLDER "/window_e2e_maximised_%1x.png").arg(m_scale));
        Keys(m_window, {"ctrl+z"});
        ASSERT_TRUE(Eventually([&] { return CountStones(place, Seen::Black) == 0; }));
        Keys(m_window, {"Escape"});
        ASSERT_TRUE(GameEnded()) << "Esc with no stone on the board did not close the window";
        QFile info(m_home.filePath("INFO.INI"));
        ASSERT_TRUE(info.open(QIODevice::ReadOnly));
        EXPECT_TRUE(info.readAll().contains("winmax=1"));

        m_expected = maximized;
        ASSERT_NO_FATAL_FAILURE(Launch(GetScale(), true));
        EXPECT_TRUE(Maximized());
        ASSERT_NO_FATAL_FAILURE(NewGameAndStone(Place(), 12, 2));
    }
    virtual int GetScale() const { return 1; }
};

class WindowGrowsAtDoubleSize : public WindowGrows {
  protected:
    QString ScreenSize() const override { return QStringLiteral("2560x1600x24"); }
    int GetScale() const override { return 2; }
};

TEST_F(WindowGrows, MaximisedBoardTakesClicksAndComesBack) {
    Check();
}

TEST_F(WindowGrowsAtDoubleSize, MaximisedBoardTakesClicksAndComesBack) {
    Check();
}

}  // namespace
