// SPDX-License-Identifier: MIT
// Every window, dialog and message box of the game in each language, on a real X screen (CTest
// runs this under xvfb-run at single and double density): each is photographed into the build
// folder, every text must show whole, and in English no Chinese text may be left.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/skin_kit.h"
#include "i18n/translations.h"
#include "tests/i18n/text_fit.h"
#include "tests/support/fake_window_services.h"
#include "ui/about_dlg.h"
#include "ui/dialog_font.h"
#include "ui/dialog_runner.h"
#include "ui/game_dlg.h"
#include "ui/link_label.h"
#include "ui/message_box.h"
#include "ui/net_dlg.h"
#include "ui/settings_dlg.h"

namespace {

// Photographs windows into the build folder and collects what is wrong with their texts.
class CShots {
  public:
    explicit CShots(ELanguage language) : m_language(language) {
        m_prefix = QStringLiteral(SHOT_DIR "/%1_%2x_")
                       .arg(language == ELanguage::English ? "en" : "zh")
                       .arg(qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")));
        QDir().mkpath(QStringLiteral(SHOT_DIR));
    }

    void Take(QWidget& window, const QString& name) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window)) << name.toStdString();
        // Let the window paint before the screen is read.
        QTest::qWait(50);
        const QPixmap shot = window.screen()->grabWindow(window.winId());
        EXPECT_TRUE(shot.save(m_prefix + name + QStringLiteral(".png"))) << name.toStdString();
        taken << name;
        for (const QString& cut : CutTexts(window)) problems << name + QStringLiteral(": ") + cut;
        if (m_language != ELanguage::English) return;
        static const QRegularExpression han(QStringLiteral("\\p{Han}"));
        for (const QString& text : ShownTexts(window))
            if (text.contains(han)) problems << name + QStringLiteral(": untranslated ") + text;
    }

    QStringList taken;
    QStringList problems;

  private:
    ELanguage m_language;
    QString m_prefix;
};

// Photographs each message box as it comes up and answers it with its default button.
class CModalShooter {
  public:
    explicit CModalShooter(CShots& shots) : m_shots(shots) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Look(); });
        m_timer.start(20);
    }
    // The name of the next box to come up.
    void Expect(const QString& name) { m_names << name; }
    const QStringList& Pending() const { return m_names; }

  private:
    void Look() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || m_busy) return;
        m_busy = true;
        m_shots.Take(*box,
                     m_names.isEmpty() ? QStringLiteral("unexpected_box") : m_names.takeFirst());
        box->defaultButton() != nullptr ? box->defaultButton()->click() : box->reject();
        m_busy = false;
    }

    CShots& m_shots;
    QStringList m_names;
    QTimer m_timer;
    bool m_busy = false;
};

// Shows each dialog the window runs, photographs it, and for the About box also the error box
// of a link that could not be opened.
class CShootingDialogs : public CDialogRunner {
  public:
    CShootingDialogs(CShots& shots, CModalShooter& modals) : m_shots(shots), m_modals(modals) {}
    void Run(QDialog& dialog) override {
        dialog.show();
        const bool about = qobject_cast<CAboutDlg*>(&dialog) != nullptr;
        const bool inPlay = dialog.findChild<QLabel*>(QStringLiteral("nextGameNote")) != nullptr;
        m_shots.Take(dialog, about    ? QStringLiteral("about")
                             : inPlay ? QStringLiteral("settings_in_play")
                                      : QStringLiteral("settings"));
        if (about) {
            m_modals.Expect(QStringLiteral("box_link_error"));
            dialog.findChild<CLinkLabel*>(QStringLiteral("helpLink"))->ShowOpenError(2, &dialog);
        }
        dialog.reject();
    }

  private:
    CShots& m_shots;
    CModalShooter& m_modals;
};

struct CLanguageCase {
    ELanguage language;
    const char* name;
};

class WindowShots : public testing::TestWithParam<CLanguageCase> {
  protected:
    static void SetUpTestSuite() {
        // As the game starts: its skin and its face on every window and box.
        SkinKitStartup();
        SkinKitLoadPackage(QString(), QStringLiteral("DEFAULT"), QStringLiteral("SKINMAGIC"));
        SkinKitUseDialogSkin(QStringLiteral("MainFrame"));
        QApplication::setFont(DialogFont());
    }

