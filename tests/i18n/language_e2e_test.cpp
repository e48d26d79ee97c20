// SPDX-License-Identifier: MIT
// The real game in a real X window in each language: started under Xvfb with a desktop's
// language, played with xdotool, its windows found by their titles and photographed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "tests/support/eventually.h"
#include "tests/support/test_screen.h"

namespace {

struct CDesktop {
    const char* name;
    QStringList environment;
    // The titles of the main window, the settings dialog and the Exit question.
    QString mainTitle;
    QString settingsTitle;
    QString exitTitle;
    // Started without INFO.INI, the game makes one with this player's name.
    QString firstName;
};

void PrintTo(const CDesktop& desktop, std::ostream* os) {
    *os << desktop.name;
}

class LanguageEndToEnd : public testing::TestWithParam<CDesktop> {
  protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool", "import"})
            ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty())
                << tool << " is missing: tools/install_deps.sh installs it";
        // The game keeps its settings beside itself, so it runs from a folder of its own.
        ASSERT_TRUE(QFile::copy(GAME_EXECUTABLE, m_home.filePath("pelltar")));
        if (GetParam().firstName.isEmpty()) {
            QFile info(m_home.filePath("INFO.INI"));
            ASSERT_TRUE(info.open(QIODevice::WriteOnly));
            info.write(
                "[PLT]\nuser=Tester\nesc=0\nmodel=0\nai=0\nwin=0\nfail=0\n"
                "recordtime=9999\nrecordstep=9999\n");
        }

        ASSERT_TRUE(m_screen.Start("1024x768x24"));
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert("DISPLAY", m_screen.Display());
        m_env.insert("QT_QPA_PLATFORM", "xcb");
        m_env.insert("QT_SCALE_FACTOR", "1");
        m_env.remove("QT_SCREEN_SCALE_FACTORS");
        for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"}) m_env.remove(name);
        // No session bus, and none to start: the bus library would fork a launcher from a thread,
        // and in a sanitized game that child can block for good on the allocator's lock.
        m_env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + m_home.filePath("no-bus"));

        // The tools read window titles in a UTF-8 locale that exists on every system.
        m_toolEnv = m_env;
        m_toolEnv.insert("LC_ALL", "C.UTF-8");
        QProcessEnvironment game = m_env;
        for (const QString& variable : GetParam().environment)
            game.insert(variable.section('=', 0, 0), variable.section('=', 1));
        m_game.setProcessEnvironment(game);
        m_game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_game.start(m_home.filePath("pelltar"), {});
        ASSERT_TRUE(m_game.waitForStarted());
        m_main = WaitForWindow(GetParam().mainTitle);
        ASSERT_FALSE(m_main.isEmpty()) << "no window titled " << GetParam().mainTitle.toStdString();
        ASSERT_TRUE(Eventually([&] {
            m_origin = Origin(m_main);
            return m_origin.x() >= 0;
        }));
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
        process.setProcessEnvironment(m_toolEnv);
        process.start(program, arguments);
        process.waitForFinished(10000);
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }
    // The game's mapped window with exactly this title; empty when none comes. Titles are read
    // one by one: a search pattern would depend on how the title's encoding came through.
    QString WaitForWindow(const QString& title) {
        QString found;
        Eventually([&] {
            const QString pid = QString::number(m_game.processId());
            for (const QString& id : Run("xdotool", {"search", "--onlyvisible", "--pid", pid})
                                         .split('\n', Qt::SkipEmptyParts))
                if (Run("xdotool", {"getwindowname", id}) == title) found = id;
            return !found.isEmpty();
        });
        return found;
    }
    bool Visible(const QString& id) {
        const QString pid = QString::number(m_game.processId());
        return Run("xdotool", {"search", "--onlyvisible", "--pid", pid}).split('\n').contains(id);
    }
    QPoint Origin(const QString& id) {
        QPoint origin(-1, -1);
        for (const QString& line :
             Run("xdotool", {"getwindowgeometry", "--shell", id}).split('\n')) {
            if (line.startsWith("X=")) origin.setX(line.mid(2).toInt());
            if (line.startsWith("Y=")) origin.setY(line.mid(2).toInt());
        }
        return origin;
    }
    void Click(int x, int y) {
        Run("xdotool", {"mousemove", "--sync", QString::number(m_origin.x() + x),
                        QString::number(m_origin.y() + y), "click", "1"});
    }
    // Escape to the window through the keyboard focus that xdotool gives it, until it closes: a
    // key that comes before the window takes the focus is not its own.
    bool EscapeCloses(const QString& id) {
        return Eventually([&] {
            Run("xdotool", {"windowfocus", "--sync", id});
            Run("xdotool", {"key", "Escape"});
            QThread::msleep(200);
            return !Visible(id);
        });
    }
    // The window as it is on the screen, kept in the build folder for a look after the run.
    QImage Shot(const QString& id, const QString& name) {
        QDir().mkpath(QStringLiteral(SHOT_DIR));
        const QString file = QStringLiteral(SHOT_DIR "/e2e_%1_%2.png").arg(GetParam().name, name);
        Run("import", {"-window", id, file});
        return QImage(file);
    }
    static int Stones(const QImage& window) {
        int stones = 0;
        for (int x = 0; x < 15; ++x)
            for (int y = 0; y < 15; ++y) {
                const QRgb c = window.pixel(29 * x + 25, 29 * y + 25);
                stones += qGray(c) < 90 || (qGray(c) > 215 && std::abs(qRed(c) - qBlue(c)) < 30);
            }
        return stones;
    }

    QTemporaryDir m_home;
    CTestScreen m_screen;
    QProcess m_game;
    QProcessEnvironment m_env;
    QProcessEnvironment m_toolEnv;
    QString m_main;
    QPoint m_origin;
};

