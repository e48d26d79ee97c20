// SPDX-License-Identifier: MIT
// The main window's game flow, driven headless through its buttons, clicks, keys and clock.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "tests/support/fake_window_services.h"
#include "tests/ui/message_box_catcher.h"
#include "ui/game_dlg.h"
#include "ui/link_label.h"

namespace {

const QStringList PlaceBlack{"cue dat\\downzi.wav", "wait 200"};
const QStringList PlaceWhite{"wait 200", "cue dat\\downzi.wav"};
const QStringList Records{"read recordtime", "read recordstep"};
const QStringList Counts{"update", "read fail", "read win"};
const QStringList WinCounts{"update", "read fail", "read win", "read recordtime",
                            "read recordstep"};

// The pixel at the centre of the stone square of (x, y).
constexpr int Centre(int k) {
    return BoardPitch * k + BoardMargin + 14;
}

class GameDlgTest : public testing::Test {
  protected:
    CFakeWindowServices fakes;
    CWindowTrace& trace = fakes.trace;
    CFakeInfoStore& info = fakes.info;
    CFakeMessages& messages = fakes.messages;
    CFakeClock& clock = fakes.clock;
    CFakeLinkOpener& links = fakes.links;
    std::unique_ptr<CGameDlg> window;

    void Open() {
        window = std::make_unique<CGameDlg>(fakes.Services(), nullptr, 1);
        trace.Take();
    }
    // Opens the window and starts a game in the mode, forgetting what that did.
    void Start(GameMode mode) {
        info.Set("model", QString::number(static_cast<int>(mode)));
        Open();
        Button("newGameButton")->click();
        trace.Take();
    }
    QPushButton* Button(const char* name) { return window->findChild<QPushButton*>(name); }
    QString Label(const char* name) { return window->findChild<QLabel*>(name)->text(); }
    const CBoard& Board() { return window->Game().Board(); }
    void Put(Colour colour, const std::vector<BoardPoint>& points) {
        for (BoardPoint p : points)
            window->Game().BoardToSetUp().PutStone(p.x, p.y, StoneOf(colour));
    }
    void Click(int px, int py) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(px, py), QPointF(px, py),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &press);
    }
    void ClickPoint(int x, int y) { Click(Centre(x), Centre(y)); }
    void Tick(int seconds) {
        clock.now += seconds * 1000;
        window->Game().Tick();
    }
    Stone StoneAt(int x, int y) { return Board().At(x, y); }
};

TEST_F(GameDlgTest, OpeningShowsTheStoredResultsOnTheWoodenBoard) {
    info.Set("user", "<b>Li</b>");
    info.Set("win", "3");
    info.Set("fail", "x");
    info.Set("recordtime", "42");
    Open();
    EXPECT_EQ(window->Game().BoardChoice(), 2);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("PelltarV1.20 单机版"));
    EXPECT_EQ(window->size(), QSize(576, 473));
    EXPECT_EQ(Label("playerLabel"), QStringLiteral("玩 家:<b>Li</b>"));
    EXPECT_EQ(window->findChild<QLabel*>("playerLabel")->textFormat(), Qt::PlainText);
    EXPECT_EQ(Label("scoreLabel"), QStringLiteral("胜/败:3/0"));
    EXPECT_EQ(Label("recordTimeLabel"), QStringLiteral("最短用时:42秒"));
    EXPECT_EQ(Label("recordStepLabel"), QStringLiteral("最少棋步:1步"));
    EXPECT_FALSE(Button("undoButton")->isEnabled());
    EXPECT_FALSE(window->Game().ClockRunning());
    // The wooden picture is on the target: its top-left corner pixel, then the ground below it.
    CSizedDC wood;
    wood.Load(QStringLiteral(":/pictures/board_wood.png"));
    EXPECT_EQ(window->Target().Image().pixel(100, 5), wood.Picture(1).pixel(100, 5));
    EXPECT_NE(window->Target().Image().pixel(100, 444), wood.Picture(1).pixel(100, 442));
}

TEST_F(GameDlgTest, OpeningPlaysItsCuesAndReadsOnlyTheLabelsValues) {
    window = std::make_unique<CGameDlg>(fakes.Services(), nullptr, 1);
    EXPECT_EQ(
        trace.Take(),
        (QStringList{"read sound", "cue dat\\init.wav", "read lastmove", "read numbers",
                     "read board", "read coords", "cue dat\\set.wav", "read user", "read win",
                     "read fail", "read recordtime", "read recordstep", "read ai", "read model",
                     "read rule", "read winwidth", "read winheight", "read winmax"}));
}

struct CClickCase {
    int px;
    int column;  // -1: refused, no stone anywhere
};

void PrintTo(const CClickCase& c, std::ostream* os) {
    *os << "px " << c.px;
}

class ClickMappingTest : public GameDlgTest, public testing::WithParamInterface<CClickCase> {};

