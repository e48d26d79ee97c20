// SPDX-License-Identifier: MIT
// The master's answer and the hint, thought about on the game's worker thread by a fake that
// holds its answer until the test lets it go.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "core/opponent.h"
#include "tests/support/fake_window_services.h"
#include "ui/board_actions.h"
#include "ui/board_view.h"
#include "ui/game_dlg.h"

namespace {

const QStringList PlaceBlack{"cue dat\\downzi.wav", "wait 200"};
const QStringList PlaceWhite{"wait 200", "cue dat\\downzi.wav"};
const QStringList Records{"read recordtime", "read recordstep"};
const QStringList ExitQuestion{"cue dat\\set.wav", "wait 500",
                               "box 提示|真的不玩了吗?|question|ok-cancel"};

constexpr int Centre(int k) {
    return BoardPitch * k + BoardMargin + 14;
}

// A master that answers only once the test releases it, or at once when told not to hold. Like
// the master, a stop holds until its new game; what it is asked is kept for the test.
class CFakeThinker : public COpponent {
  public:
    explicit CFakeThinker(CWindowTrace& trace) : m_trace(trace) {}

    void StartThinking(const CPosition& position, Colour colour,
                       COpponentListener& listener) override {
        std::unique_lock lock(m_mutex);
        m_asked.push_back({colour, position.MoveCount()});
        m_changed.wait(lock, [this] { return m_stopped || m_released > 0 || !m_hold; });
        if (m_released > 0) --m_released;
        listener.Answered(m_answer);
    }
    void StopThinking() override {
        std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_changed.notify_all();
        m_trace.Add("stop");
    }
    void NewGame() override {
        std::lock_guard lock(m_mutex);
        m_stopped = false;
        m_trace.Add("reset");
    }

    void Answer(BoardPoint point, bool hold) {
        std::lock_guard lock(m_mutex);
        m_answer = point;
        m_hold = hold;
    }
    void Release() {
        std::lock_guard lock(m_mutex);
        ++m_released;
        m_changed.notify_all();
    }
    struct CAsked {
        Colour colour;
        int moves;
        friend bool operator==(const CAsked&, const CAsked&) = default;
    };
    std::vector<CAsked> Asked() {
        std::lock_guard lock(m_mutex);
        return m_asked;
    }

  private:
    CWindowTrace& m_trace;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<CAsked> m_asked;
    BoardPoint m_answer{-1, -1};
    bool m_hold = true;
    bool m_stopped = false;
    int m_released = 0;
};

class GameDlgThinkTest : public testing::Test {
  protected:
    CFakeWindowServices fakes;
    CWindowTrace& trace = fakes.trace;
    CFakeThinker thinker{trace};
    std::unique_ptr<CGameDlg> window;