// The buttons' centres: the buttons keep their column in every language.
constexpr int ButtonX = 507;
constexpr int NewGameY = 34;
constexpr int SettingsY = 112;
constexpr int ExitY = 229;

TEST_P(LanguageEndToEnd, WindowsSpeakTheDesktopsLanguage) {
    const CDesktop& desktop = GetParam();
    Shot(m_main, "opened");
    if (!desktop.firstName.isEmpty()) {
        QFile info(m_home.filePath("INFO.INI"));
        ASSERT_TRUE(info.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(info.readAll());
        EXPECT_TRUE(text.contains("\nuser=" + desktop.firstName + "\n")) << text.toStdString();
    }
    Click(ButtonX, NewGameY);
    QThread::msleep(300);
    Click(29 * 7 + 21, 29 * 7 + 21);
    ASSERT_TRUE(Eventually([&] { return Stones(Shot(m_main, "played")) == 2; }))
        << "the move and its answer never showed";

    Click(ButtonX, SettingsY);
    const QString settings = WaitForWindow(desktop.settingsTitle);
    ASSERT_FALSE(settings.isEmpty()) << "no dialog titled " << desktop.settingsTitle.toStdString();
    Shot(settings, "settings");
    EXPECT_TRUE(EscapeCloses(settings));

    Click(ButtonX, ExitY);
    const QString question = WaitForWindow(desktop.exitTitle);
    ASSERT_FALSE(question.isEmpty()) << "no box titled " << desktop.exitTitle.toStdString();
    Shot(question, "exit_question");
    EXPECT_TRUE(EscapeCloses(question));
    // Cancel keeps the game.
    EXPECT_EQ(m_game.state(), QProcess::Running);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, LanguageEndToEnd,
    testing::Values(
        CDesktop{"en", {"LANG=en_US.UTF-8"}, "PelltarV1.20 Offline", "Settings", "Notice", {}},
        CDesktop{"zh", {"LANG=zh_CN.UTF-8"}, "PelltarV1.20 单机版", "功能设置", "提示", {}},
        CDesktop{"de_zh",
                 {"LANG=de_DE.UTF-8", "LANGUAGE=de:zh"},
                 "PelltarV1.20 单机版",
                 "功能设置",
                 "提示",
                 {}},
        CDesktop{"en_first_run",
                 {"LANG=en_GB.UTF-8"},
                 "PelltarV1.20 Offline",
                 "Settings",
                 "Notice",
                 "Player"},
        CDesktop{
            "c_first_run", {"LANG=C.UTF-8"}, "PelltarV1.20 单机版", "功能设置", "提示", "玩家"}),
    [](const testing::TestParamInfo<CDesktop>& info) { return std::string(info.param.name); });

}  // namespace