TEST_P(ClickMappingTest, PixelGivesColumnByTruncation) {
    const CClickCase c = GetParam();
    Start(GameMode::TwoPlayers);
    Click(c.px, c.px);
    if (c.column < 0) {
        EXPECT_EQ(Board().Steps(), 0);
        EXPECT_EQ(trace.Take(), (QStringList{"read recordtime", "read recordstep"}));
        return;
    }
    EXPECT_EQ(StoneAt(c.column, c.column), Stone::Black);
    EXPECT_EQ(Board().Steps(), 1);
}

INSTANTIATE_TEST_SUITE_P(Pixels, ClickMappingTest,
                         testing::Values(CClickCase{0, 0}, CClickCase{6, 0}, CClickCase{7, 0},
                                         CClickCase{35, 0}, CClickCase{36, 1}, CClickCase{441, 14},
                                         CClickCase{442, -1}, CClickCase{445, -1}));

TEST_F(GameDlgTest, ClickBeforeTheFirstNewGameAsksForOneOnlyOnTheBoard) {
    Open();
    Click(100, 100);
    EXPECT_EQ(trace.Take(),
              (QStringList{"cue dat\\error.wav", "box 提示!|请开始新游戏!|exclamation|ok"}));
    Click(450, 100);
    EXPECT_EQ(trace.Take(), (QStringList{"read recordtime", "read recordstep"}));
    Click(100, 450);
    EXPECT_EQ(trace.Take(), (QStringList{"read recordtime", "read recordstep"}));
    EXPECT_EQ(Board().Steps(), 0);
}