    ~GameDlgThinkTest() override {
        // A test that failed while the fake held its answer must not hang.
        thinker.Release();
    }
    void Start(GameMode mode, AiLevel level) {
        fakes.info.Set("model", QString::number(static_cast<int>(mode)));
        fakes.info.Set("ai", QString::number(static_cast<int>(level)));
        CGameServices services = fakes.Services();
        services.master = &thinker;
        window = std::make_unique<CGameDlg>(services, nullptr, 1);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        Button("newGameButton")->click();
        trace.Take();
    }
    QPushButton* Button(const char* name) { return window->findChild<QPushButton*>(name); }
    QString Turn() { return window->findChild<QLabel*>("turnLabel")->text(); }
    void ClickPoint(int x, int y) {
        const QPointF at(Centre(x), Centre(y));
        QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(window.get(), &press);
    }
    // Through the shortcut map, as a key from the keyboard goes.
    void PressKey(Qt::Key key) { QTest::keyClick(window.get(), key); }
    // Lets the window's event loop deliver the worker's answer.
    bool WaitForAnswer() {
        return QTest::qWaitFor([this] { return !window->Game().Thinking(); }, 5000);
    }
    void Tick(int seconds) {
        fakes.clock.now += seconds * 1000;
        window->Game().Tick();
    }
    Stone StoneAt(int x, int y) { return window->Game().Board().At(x, y); }
};

TEST_F(GameDlgThinkTest, MasterThinksOnTheWorkerWhileTheWindowGoesOn) {
    Start(GameMode::HumanFirst, AiLevel::Master);
    thinker.Answer({8, 8}, true);
    ClickPoint(7, 7);
    EXPECT_EQ(trace.Take(), PlaceBlack);
    EXPECT_TRUE(window->Game().Thinking());
    EXPECT_EQ(Turn(), QStringLiteral("玩家执黑!\n电脑思考中..."));
    EXPECT_EQ(window->findChild<QLabel*>("stepLabel")->text(), QStringLiteral("步数:1步"));
    EXPECT_FALSE(Button("undoButton")->isEnabled());

    // The clock goes on; clicks and Undo do nothing and are not kept for later.
    Tick(3);
    EXPECT_EQ(window->findChild<QLabel*>("timeLabel")->text(), QStringLiteral("用时:3秒"));
    ClickPoint(3, 3);
    window->OnUndo();
    EXPECT_EQ(trace.Take(), QStringList{});
    EXPECT_EQ(StoneAt(3, 3), Stone::Empty);

    thinker.Release();
    ASSERT_TRUE(WaitForAnswer());
    EXPECT_EQ(trace.Take(), PlaceWhite + Records);
    EXPECT_EQ(StoneAt(8, 8), Stone::White);
    EXPECT_EQ(StoneAt(3, 3), Stone::Empty);
    EXPECT_EQ(window->Game().Board().Steps(), 2);
    EXPECT_EQ(Turn(), QStringLiteral("玩家执黑!\n该玩家下子了!"));
    EXPECT_TRUE(Button("undoButton")->isEnabled());
    EXPECT_EQ(thinker.Asked(), (std::vector<CFakeThinker::CAsked>{{Colour::White, 1}}));

    // The next click is a move again.
    thinker.Answer({9, 9}, false);
    ClickPoint(6, 6);
    ASSERT_TRUE(WaitForAnswer());
    EXPECT_EQ(trace.Take(), PlaceBlack + PlaceWhite + Records);
    EXPECT_EQ(StoneAt(9, 9), Stone::White);
}

// The pauses of a turn are the event loop's own: a click made during the player's stone's pause
// or the answer's is dropped, and never becomes a move once the stone is down.
TEST_F(GameDlgThinkTest, ClickDuringTheAnswersPauseIsDropped) {
    Start(GameMode::HumanFirst, AiLevel::Master);
    thinker.Answer({8, 8}, false);
    fakes.wait.hold = true;
    ClickPoint(7, 7);
    ASSERT_TRUE(fakes.wait.Held());
    ClickPoint(3, 3);
    fakes.wait.End();
    ASSERT_TRUE(WaitForAnswer());
    ASSERT_TRUE(fakes.wait.Held());
    ClickPoint(3, 3);
    window->OnUndo();
    fakes.wait.End();
    EXPECT_EQ(StoneAt(7, 7), Stone::Black);
    EXPECT_EQ(StoneAt(8, 8), Stone::White);
    EXPECT_EQ(StoneAt(3, 3), Stone::Empty);
    EXPECT_EQ(window->Game().Board().Steps(), 2);
    EXPECT_EQ(thinker.Asked().size(), 1U);
}

// At a level that answers at once, what comes in during a turn's pauses is played after the turn,
// in order.
TEST_F(GameDlgThinkTest, ClickDuringALevelOneTurnIsPlayedAfterIt) {
    Start(GameMode::HumanFirst, AiLevel::Normal);
    fakes.wait.hold = true;
    ClickPoint(7, 7);
    ClickPoint(3, 3);
    fakes.wait.End();
    ASSERT_TRUE(fakes.wait.Held());
    ClickPoint(3, 3);
    EXPECT_EQ(StoneAt(3, 3), Stone::Empty);
    fakes.wait.hold = false;
    fakes.wait.End();
    EXPECT_EQ(StoneAt(7, 7), Stone::Black);
    EXPECT_EQ(StoneAt(3, 3), Stone::Black);
    // The second click fell on a stone by then: refused after its cue and pause.
    EXPECT_EQ(window->Game().Board().Steps(), 4);
    EXPECT_TRUE(thinker.Asked().empty());
}

TEST_F(GameDlgThinkTest, MasterWinIsCountedAndAnnouncedAfterItsStone) {
    Start(GameMode::ComputerFirst, AiLevel::Master);
    for (int y = 0; y < 4; ++y) window->Game().BoardToSetUp().PutStone(0, y, Stone::Black);
    thinker.Answer({0, 4}, false);
    ClickPoint(10, 10);
    ASSERT_TRUE(WaitForAnswer());
    const QStringList lines = trace.Take();
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.mid(0, 4), PlaceWhite + PlaceBlack);
    EXPECT_TRUE(lines.contains("cue dat\\error.wav"));
    EXPECT_EQ(lines.last(),
              QStringLiteral("box 战局胜负!|电脑获胜!再接再厉哟!\n请开始新游戏!|information|ok"));
    EXPECT_EQ(window->Game().Session().Outcome(), EGameOutcome::ComputerWins);
    EXPECT_FALSE(window->Game().ClockRunning());
}

