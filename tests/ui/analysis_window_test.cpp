// SPDX-License-Identifier: MIT
// The analysis mode and setting a position up in the window: the keys, the overlay that follows
// the analysis, the set-up's clicks and refusals, and a close that ends the thinking.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "session/analysis.h"
#include "session/analysis_texts.h"
#include "tests/support/fake_analysis_engine.h"
#include "tests/support/fake_window_services.h"
#include "ui/analysis_overlay.h"
#include "ui/board_actions.h"
#include "ui/board_view.h"
#include "ui/game_dlg.h"

namespace {

// Long enough for a loaded machine; the waits end as soon as the window shows what they wait for.
constexpr int WaitMs = 10000;

constexpr int Centre(int k) {
    return BoardPitch * k + BoardMargin + 14;
}

class AnalysisWindowTest : public testing::Test {
  protected:
    CFakeWindowServices fakes;
    CWindowTrace& trace = fakes.trace;
    CFakeInfoStore& info = fakes.info;
    CFakeAnalysisEngine engine;
    std::unique_ptr<CGameDlg> window;

    void Open(GameMode mode) {
        info.Set("model", QString::number(static_cast<int>(mode)));
        CGameServices services = fakes.Services();
        services.analysis = &engine;
        window = std::make_unique<CGameDlg>(services, nullptr, 1);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        trace.Take();
    }
    void ClickPoint(int x, int y) {
        const QPointF at(Centre(x), Centre(y));
        QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(window.get(), &press);
    }
    void Key(Qt::Key key) { QTest::keyClick(window.get(), key); }
    QAction* Action(EBoardCommand command) { return window->Actions().Action(command); }
    QString Turn() { return window->findChild<QLabel*>("turnLabel")->text(); }
};

TEST_F(AnalysisWindowTest, KeyAShowsTheLineOverTheBoardUntilItIsPressedAgain) {
    CMasterProgress progress;
    progress.score = 120;
    progress.depth = 7;
    progress.nodes = 45678;
    progress.line[0] = {8, 8};
    progress.line[1] = {6, 6};
    progress.lineLength = 2;
    engine.script = {progress};
    Open(GameMode::TwoPlayers);
    window->findChild<QPushButton*>("newGameButton")->click();
    ClickPoint(7, 7);
    ASSERT_EQ(window->Game().Board().At(7, 7), Stone::Black);
    const CAnalysisOverlay& overlay = window->Overlay();
    EXPECT_FALSE(overlay.isVisible());

    Key(Qt::Key_A);
    EXPECT_TRUE(Action(EBoardCommand::Analysis)->isChecked());
    EXPECT_TRUE(overlay.isVisible());
    engine.AwaitSent(1);
    EXPECT_EQ(engine.Asked()[0].toMove, Colour::White);
    ASSERT_TRUE(QTest::qWaitFor([&] { return overlay.Shown().has_value(); }, WaitMs));
    EXPECT_EQ(overlay.Shown()->line, (std::vector<BoardPoint>{{8, 8}, {6, 6}}));
    EXPECT_EQ(SearchText(*overlay.Shown()), "深度 7/0 节点 45.7K");
    // The overlay covers the view and lets its clicks through: the game goes on under it.
    EXPECT_EQ(overlay.geometry(), window->View().rect());
    ClickPoint(8, 8);
    EXPECT_EQ(window->Game().Board().At(8, 8), Stone::White);
    engine.AwaitSent(2);
    EXPECT_EQ(engine.Stops(), 1);
    EXPECT_EQ(engine.Asked()[1].toMove, Colour::Black);

    Key(Qt::Key_A);
    EXPECT_FALSE(Action(EBoardCommand::Analysis)->isChecked());
    EXPECT_FALSE(overlay.isVisible());
    EXPECT_EQ(engine.Stops(), 2);
    EXPECT_FALSE(window->Analysis().Thinking());
}

TEST_F(AnalysisWindowTest, ClosingTheWindowEndsTheThinkingAtOnce) {
    Open(GameMode::TwoPlayers);
    Key(Qt::Key_A);
    engine.AwaitSent(1);
    ASSERT_TRUE(window->Analysis().Thinking());
    // The engine holds until it is stopped: a close that did not stop it would never return.
    window.reset();
    EXPECT_EQ(engine.Stops(), 1);
}

TEST_F(AnalysisWindowTest, KeysPAndTSetAPositionUpThatPlaysOnOnlyWhenAGameCouldReachIt) {
    Open(GameMode::HumanFirst);
    EXPECT_FALSE(Action(EBoardCommand::SetUpSide)->isEnabled());
    Key(Qt::Key_P);
    ASSERT_TRUE(window->Game().SettingUp());
    EXPECT_TRUE(Action(EBoardCommand::SetUpSide)->isEnabled());
    EXPECT_TRUE(Action(EBoardCommand::PlayOnBlack)->isEnabled());
    EXPECT_EQ(Turn(), "摆棋: 黑方走\n点击放子或取子");
    ClickPoint(7, 7);
    ClickPoint(8, 8);
    ClickPoint(8, 8);
    ClickPoint(9, 9);
    EXPECT_EQ(window->Game().Board().At(7, 7), Stone::Black);
    EXPECT_EQ(window->Game().Board().At(8, 8), Stone::White);
    Key(Qt::Key_T);
    EXPECT_EQ(Turn(), "摆棋: 白方走\n点击放子或取子");
    trace.Take();
    // Two black stones and one white with white to move: black is one ahead, as in a game.
    Action(EBoardCommand::PlayOnBlack)->trigger();
    EXPECT_FALSE(window->Game().SettingUp());
    EXPECT_TRUE(window->Game().Session().Practice());
    EXPECT_EQ(window->Game().Board().MoveCount(), 4);  // the computer answered as white

    Key(Qt::Key_P);
    ASSERT_TRUE(fakes.messages.answers.empty());
    ASSERT_TRUE(window->Game().SettingUp());
    ClickPoint(0, 0);  // one black stone more
    trace.Take();
    Action(EBoardCommand::PlayOnTwoPlayers)->trigger();
    EXPECT_TRUE(window->Game().SettingUp());
    const QStringList shown = trace.Take();
    EXPECT_TRUE(shown.filter("box 提示!|这个局面不能接着下").size() == 1)
        << shown.join("\n").toStdString();
}

}  // namespace