TEST_F(GameDlgTest, NewGameReadsTheSettingsAndShowsTheTurn) {
    info.Set("user", "Wang");
    Open();
    info.Set("model", "1");
    info.Set("ai", "2");
    info.Set("user", "Zhao");
    Button("newGameButton")->click();
    // The window reads the mode first: in the network mode a new game is the other side's to
    // agree to.
    EXPECT_EQ(trace.Take(),
              (QStringList{"read model", "cue dat\\set.wav", "read model", "read ai", "read rule",
                           "read user", "cue dat\\downzi.wav", "wait 200"}));
    EXPECT_EQ(Board().Level(), AiLevel::Smart);
    EXPECT_EQ(StoneAt(7, 7), Stone::Black);
    EXPECT_EQ(Label("playerLabel"), QStringLiteral("玩 家:Zhao"));
    EXPECT_EQ(Label("stepLabel"), QStringLiteral("步数:1步"));
    EXPECT_EQ(Label("turnLabel"), QStringLiteral("玩家执白!\n该玩家下子了!"));
    EXPECT_TRUE(window->Game().ClockRunning());
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

TEST_F(GameDlgTest, TurnLabelFollowsTheMode) {
    const std::pair<GameMode, QString> cases[] = {
        {GameMode::HumanFirst, QStringLiteral("玩家执黑!\n该玩家下子了!")},
        {GameMode::TwoPlayers, QStringLiteral("1执黑,2执白!\n该黑子下子了!")},
        {static_cast<GameMode>(3), QString()},
    };
    for (const auto& [mode, text] : cases) {
        Start(mode);
        EXPECT_EQ(Label("turnLabel"), text) << static_cast<int>(mode);
    }
}

TEST_F(GameDlgTest, UndoIsEnabledOnlyWhileTheComputerFirstBoardHasMoves) {
    Start(GameMode::ComputerFirst);
    EXPECT_FALSE(Button("undoButton")->isEnabled());
    ClickPoint(0, 0);
    EXPECT_EQ(Board().Steps(), 3);
    EXPECT_TRUE(Button("undoButton")->isEnabled());
    trace.Take();
    Button("undoButton")->click();
    EXPECT_EQ(trace.Take(), QStringList{"cue dat\\set.wav"});
    EXPECT_FALSE(Button("undoButton")->isEnabled());
    EXPECT_EQ(Label("stepLabel"), QStringLiteral("步数:1步"));
    EXPECT_EQ(StoneAt(0, 0), Stone::Empty);
    EXPECT_EQ(StoneAt(7, 7), Stone::Black);
}

// One row of the result table: the position before the deciding click, and what follows it.
struct CResultCase {
    const char* name;
    GameMode mode;
    std::vector<BoardPoint> blacks;
    std::vector<BoardPoint> whites;
    BoardPoint click;
    bool whiteToMove;  // two players only
    int elapsed;       // seconds on the clock's last tick
    QStringList trace;
    QString win, fail, recordTime, recordStep;  // stored afterwards
    QString score, recordTimeLabel, recordStepLabel;
    QString turn;  // the turn line once the game is over
};

void PrintTo(const CResultCase& c, std::ostream* os) {
    *os << c.name;
}

class ResultTest : public GameDlgTest, public testing::WithParamInterface<CResultCase> {};

TEST_P(ResultTest, ResultIsCountedRecordedAndAnnounced) {
    const CResultCase& c = GetParam();
    info.Set("win", "5");
    info.Set("fail", "7");
    info.Set("recordtime", "100");
    info.Set("recordstep", "2");
    Start(c.mode);
    Put(Colour::Black, c.blacks);
    Put(Colour::White, c.whites);
    window->Game().BoardToSetUp().SetTurn(c.whiteToMove ? TurnState::WhiteToMove
                                                        : TurnState::BlackToMove);
    Tick(c.elapsed);
    // The counts changed behind the window's back: the stored values are the ones incremented.
    info.Set("win", "6");
    info.Set("fail", "8");
    trace.Take();
    ClickPoint(c.click.x, c.click.y);
    EXPECT_EQ(trace.Take(), c.trace);
    EXPECT_EQ(info.Get("win"), c.win);
    EXPECT_EQ(info.Get("fail"), c.fail);
    EXPECT_EQ(info.Get("recordtime"), c.recordTime);
    EXPECT_EQ(info.Get("recordstep"), c.recordStep);
    EXPECT_EQ(Label("scoreLabel"), c.score);
    EXPECT_EQ(Label("recordTimeLabel"), c.recordTimeLabel);
    EXPECT_EQ(Label("recordStepLabel"), c.recordStepLabel);
    EXPECT_EQ(Label("turnLabel"), c.turn);
    // The result fits its line: nothing of it is cut.
    QLabel* turn = window->findChild<QLabel*>("turnLabel");
    for (const QString& line : c.turn.split('\n'))
        EXPECT_LE(turn->fontMetrics().horizontalAdvance(line), turn->width()) << line;
    EXPECT_FALSE(window->Game().ClockRunning());
    // A finished game keeps its stones until the next game.
    EXPECT_FALSE(Button("undoButton")->isEnabled());
    // Once announced, nothing more is announced or counted.
    ClickPoint(14, 14);
    for (const QString& line : trace.Take()) EXPECT_FALSE(line.startsWith("box")) << line;
    EXPECT_EQ(info.Get("win"), c.win);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ResultTest,
    testing::Values(
        // The human's black five at step 1 in 99 seconds: both records fall.
        CResultCase{
            "HumanBlackWins",
            GameMode::HumanFirst,
            {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
            {},
            {4, 0},
            false,
            99,
            PlaceBlack + Records + QStringList{"cue dat\\win.wav"} + WinCounts +
                QStringList{
                    "write win=7, recordtime=99, recordstep=1",
                    "box 战局胜负!|新纪录!\n玩家获胜!厉害哟!\n请开始新游戏!|information|ok"},
            "7",
            "8",
            "99",
            "1",
            "胜/败:7/8",
            "最短用时:99秒",
            "最少棋步:1步",
            "玩家执黑!\n玩家获胜!"},
        // An equal time is no record; the step count of the opening stone counts (2, equal).
        CResultCase{"HumanWhiteWinsWithoutRecords",
                    GameMode::ComputerFirst,
                    {},
                    {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
                    {4, 0},
                    false,
                    100,
                    PlaceWhite + Records + QStringList{"cue dat\\win.wav"} + WinCounts +
                        QStringList{"write win=7",
                                    "box 战局胜负!|玩家获胜!厉害哟!\n请开始新游戏!|information|ok"},
                    "7",
                    "8",
                    "100",
                    "2",
                    "胜/败:7/8",
                    "最短用时:100秒",
                    "最少棋步:2步",
                    "玩家执白!\n玩家获胜!"},
        // A game of an hour and 50 seconds competes with its whole span, not 50 seconds.
        CResultCase{
            "HumanWinsAfterAnHour",
            GameMode::HumanFirst,
            {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
            {},
            {4, 0},
            false,
            3650,
            PlaceBlack + Records + QStringList{"cue dat\\win.wav"} + WinCounts +
                QStringList{
                    "write win=7, recordstep=1",
                    "box 战局胜负!|新纪录!\n玩家获胜!厉害哟!\n请开始新游戏!|information|ok"},
            "7",
            "8",
            "100",
            "1",
            "胜/败:7/8",
            "最短用时:100秒",
            "最少棋步:1步",
            "玩家执黑!\n玩家获胜!"},
        // The computer's white five on the centre point, which any sound reply takes.
        CResultCase{"ComputerWhiteWins",
                    GameMode::HumanFirst,
                    {},
                    {{3, 7}, {4, 7}, {5, 7}, {6, 7}},
                    {0, 14},
                    false,
                    5,
                    PlaceBlack + PlaceWhite + Records + QStringList{"cue dat\\error.wav"} + Counts +
                        QStringList{"write fail=9",
                                    "box 战局胜负!|电脑获胜,努力!请开始新游戏!|information|ok"},
                    "6",
                    "9",
                    "100",
                    "2",
                    "胜/败:6/9",
                    "最短用时:100秒",
                    "最少棋步:2步",
                    "玩家执黑!\n电脑获胜,努力!"},
        // The computer's black five beside its opening stone; the points it would try first are
        // taken.
        CResultCase{
            "ComputerBlackWins",
            GameMode::ComputerFirst,
            {{7, 8}, {7, 9}, {7, 10}},
            {{6, 6}, {6, 7}, {6, 8}, {8, 6}, {8, 7}, {8, 8}},
            {0, 14},
            false,
            5,
            PlaceWhite + PlaceBlack + Records + QStringList{"cue dat\\error.wav"} + Counts +
                QStringList{"write fail=9",
                            "box 战局胜负!|电脑获胜!再接再厉哟!\n请开始新游戏!|information|ok"},
            "6",
            "9",
            "100",
            "2",
            "胜/败:6/9",
            "最短用时:100秒",
            "最少棋步:2步",
            "玩家执白!\n电脑获胜!"},
        CResultCase{"WhiteWinsTwoPlayers",
                    GameMode::TwoPlayers,
                    {{9, 9}},
                    {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
                    {4, 0},
                    true,
                    5,
                    PlaceWhite + Records +
                        QStringList{"box 战局胜负!|白棋获胜!\n请开始新游戏!|information|ok"},
                    "6",
                    "8",
                    "100",
                    "2",
                    "胜/败:5/7",
                    "最短用时:100秒",
                    "最少棋步:2步",
                    "1执黑,2执白!\n白棋获胜!"},
        CResultCase{"BlackWinsTwoPlayers",
                    GameMode::TwoPlayers,
                    {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
                    {},
                    {4, 0},
                    false,
                    5,
                    PlaceBlack + Records +
                        QStringList{"box 战局胜负!|黑棋获胜!\n请开始新游戏!|information|ok"},
                    "6",
                    "8",
                    "100",
                    "2",
                    "胜/败:5/7",
                    "最短用时:100秒",
                    "最少棋步:2步",
                    "1执黑,2执白!\n黑棋获胜!"}),
    [](const testing::TestParamInfo<CResultCase>& info) { return std::string(info.param.name); });

// The box opens over a board that already shows the winning line.
TEST_F(GameDlgTest, WinningLineIsDrawnBeforeTheMessage) {
    Start(GameMode::TwoPlayers);
    Put(Colour::Black, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    const QRgb before = window->Target().Image().pixel(Centre(2), Centre(0));
    QRgb underTheBox = before;
    messages.onShow = [&] { underTheBox = window->Target().Image().pixel(Centre(2), Centre(0)); };
    ClickPoint(4, 0);
    EXPECT_NE(underTheBox, before);
    EXPECT_GT(qGreen(underTheBox), qRed(underTheBox) + 40);  // a green disc on the black stone
}

// Another game holds the settings folder's lock as the player wins: the window goes on at once
// with the win in its counts, and the result is written as soon as the lock is free, against
// what is stored then.
TEST_F(GameDlgTest, AWinWhileTheSettingsAreLockedIsShownAndWrittenOnceTheyAreFree) {
    info.Set("win", "3");
    info.Set("fail", "0");
    Start(GameMode::HumanFirst);
    info.locked = true;
    Put(Colour::Black, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    ClickPoint(4, 0);
    const QStringList played = trace.Take();
    EXPECT_TRUE(played.contains("update busy")) << played.join(" / ").toStdString();
    EXPECT_TRUE(
        played.contains("box 战局胜负!|新纪录!\n玩家获胜!厉害哟!\n请开始新游戏!|information|ok"));
    EXPECT_EQ(Label("scoreLabel"), QStringLiteral("胜/败:4/0"));
    EXPECT_EQ(info.Get("win"), "3");

    info.Set("win", "10");
    info.locked = false;
    QElapsedTimer bound;
    bound.start();
    while (window->Game().Session().ResultPending() && bound.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(info.Get("win"), "11");
    EXPECT_EQ(Label("scoreLabel"), QStringLiteral("胜/败:11/0"));
}

// Still locked out when the window closes: one last wait, and the player is told what was lost.
TEST_F(GameDlgTest, AResultStillLockedOutAtTheCloseIsToldOf) {
    Start(GameMode::HumanFirst);
    info.locked = true;
    Put(Colour::Black, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    ClickPoint(4, 0);
    trace.Take();
    window->show();
    window->done(0);
    EXPECT_EQ(
        trace.Take(),
        (QStringList{"cue dat\\exit.wav", "update waiting busy",
                     "box 提示|这一局的胜负没能记入 INFO.INI。\n另一个程序一直锁着设置文件夹。|"
                     "exclamation|ok"}));
    EXPECT_FALSE(window->isVisible());
}

const QString ChangeBoardQuestion =
    "box 提示!|正在游戏中进行换棋盘操作\n会刷新游戏进入新游戏\n继续吗?|exclamation|ok-cancel";

TEST_F(GameDlgTest, ChangeBoardDuringAGameAsksAndCancelKeepsEverything) {
    Start(GameMode::TwoPlayers);
    ClickPoint(3, 3);
    Tick(4);
    trace.Take();
    messages.answers = {false};
    Button("changeBoardButton")->click();
    EXPECT_EQ(trace.Take(), QStringList{ChangeBoardQuestion});
    EXPECT_EQ(window->Game().BoardChoice(), 2);
    EXPECT_EQ(StoneAt(3, 3), Stone::Black);
    EXPECT_EQ(Label("stepLabel"), QStringLiteral("步数:1步"));
    EXPECT_EQ(Label("turnLabel"), QStringLiteral("1执黑,2执白!\n该白子下子了!"));
    EXPECT_TRUE(Button("undoButton")->isEnabled());
    Tick(1);
    EXPECT_EQ(Label("timeLabel"), QStringLiteral("用时:5秒"));
}

// The question promises a new game: after OK the window is as New game leaves it, with the
// settings read anew and the clock from zero.
TEST_F(GameDlgTest, ConfirmedChangeOfBoardStartsANewGame) {
    Start(GameMode::TwoPlayers);
    ClickPoint(3, 3);
    ClickPoint(4, 4);
    ClickPoint(5, 5);
    Tick(400);
    info.Set("model", "0");
    info.Set("ai", "2");
    info.Set("user", "Zhao");
    trace.Take();
    Button("changeBoardButton")->click();
    EXPECT_EQ(trace.Take(), (QStringList{ChangeBoardQuestion, "cue dat\\set.wav", "write board=3",
                                         "read model", "read ai", "read rule", "read user"}));
    EXPECT_EQ(window->Game().BoardChoice(), 3);
    EXPECT_EQ(StoneAt(3, 3), Stone::Empty);
    EXPECT_EQ(Board().Mode(), GameMode::HumanFirst);
    EXPECT_EQ(Board().Level(), AiLevel::Smart);
    EXPECT_EQ(Label("playerLabel"), QStringLiteral("玩 家:Zhao"));
    EXPECT_EQ(Label("stepLabel"), QStringLiteral("步数:0步"));
    EXPECT_EQ(Label("turnLabel"), QStringLiteral("玩家执黑!\n该玩家下子了!"));
    EXPECT_FALSE(Button("undoButton")->isEnabled());
    EXPECT_TRUE(window->Game().ClockRunning());
    Tick(2);
    EXPECT_EQ(Label("timeLabel"), QStringLiteral("用时:2秒"));
}

// After a finished game, a new board changes the picture only: no question, no new game, no
// clock; the stones and the winning line stay, drawn on the new picture.
TEST_F(GameDlgTest, ChangeOfBoardAfterAGameChangesThePictureOnly) {
    info.Set("recordtime", "9999");
    info.Set("recordstep", "9999");
    Start(GameMode::HumanFirst);
    Put(Colour::Black, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    ClickPoint(4, 0);
    ASSERT_TRUE(window->Game().Session().Over());
    const QString turn = Label("turnLabel");
    const QString steps = Label("stepLabel");
    const QImage won = window->Target().Image();
    Tick(600);
    trace.Take();
    Button("changeBoardButton")->click();
    EXPECT_EQ(trace.Take(), (QStringList{"cue dat\\set.wav", "write board=3"}));
    EXPECT_TRUE(window->Game().Session().Over());
    EXPECT_FALSE(window->Game().ClockRunning());
    EXPECT_EQ(Label("turnLabel"), turn);
    EXPECT_EQ(Label("stepLabel"), steps);
    EXPECT_EQ(StoneAt(4, 0), Stone::Black);
    // A stone's centre is as it was; the ground between the stones is the new picture's.
    const QImage changed = window->Target().Image();
    EXPECT_EQ(changed.pixel(SquareLeft(2) + 14, SquareLeft(0) + 14),
              won.pixel(SquareLeft(2) + 14, SquareLeft(0) + 14));
    EXPECT_NE(changed.pixel(SquareLeft(7) + 3, SquareLeft(7) + 3),
              won.pixel(SquareLeft(7) + 3, SquareLeft(7) + 3));
}

TEST_F(GameDlgTest, ChangeBoardCyclesWithoutAQuestionBeforeAGame) {
    Open();
    int choices[3];
    for (int& choice : choices) {
        Button("changeBoardButton")->click();
        choice = window->Game().BoardChoice();
    }
    EXPECT_EQ(trace.Take(), (QStringList{"cue dat\\set.wav", "write board=3", "cue dat\\set.wav",
                                         "write board=1", "cue dat\\set.wav", "write board=2"}));
    EXPECT_EQ(choices[0], 3);
    EXPECT_EQ(choices[1], 1);
    EXPECT_EQ(choices[2], 2);
    // Only the picture changed: no game, no clock, no labels.
    EXPECT_FALSE(window->Game().Session().Started());
    EXPECT_FALSE(window->Game().ClockRunning());
    EXPECT_EQ(Label("stepLabel"), QStringLiteral("步数:"));
    EXPECT_EQ(Label("turnLabel"), QString());
}

TEST_F(GameDlgTest, ClockShowsTheWholeSpanOfTheGame) {
    Start(GameMode::HumanFirst);
    EXPECT_EQ(Label("timeLabel"), QStringLiteral("用时:0秒"));
    Tick(3725);
    EXPECT_EQ(Label("timeLabel"), QStringLiteral("用时:3725秒"));
    // A new game shows 0 at once.
    Button("newGameButton")->click();
    EXPECT_EQ(Label("timeLabel"), QStringLiteral("用时:0秒"));
    Tick(2);
    EXPECT_EQ(Label("timeLabel"), QStringLiteral("用时:2秒"));
}

TEST_F(GameDlgTest, ClockDoesNotTickBeforeTheFirstGame) {
    Open();
    Tick(30);
    EXPECT_EQ(Label("timeLabel"), QStringLiteral("用时:"));
}

// SHIFT pressed and let go alone minimises whenever the settings dialog shows the boss key
// ticked: for 1 and 2.
TEST_F(GameDlgTest, BossKeyFollowsItsOptionAndTabPlaysItsCue) {
    const std::pair<const char*, bool> cases[] = {
        {"1", true}, {"2", true}, {"0", false}, {"3", false}, {"-1", false}};
    for (const auto& [option, minimises] : cases) {
        info.Set("esc", option);
        Open();
        window->show();
        QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
        QApplication::sendEvent(window.get(), &shift);
        EXPECT_FALSE(window->isMinimized()) << "minimised on the press " << option;
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &release);
        EXPECT_EQ(window->isMinimized(), minimises) << option;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &tab);
        EXPECT_EQ(trace.Take(), (QStringList{"read esc", "cue dat\\tab.wav"})) << option;
    }
}

// SHIFT inside a chord, before or after its other keys, or with a click between its press and
// its release, is no boss key.
TEST_F(GameDlgTest, BossKeyNeverFiresInsideAChord) {
    using Step = std::tuple<QEvent::Type, int, Qt::KeyboardModifiers>;
    const auto press = [](int key, Qt::KeyboardModifiers m) {
        return Step{QEvent::KeyPress, key, m};
    };
    const auto release = [](int key, Qt::KeyboardModifiers m) {
        return Step{QEvent::KeyRelease, key, m};
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier,
                                ctrl = Qt::ControlModifier, both = ctrl | shift;
    const std::vector<Step> chords[] = {
        // Ctrl+Shift+Z, redo, with the Z taken by its shortcut.
        {press(Qt::Key_Control, ctrl),
         press(Qt::Key_Shift, both),
         {QEvent::ShortcutOverride, Qt::Key_Z, both},
         release(Qt::Key_Shift, ctrl),
         release(Qt::Key_Control, none)},
        // SHIFT first, then Ctrl.
        {press(Qt::Key_Shift, shift), press(Qt::Key_Control, both), release(Qt::Key_Control, shift),
         release(Qt::Key_Shift, none)},
        // A capital letter.
        {press(Qt::Key_Shift, shift), press(Qt::Key_A, shift), release(Qt::Key_A, shift),
         release(Qt::Key_Shift, none)},
    };
    info.Set("esc", "1");
    for (const std::vector<Step>& chord : chords) {
        Open();
        window->show();
        for (const auto& [type, key, modifiers] : chord) {
            QKeyEvent event(type, key, modifiers);
            QApplication::sendEvent(window.get(), &event);
        }
        EXPECT_FALSE(window->isMinimized()) << chord.size();
    }
    Open();
    window->show();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Shift, shift);
    QApplication::sendEvent(window.get(), &down);
    QTest::mouseClick(window.get(), Qt::LeftButton, shift, QPoint(500, 440));
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Shift, none);
    QApplication::sendEvent(window.get(), &up);
    EXPECT_FALSE(window->isMinimized()) << "a shift-click";
}

// The kept game is shown while it is offered; declined, a game the player had moved in is asked
// about again, and only OK then gives it up as a loss; Cancel takes it up after all.
TEST_F(GameDlgTest, DecliningTheKeptGameAsksAgainBeforeItCountsALoss) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    fakes.settingsDirectory = folder.path();
    const QString question = "box 提示|继续上一局吗?|question|ok-default-cancel";
    const QString again =
        "box 提示|不继续上一局就是放弃它,\n算输一局。确定放弃吗?|question|ok-cancel";
    for (const bool giveUp : {false, true}) {
        SCOPED_TRACE(giveUp);
        info.Set("fail", "0");
        Start(GameMode::HumanFirst);
        ClickPoint(7, 7);
        // The window closes mid-game: the game is kept.
        window->done(0);
        window.reset();
        Open();
        bool shown = false;
        messages.onShow = [&] { shown = shown || StoneAt(7, 7) == Stone::Black; };
        messages.answers = {false, giveUp};
        window->OfferKeptGame();
        messages.onShow = nullptr;
        const QStringList seen = trace.Take();
        EXPECT_TRUE(shown) << "the question was asked over an empty board";
        EXPECT_EQ(seen.filter("box "), (QStringList{question, again}));
        EXPECT_EQ(info.Get("fail"), giveUp ? "1" : "0");
        EXPECT_EQ(window->Game().Session().Started(), !giveUp);
        EXPECT_EQ(StoneAt(7, 7), giveUp ? Stone::Empty : Stone::Black);
        window.reset();
    }
}

// A name longer than the panel's label ends in an ellipsis, the whole name in its tooltip; a
// name that fits has none.
TEST_F(GameDlgTest, LongNameIsElidedWithTheWholeNameInTheTooltip) {
    const QString longName = QString("很长的名字").repeated(8);
    info.Set("user", longName);
    Open();
    auto* label = window->findChild<QLabel*>("playerLabel");
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
    EXPECT_EQ(label->toolTip(), longName);
    info.Set("user", "Zhao");
    Open();
    EXPECT_EQ(Label("playerLabel"), QStringLiteral("玩 家:Zhao"));
    EXPECT_TRUE(window->findChild<QLabel*>("playerLabel")->toolTip().isEmpty());
}

// With the sound off no cue is played, the exit cue neither; the settings dialog turns it on
// again at once.
TEST_F(GameDlgTest, SoundSwitchSilencesEveryCue) {
    info.Set("sound", "0");
    Start(GameMode::HumanFirst);
    ClickPoint(7, 7);
    Button("undoButton")->click();
    EXPECT_TRUE(trace.Take().filter("cue ").isEmpty());
    info.Set("sound", "1");
    Button("settingsButton")->click();
    trace.Take();
    Button("newGameButton")->click();
    EXPECT_EQ(trace.Take().filter("cue "), QStringList{"cue dat\\set.wav"});
}

TEST_F(GameDlgTest, SettingsAndAboutRunTheirDialogsAfterTheirCues) {
    Open();
    Button("settingsButton")->click();
    Button("aboutButton")->click();
    EXPECT_EQ(
        trace.Take(),
        (QStringList{"cue dat\\set.wav", "read user", "read esc", "read model", "read ai",
                     "read sound", "read rule", "dialog CSettingsDlg", "read sound", "read ai",
                     "read model", "read rule", "cue dat\\init.wav", "dialog CAboutDlg"}));
}

TEST_F(GameDlgTest, ExitAsksAndOnlyOkEndsTheWindow) {
    Open();
    window->show();
    messages.answers = {false};
    Button("exitButton")->click();
    EXPECT_EQ(trace.Take(), (QStringList{"cue dat\\set.wav", "wait 500",
                                         "box 提示|真的不玩了吗?|question|ok-cancel"}));
    EXPECT_TRUE(window->isVisible());
    Button("exitButton")->click();
    EXPECT_EQ(trace.Take(), (QStringList{"cue dat\\set.wav", "wait 500",
                                         "box 提示|真的不玩了吗?|question|ok-cancel",
                                         "cue to end dat\\exit.wav", "cue dat\\exit.wav"}));
    EXPECT_FALSE(window->isVisible());
}

const QStringList ExitQuestion{"cue dat\\set.wav", "wait 500",
                               "box 提示|真的不玩了吗?|question|ok-cancel"};

// The ways of closing the window besides "退 出": Esc, Enter on the main keys or the keypad, and
// the close box.
struct CCloseWay {
    const char* name;
    std::function<void(CGameDlg&)> close;
};

void PrintTo(const CCloseWay& way, std::ostream* os) {
    *os << way.name;
}

void PressKey(CGameDlg& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&window, &press);
}

class CloseTest : public GameDlgTest, public testing::WithParamInterface<CCloseWay> {
  protected:
    void Close() {
        window->show();
        GetParam().close(*window);
    }
};

// Without a game running the window closes at once; the exit cue still starts.
TEST_P(CloseTest, WithoutARunningGameTheWindowClosesAtOnce) {
    Open();
    // On opening "新游戏" has the focus, and Enter would press it.
    Button("newGameButton")->clearFocus();
    Close();
    EXPECT_EQ(trace.Take(), QStringList{"cue dat\\exit.wav"});
    EXPECT_FALSE(window->isVisible());

    // New game, but no stone yet.
    Start(GameMode::HumanFirst);
    Close();
    EXPECT_EQ(trace.Take(), QStringList{"cue dat\\exit.wav"});
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->Game().ClockRunning());

    // A finished game.
    Start(GameMode::TwoPlayers);
    Put(Colour::Black, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    ClickPoint(4, 0);
    trace.Take();
    Close();
    EXPECT_EQ(trace.Take(), QStringList{"cue dat\\exit.wav"});
    EXPECT_FALSE(window->isVisible());
}

// A running game is never thrown away by one stray key: the Exit question comes first.
TEST_P(CloseTest, DuringAGameTheExitQuestionComesFirst) {
    Start(GameMode::HumanFirst);
    ClickPoint(7, 7);
    trace.Take();
    messages.answers = {false};
    Close();
    EXPECT_EQ(trace.Take(), ExitQuestion);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->Game().ClockRunning());
    EXPECT_EQ(StoneAt(7, 7), Stone::Black);

    Close();
    const QStringList closing{"cue to end dat\\exit.wav", "cue dat\\exit.wav"};
    EXPECT_EQ(trace.Take(), ExitQuestion + closing);
    EXPECT_FALSE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CloseTest,
    testing::Values(CCloseWay{"Escape", [](CGameDlg& w) { PressKey(w, Qt::Key_Escape); }},
                    CCloseWay{"Return", [](CGameDlg& w) { PressKey(w, Qt::Key_Return); }},
                    CCloseWay{"KeypadEnter",
                              [](CGameDlg& w) { PressKey(w, Qt::Key_Enter, Qt::KeypadModifier); }},
                    CCloseWay{"CloseBox", [](CGameDlg& w) { w.close(); }}),
    [](const testing::TestParamInfo<CCloseWay>& info) { return std::string(info.param.name); });

// Enter on a focused button presses that button, from the keypad as from the main keys; no
// button is a default that Enter would press from elsewhere.
TEST_F(GameDlgTest, EnterOnAFocusedButtonPressesItAndNoButtonIsADefault) {
    Start(GameMode::TwoPlayers);
    ClickPoint(3, 3);
    window->show();
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->autoDefault()) << button->objectName();
        EXPECT_FALSE(button->isDefault()) << button->objectName();
    }
    trace.Take();
    QPushButton* undo = Button("undoButton");
    undo->setFocus();
    QKeyEvent keypad(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
    QApplication::sendEvent(undo, &keypad);
    EXPECT_EQ(trace.Take(), QStringList{"cue dat\\set.wav"});
    EXPECT_EQ(StoneAt(3, 3), Stone::Empty);

    Button("settingsButton")->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(Button("settingsButton"), &enter);
    EXPECT_EQ(trace.Take(),
              (QStringList{"cue dat\\set.wav", "read user", "read esc", "read model", "read ai",
                           "read sound", "read rule", "dialog CSettingsDlg", "read sound",
                           "read model", "read ai", "read rule", "read user"}));
    EXPECT_TRUE(window->isVisible());
}

// The turn line tells the truth after every move and every undo of the two-player game.
TEST_F(GameDlgTest, TurnLineFollowsUndoInTheTwoPlayerGame) {
    Start(GameMode::TwoPlayers);
    const QString prefix = QStringLiteral("1执黑,2执白!\n");
    const QString black = prefix + QStringLiteral("该黑子下子了!");
    const QString white = prefix + QStringLiteral("该白子下子了!");
    QStringList seen{Label("turnLabel")};
    ClickPoint(7, 7);
    seen << Label("turnLabel");
    ClickPoint(8, 8);
    seen << Label("turnLabel");
    Button("undoButton")->click();
    seen << Label("turnLabel");
    Button("undoButton")->click();
    seen << Label("turnLabel");
    EXPECT_EQ(seen, (QStringList{black, white, black, white, black}));
}

// In a one-player game undo gives the move back to the player, and the line says so.
TEST_F(GameDlgTest, TurnLineAfterUndoInTheOnePlayerGame) {
    Start(GameMode::ComputerFirst);
    ClickPoint(0, 0);
    Button("undoButton")->click();
    EXPECT_EQ(Label("turnLabel"), QStringLiteral("玩家执白!\n该玩家下子了!"));
    EXPECT_EQ(Label("stepLabel"), QStringLiteral("步数:1步"));
}

// F1 is the application's Help command: the help window opens inside the game, and the desktop
// is never asked.
TEST_F(GameDlgTest, HelpKeyOpensTheHelpWindow) {
    Open();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F1);
    EXPECT_EQ(trace.Take(), QStringList{"dialog CHelpDlg"});
    // Over a modal dialog of the game too, once.
    QDialog dialog(window.get());
    dialog.setModal(true);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(&dialog, Qt::Key_F1);
    EXPECT_EQ(trace.Take(), QStringList{"dialog CHelpDlg"});
}

}  // namespace