// A human five ends the game at once; the master is not asked.
TEST_F(GameDlgThinkTest, HumanFiveNeedsNoAnswer) {
    Start(GameMode::HumanFirst, AiLevel::Master);
    for (int x = 0; x < 4; ++x) window->Game().BoardToSetUp().PutStone(x, 0, Stone::Black);
    ClickPoint(4, 0);
    EXPECT_FALSE(window->Game().Thinking());
    EXPECT_TRUE(thinker.Asked().empty());
    EXPECT_EQ(window->Game().Session().Outcome(), EGameOutcome::HumanWins);
}

TEST_F(GameDlgThinkTest, OtherLevelsAndTwoPlayersNeverAskTheWorker) {
    for (const auto& [mode, level] : {std::pair{GameMode::HumanFirst, AiLevel::Smart},
                                      std::pair{GameMode::TwoPlayers, AiLevel::Master}}) {
        Start(mode, level);
        ClickPoint(7, 7);
        EXPECT_FALSE(window->Game().Thinking());
        EXPECT_EQ(StoneAt(7, 7), Stone::Black);
    }
    EXPECT_TRUE(thinker.Asked().empty());
}

// The ways out of the window while the master thinks; each stops the search before its question.
struct CExitWay {
    const char* name;
    std::function<void(CGameDlg&)> exit;
};

void PrintTo(const CExitWay& way, std::ostream* os) {
    *os << way.name;
}

class ThinkExitTest : public GameDlgThinkTest, public testing::WithParamInterface<CExitWay> {};

TEST_P(ThinkExitTest, StopsTheSearchWithin50Ms) {
    Start(GameMode::HumanFirst, AiLevel::Master);
    thinker.Answer({8, 8}, true);
    ClickPoint(7, 7);
    trace.Take();
    const auto started = std::chrono::steady_clock::now();
    GetParam().exit(*window);
    const auto spent = std::chrono::steady_clock::now() - started;
    EXPECT_LT(spent, std::chrono::milliseconds(50));
    const QStringList closing{"cue to end dat\\exit.wav", "cue dat\\exit.wav"};
    EXPECT_EQ(trace.Take(), QStringList{"stop"} + ExitQuestion + closing);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->Game().Thinking());
    QTest::qWait(20);
    EXPECT_EQ(StoneAt(8, 8), Stone::Empty);
}

TEST_P(ThinkExitTest, StayingThinksTheAnswerAgain) {
    Start(GameMode::HumanFirst, AiLevel::Master);
    thinker.Answer({8, 8}, true);
    ClickPoint(7, 7);
    trace.Take();
    fakes.messages.answers = {false};
    GetParam().exit(*window);
    const QStringList again{"reset"};
    EXPECT_EQ(trace.Take(), QStringList{"stop"} + ExitQuestion + again);
    EXPECT_TRUE(window->Game().Thinking());
    EXPECT_EQ(Turn(), QStringLiteral("玩家执黑!\n电脑思考中..."));
    thinker.Release();
    ASSERT_TRUE(WaitForAnswer());
    EXPECT_EQ(StoneAt(8, 8), Stone::White);
    EXPECT_EQ(thinker.Asked().size(), 2U);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ThinkExitTest,
    testing::Values(CExitWay{"ExitButton",
                             [](CGameDlg& w) { w.findChild<QPushButton*>("exitButton")->click(); }},
                    CExitWay{"Escape",
                             [](CGameDlg& w) {
                                 QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                                 QApplication::sendEvent(&w, &press);
                             }},
                    CExitWay{"CloseBox", [](CGameDlg& w) { w.close(); }}),
    [](const testing::TestParamInfo<CExitWay>& info) { return std::string(info.param.name); });