    void SetUp() override {
        ASSERT_TRUE(translations.Install(GetParam().language));
        // Four-digit counts and records, as a long career shows them: the games below, one of
        // them given up, bring each count to 9999.
        fakes.info.Set("user", QStringLiteral("Tester"));
        fakes.info.Set("win", QStringLiteral("9997"));
        fakes.info.Set("fail", QStringLiteral("9996"));
        fakes.info.Set("recordtime", QStringLiteral("9999"));
        fakes.info.Set("recordstep", QStringLiteral("9999"));
        window = std::make_unique<CGameDlg>(
            CGameServices{fakes.info, fakes.cues, fakes.wait, messages, fakes.clock, dialogs,
                          fakes.links, QStringLiteral("/"), fakes.files, QString()});
        window->show();
    }

    QPushButton* Button(const char* name) {
        return window->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    void NewGame(GameMode mode) {
        fakes.info.Set("model", QString::number(static_cast<int>(mode)));
        Button("newGameButton")->click();
    }
    void ClickPoint(int x, int y) {
        window->OnBoardClick(BoardPitch * x + BoardMargin + 14, BoardPitch * y + BoardMargin + 14);
    }
    // Four stones of the side in the top row, from the left; the fifth at (4, 0) wins.
    void PutFour(Stone stone) {
        for (int x = 0; x < 4; ++x) window->Game().BoardToSetUp().PutStone(x, 0, stone);
    }
    // The human scatters stones along the edges until the computer has made its five.
    void LoseToTheComputer() {
        for (int i = 0; i < 28 && window->Game().Board().Winner() == Stone::Empty; ++i) {
            const int x = i < 14 ? i : 14, y = i < 14 ? 14 : i - 14;
            if (window->Game().Board().At(x, y) == Stone::Empty && (x + y) % 2 == 0)
                ClickPoint(x, y);
        }
        EXPECT_NE(window->Game().Board().Winner(), Stone::Empty);
    }

    CTranslations translations;
    CShots shots{GetParam().language};
    CModalShooter modals{shots};
    // Every service but the boxes and the dialogs, which are shown for real.
    CFakeWindowServices fakes;
    CMessageBox messages;
    CShootingDialogs dialogs{shots, modals};
    std::unique_ptr<CGameDlg> window;
    QTemporaryDir m_files;

    QString Write(const QString& name, const QByteArray& bytes) {
        QFile file(m_files.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
};

TEST_P(WindowShots, EveryWindowAndBoxShowsItsTextsWhole) {
    shots.Take(*window, QStringLiteral("main_opened"));
    modals.Expect(QStringLiteral("box_start_first"));
    ClickPoint(7, 7);
    Button("settingsButton")->click();
    Button("aboutButton")->click();

    for (GameMode mode : {GameMode::HumanFirst, GameMode::ComputerFirst, GameMode::TwoPlayers}) {
        NewGame(mode);
        fakes.clock.now += 3599 * 1000;
        window->Game().Tick();
        shots.Take(*window, QStringLiteral("main_mode%1").arg(static_cast<int>(mode)));
    }
    // Two players: black makes five in the top row while white plays the bottom row.
    for (int x = 0; x < 5; ++x) {
        ClickPoint(x, 0);
        if (x < 4) ClickPoint(x, 14);
        if (x == 1) {
            modals.Expect(QStringLiteral("box_change_board"));
            Button("changeBoardButton")->click();
        }
        if (x == 2) {
            modals.Expect(QStringLiteral("box_exit"));
            Button("exitButton")->click();
        }
        if (x == 3) modals.Expect(QStringLiteral("box_black_won"));
    }
    shots.Take(*window, QStringLiteral("main_black_won"));
    // Then white makes five in the top row while black scatters its stones.
    NewGame(GameMode::TwoPlayers);
    for (int x = 0; x < 5; ++x) {
        ClickPoint(2 * x, 13);
        if (x == 4) modals.Expect(QStringLiteral("box_white_won"));
        ClickPoint(x, 0);
    }

    // Against the computer: the human's fifth stone, or the computer's own five.
    NewGame(GameMode::HumanFirst);
    PutFour(Stone::Black);
    modals.Expect(QStringLiteral("box_human_won_black"));
    ClickPoint(4, 0);
    shots.Take(*window, QStringLiteral("main_human_won"));
    NewGame(GameMode::HumanFirst);
    modals.Expect(QStringLiteral("box_computer_won_white"));
    LoseToTheComputer();
    NewGame(GameMode::ComputerFirst);
    PutFour(Stone::White);
    modals.Expect(QStringLiteral("box_human_won_white"));
    ClickPoint(4, 0);
    NewGame(GameMode::ComputerFirst);
    modals.Expect(QStringLiteral("box_computer_won_black"));
    LoseToTheComputer();
    shots.Take(*window, QStringLiteral("main_computer_won"));

    // Game records: one that cannot be saved, one that cannot be read, a good one opened over a
    // running game (and kept out), then shown on the board.
    ASSERT_TRUE(m_files.isValid());
    NewGame(GameMode::TwoPlayers);
    ClickPoint(7, 7);
    fakes.files.path = m_files.filePath(QStringLiteral("missing/folder/game.psq"));
    modals.Expect(QStringLiteral("box_record_not_saved"));
    window->OnSaveRecord();
    fakes.files.path =
        Write(QStringLiteral("bad.psq"), "Piskvorky 15x15, 11:11, 0\n8,8,0\n99,1,0\n");
    modals.Expect(QStringLiteral("box_record_refused"));
    window->OnOpenRecord();
    fakes.files.path =
        Write(QStringLiteral("good.psq"), "Piskvorky 15x15, 11:11, 0\n8,8,0\n9,9,0\n-1\n");
    modals.Expect(QStringLiteral("box_record_over_game"));
    window->OnOpenRecord();
    // A new game over a game in play asks first (the default keeps the game), and against the
    // computer says that giving up is a loss; so does the settings dialog, that its changes wait.
    modals.Expect(QStringLiteral("box_new_game"));
    NewGame(GameMode::HumanFirst);
    window->Game().NewGame();
    ClickPoint(7, 7);
    modals.Expect(QStringLiteral("box_new_game_loss"));
    NewGame(GameMode::HumanFirst);
    modals.Expect(QStringLiteral("box_record_over_game_loss"));
    window->OnOpenRecord();
    modals.Expect(QStringLiteral("box_change_board_loss"));
    Button("changeBoardButton")->click();
    Button("settingsButton")->click();
    window->Game().GiveUp();
    window->OnOpenRecord();
    shots.Take(*window, QStringLiteral("main_record"));

    // Renju: black's forbidden point crossed, the panel's rule, and the box of a click on it.
    fakes.info.Set("rule", "4");
    NewGame(GameMode::TwoPlayers);
    for (BoardPoint p : {BoardPoint{5, 7}, {0, 0}, {6, 7}, {0, 2}, {7, 5}, {0, 4}, {7, 6}, {0, 6}})
        ClickPoint(p.x, p.y);
    shots.Take(*window, QStringLiteral("main_renju"));
    modals.Expect(QStringLiteral("box_forbidden"));
    ClickPoint(7, 7);
    window->Game().GiveUp();
    fakes.info.Set("rule", "0");

    // The board's context menu.
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(200, 200),
                                window->mapToGlobal(QPoint(200, 200)));
    QApplication::sendEvent(window.get(), &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    shots.Take(*menu, QStringLiteral("context_menu"));
    menu->close();

    // The network game's dialog, as "新游戏" opens it in the network mode with nobody connected,
    // and its line of state.
    NewGame(GameMode::Network);
    auto* network = window->findChild<CNetDlg*>();
    ASSERT_NE(network, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(network));
    shots.Take(*network, QStringLiteral("network_dialog"));
    network->OnJoin();
    shots.Take(*network, QStringLiteral("network_dialog_state"));
    network->close();

    // A win that another program's lock on the settings keeps out until the window closes.
    NewGame(GameMode::HumanFirst);
    fakes.info.locked = true;
    PutFour(Stone::Black);
    modals.Expect(QStringLiteral("box_human_won_black"));
    ClickPoint(4, 0);
    modals.Expect(QStringLiteral("box_result_lost"));
    window->done(0);

    EXPECT_TRUE(modals.Pending().isEmpty()) << modals.Pending().join(' ').toStdString();
    EXPECT_FALSE(shots.taken.contains(QStringLiteral("unexpected_box")))
        << shots.taken.join(' ').toStdString();
    EXPECT_TRUE(shots.problems.isEmpty()) << shots.problems.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowShots,
                         testing::Values(CLanguageCase{ELanguage::Chinese, "Chinese"},
                                         CLanguageCase{ELanguage::English, "English"}),
                         [](const testing::TestParamInfo<CLanguageCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