// A game closed before the master's answer is kept with the player's stone, and goes on at the
// next start with the master answering it.
TEST_F(GameDlgThinkTest, GameClosedWhileTheMasterThinksGoesOnWithItsAnswer) {
    QTemporaryDir dir;
    fakes.settingsDirectory = dir.path() + "/";
    Start(GameMode::HumanFirst, AiLevel::Master);
    thinker.Answer({8, 8}, true);
    ClickPoint(7, 7);
    window->done(0);
    EXPECT_FALSE(window->Game().Thinking());

    CGameServices services = fakes.Services();
    services.master = &thinker;
    window = std::make_unique<CGameDlg>(services, nullptr, 1);
    window->show();
    thinker.Answer({8, 8}, false);
    window->OfferKeptGame();
    EXPECT_EQ(window->Game().Board().Level(), AiLevel::Master);
    ASSERT_TRUE(WaitForAnswer());
    EXPECT_EQ(StoneAt(7, 7), Stone::Black);
    EXPECT_EQ(StoneAt(8, 8), Stone::White);
    EXPECT_EQ(window->Game().Board().Steps(), 2);
    EXPECT_EQ(Turn(), QStringLiteral("玩家执黑!\n该玩家下子了!"));
}

TEST_F(GameDlgThinkTest, NewGameDropsTheAnswerBeingThought) {
    Start(GameMode::HumanFirst, AiLevel::Master);
    thinker.Answer({8, 8}, true);
    ClickPoint(7, 7);
    trace.Take();
    Button("newGameButton")->click();
    // Asked first; the search stops, the loss is stored, and the master hears of the new game.
    const QStringList seen = trace.Take();
    EXPECT_EQ(
        seen.mid(0, 5),
        (QStringList{
            "read model",
            "box 提示!|这一局还没下完。\n放弃它算输一局。\n开始新游戏吗?|exclamation|ok-cancel",
            "cue dat\\set.wav", "stop", "update"}));
    EXPECT_TRUE(seen.contains("reset"));
    EXPECT_FALSE(window->Game().Thinking());
    QTest::qWait(20);
    EXPECT_EQ(StoneAt(7, 7), Stone::Empty);
    EXPECT_EQ(StoneAt(8, 8), Stone::Empty);
    EXPECT_EQ(window->Game().Board().Steps(), 0);
}

TEST_F(GameDlgThinkTest, HintShowsTheMastersChoiceForFiveSecondsAndIsNoMove) {
    Start(GameMode::HumanFirst, AiLevel::Normal);
    thinker.Answer({9, 9}, false);
    PressKey(Qt::Key_H);
    ASSERT_TRUE(WaitForAnswer());
    ASSERT_TRUE(window->View().Hint());
    EXPECT_EQ(*window->View().Hint(), (BoardPoint{9, 9}));
    EXPECT_EQ(thinker.Asked(), (std::vector<CFakeThinker::CAsked>{{Colour::Black, 0}}));
    EXPECT_EQ(trace.Take(), QStringList{});
    EXPECT_EQ(StoneAt(9, 9), Stone::Empty);
    EXPECT_EQ(window->Game().Board().Steps(), 0);
    EXPECT_FALSE(window->Game().Board().HasMoves());
    EXPECT_EQ(Turn(), QStringLiteral("玩家执黑!\n该玩家下子了!"));
    EXPECT_TRUE(window->Game().Session().HintUsed());

    Tick(4);
    EXPECT_TRUE(window->View().Hint());
    Tick(1);
    EXPECT_FALSE(window->View().Hint());

    // Shown again, then gone with the player's move.
    PressKey(Qt::Key_H);
    ASSERT_TRUE(WaitForAnswer());
    EXPECT_TRUE(window->View().Hint());
    ClickPoint(7, 7);
    EXPECT_FALSE(window->View().Hint());
    EXPECT_EQ(StoneAt(7, 7), Stone::Black);
}

// The board's menu item does what H does, and is offered only when a hint can be given.
TEST_F(GameDlgThinkTest, MenuItemGivesTheHintWhenOneCanBeGiven) {
    Start(GameMode::HumanFirst, AiLevel::Master);
    QAction* hint = window->Actions().Action(EBoardCommand::Hint);
    EXPECT_TRUE(hint->isEnabled());
    thinker.Answer({8, 8}, true);
    ClickPoint(7, 7);
    EXPECT_FALSE(hint->isEnabled());
    EXPECT_FALSE(window->Actions().Action(EBoardCommand::Redo)->isEnabled());
    thinker.Release();
    ASSERT_TRUE(WaitForAnswer());
    EXPECT_TRUE(hint->isEnabled());
    thinker.Answer({6, 6}, false);
    hint->trigger();
    ASSERT_TRUE(WaitForAnswer());
    ASSERT_TRUE(window->View().Hint());
    EXPECT_EQ(*window->View().Hint(), (BoardPoint{6, 6}));
}

// Two players are hinted the side to move, with its colour.
TEST_F(GameDlgThinkTest, HintInATwoPlayerGameIsForTheSideToMove) {
    Start(GameMode::TwoPlayers, AiLevel::Normal);
    thinker.Answer({9, 9}, false);
    PressKey(Qt::Key_H);
    ASSERT_TRUE(WaitForAnswer());
    ASSERT_TRUE(window->View().Hint());
    ClickPoint(7, 7);
    thinker.Answer({6, 6}, false);
    PressKey(Qt::Key_H);
    ASSERT_TRUE(WaitForAnswer());
    EXPECT_EQ(thinker.Asked(),
              (std::vector<CFakeThinker::CAsked>{{Colour::Black, 0}, {Colour::White, 1}}));
    ASSERT_TRUE(window->View().Hint());
    EXPECT_EQ(*window->View().Hint(), (BoardPoint{6, 6}));
}

TEST_F(GameDlgThinkTest, HintIsOnlyForThePlayersTurnAgainstTheComputer) {
    Start(GameMode::HumanFirst, AiLevel::Master);
    thinker.Answer({8, 8}, true);
    ClickPoint(7, 7);
    PressKey(Qt::Key_H);
    thinker.Release();
    ASSERT_TRUE(WaitForAnswer());
    EXPECT_FALSE(window->View().Hint());
    EXPECT_EQ(thinker.Asked().size(), 1U);

    // A finished game gives no hint.
    Start(GameMode::HumanFirst, AiLevel::Normal);
    for (int x = 0; x < 4; ++x) window->Game().BoardToSetUp().PutStone(x, 0, Stone::Black);
    ClickPoint(4, 0);
    PressKey(Qt::Key_H);
    EXPECT_FALSE(window->Game().Thinking());
    EXPECT_FALSE(window->Game().Session().HintUsed());
}

// The player may move while the hint is still thought about; the hint is dropped.
TEST_F(GameDlgThinkTest, MoveDuringTheHintsSearchDropsIt) {
    Start(GameMode::HumanFirst, AiLevel::Normal);
    thinker.Answer({9, 9}, true);
    PressKey(Qt::Key_H);
    EXPECT_TRUE(window->Game().Thinking());
    ClickPoint(7, 7);
    EXPECT_FALSE(window->Game().Thinking());
    EXPECT_EQ(StoneAt(7, 7), Stone::Black);
    QTest::qWait(20);
    EXPECT_FALSE(window->View().Hint());
    EXPECT_FALSE(window->Game().Session().HintUsed());
}

// A won game that used a hint counts, but its time and steps are no record.
TEST_F(GameDlgThinkTest, WinAfterAHintCountsButSetsNoRecord) {
    fakes.info.Set("recordtime", "999");
    fakes.info.Set("recordstep", "999");
    Start(GameMode::HumanFirst, AiLevel::Normal);
    thinker.Answer({4, 0}, false);
    PressKey(Qt::Key_H);
    ASSERT_TRUE(WaitForAnswer());
    for (int x = 0; x < 4; ++x) window->Game().BoardToSetUp().PutStone(x, 0, Stone::Black);
    ClickPoint(4, 0);
    EXPECT_EQ(window->Game().Session().Outcome(), EGameOutcome::HumanWins);
    EXPECT_EQ(fakes.info.Get("win"), "2");
    EXPECT_EQ(fakes.info.Get("recordtime"), "999");
    EXPECT_EQ(fakes.info.Get("recordstep"), "999");
    EXPECT_TRUE(trace.Take().contains(
        "box 战局胜负!|玩家获胜!厉害哟!\n请开始新游戏!\n用过提示的一局不创纪录。|information|ok"));
}

}  // namespace
