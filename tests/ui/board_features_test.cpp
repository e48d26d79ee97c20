// SPDX-License-Identifier: MIT
// The board's context menu and what it offers: shortcuts, the marker and numbers, redo, records
// with their replay, and the game kept when the window closes.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "record/psq_record.h"
#include "record/resume_file.h"
#include "session/game_record.h"
#include "session/record_replay.h"
#include "tests/support/fake_window_services.h"
#include "ui/board_actions.h"
#include "ui/board_view.h"
#include "ui/game_dlg.h"

namespace {

// The cues around a stone depend on its colour: black's sound comes before the pause, white's
// after it. The tests join these lists with Records to get the whole trace of one move.
const QStringList PlaceBlack{"cue dat\\downzi.wav", "wait 200"};
const QStringList PlaceWhite{"wait 200", "cue dat\\downzi.wav"};
// The store reads that follow a stone played by redo, in this order.
const QStringList Records{"read recordtime", "read recordstep"};

// The pixel at the middle of square k, the same for columns and rows: square 0 is at the margin
// plus 14, and each further square adds one pitch. It serves as a window position for clicks and
// as a pixel of the view's picture at scale 1.
constexpr int Centre(int k) {
    return BoardPitch * k + BoardMargin + 14;
}

// Tests set the store's values first, then call Open() or Start(), act through buttons, actions or
// clicks, and compare what the trace recorded since the last Take(). The three references point
// into `fakes`, which therefore comes before them; `window` comes last so that it is destroyed
// while the services it uses still exist.
class BoardFeaturesTest : public testing::Test {
  protected:
    QTemporaryDir dir;
    CFakeWindowServices fakes;
    CWindowTrace& trace = fakes.trace;
    CFakeInfoStore& info = fakes.info;
    CFakeMessages& messages = fakes.messages;
    std::unique_ptr<CGameDlg> window;

    // Builds a window without showing it and drops what this recorded. A window from an earlier
    // call is destroyed once the new one is built, so values meant for the new one must be in the
    // store before the call.
    void Open(int scale = 1) {
        window = std::make_unique<CGameDlg>(fakes.Services(), nullptr, scale);
        trace.Take();
    }
    // Opens a fresh window and begins a game in it. The mode goes through the store because the
    // new-game button reads "model" from there; the cues and reads of the start are dropped from
    // the trace.
    void Start(GameMode mode) {
        info.Set("model", QString::number(static_cast<int>(mode)));
        info.Set("user", "Tester");
        Open();
        Button("newGameButton")->click();
        trace.Take();
    }
    // Shown and active, so that the window's shortcuts answer keys.
    void Activate() {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        trace.Take();
    }
    // The name is the object name the window gives the widget, so a rename there has to be made in
    // these tests as well.
    QPushButton* Button(const char* name) { return window->findChild<QPushButton*>(name); }
    QString Label(const char* name) { return window->findChild<QLabel*>(name)->text(); }
    QAction* Action(EBoardCommand command) { return window->Actions().Action(command); }
    const CBoard& Board() { return window->Game().Board(); }
    // Takes board points from 0 to 14 and sends a mouse press alone, straight to the window. The
    // move is made on the press, before sendEvent returns, and the window need not be shown for
    // it.
    void ClickPoint(int x, int y) {
        const QPointF at(Centre(x), Centre(y));
        QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(window.get(), &press);
    }
    // Replaces a file of the same name in the test's own directory. The bytes are flushed when
    // `file` is destroyed at the return, so the caller can open the path at once. An empty path
    // means that the file could not be opened.
    QString Write(const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return {};
        file.write(bytes);
        return path;
    }
    // A file that is missing reads the same as an empty one.
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(BoardFeaturesTest, MenuListsEveryItemWithItsShortcut) {
    Open();
    QStringList items;
    for (QAction* action : window->Actions().Menu().actions()) {
        if (action->isSeparator()) continue;
        QStringList keys;
        for (const QKeySequence& key : action->shortcuts()) keys << key.toString();
        // The space stands even when an action has no shortcut, which is why two of the expected
        // texts end in one. Several shortcuts are joined by spaces, as for redo.
        items << action->text() + " " + keys.join(" ") + (action->isCheckable() ? " [x]" : "");
    }
    EXPECT_EQ(items,
              (QStringList{"悔 棋 Ctrl+Z", "重做 Ctrl+Y Ctrl+Shift+Z", "提示 H",
                           "保存棋谱... Ctrl+S", "打开棋谱... Ctrl+O", "新游戏 Ctrl+N", "认输 ",
                           "网络对弈... Ctrl+L", "标记最后一手 M [x]", "显示手数 N [x]",
                           "显示坐标 C [x]", "棋谱第一手 Home", "棋谱上一手 Left",
                           "棋谱下一手 Right", "棋谱最后一手 End", "从这里继续 ", "帮助 F1"}));
    for (QAction* action : window->Actions().Menu().actions())
        EXPECT_TRUE(action->isShortcutVisibleInContextMenu()) << action->text().toStdString();
    // Before a game nothing can be taken back, redone, saved or stepped through.
    for (EBoardCommand off :
         {EBoardCommand::Undo, EBoardCommand::Redo, EBoardCommand::Hint, EBoardCommand::SaveRecord,
          EBoardCommand::ReplayFirst, EBoardCommand::ReplayNext})
        EXPECT_FALSE(Action(off)->isEnabled());
    EXPECT_TRUE(Action(EBoardCommand::NewGame)->isEnabled());
    // With nothing in the store the last-move marker starts switched on and the numbers switched
    // off.
    EXPECT_TRUE(Action(EBoardCommand::LastMove)->isChecked());
    EXPECT_FALSE(Action(EBoardCommand::Numbers)->isChecked());
}

TEST_F(BoardFeaturesTest, RightClickAndTheMenuKeyOpenTheMenuOnTheBoardOnly) {
    Open();
    Activate();
    QMenu& menu = window->Actions().Menu();
    // This point lies beside the board; the one used next, (100, 100), lies on it.
    QContextMenuEvent outside(QContextMenuEvent::Mouse, QPoint(500, 100),
                              window->mapToGlobal(QPoint(500, 100)));
    QApplication::sendEvent(window.get(), &outside);
    EXPECT_FALSE(menu.isVisible());
    QContextMenuEvent onBoard(QContextMenuEvent::Mouse, QPoint(100, 100),
                              window->mapToGlobal(QPoint(100, 100)));
    QApplication::sendEvent(window.get(), &onBoard);
    EXPECT_TRUE(menu.isVisible());
    // Hidden again so that the next check sees the menu opened by the key and not the one left
    // from the click.
    menu.hide();
    // The Menu key, as the platform delivers it to the focused widget and on to the window.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    QApplication::sendEvent(window.get(), &key);
    EXPECT_TRUE(menu.isVisible());
    // The key event carries no useful position, just (0, 0), so the menu is expected over the
    // middle point of the board instead.
    EXPECT_TRUE(menu.geometry().contains(window->mapToGlobal(QPoint(Centre(7), Centre(7)))));
    menu.hide();
}

TEST_F(BoardFeaturesTest, ShortcutsDoWhatTheButtonsDo) {
    info.Set("model", "2");
    Open();
    Activate();
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    // The mode is read twice, once before the cue and once with the other settings of the new
    // game.
    EXPECT_EQ(trace.Take(), (QStringList{"read model", "cue dat\\set.wav", "read model", "read ai",
                                         "read rule", "read user"}));
    ClickPoint(7, 7);
    trace.Take();
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(trace.Take(), QStringList{"cue dat\\set.wav"});
    EXPECT_EQ(Board().Steps(), 0);
    // Nothing left to take back: the key does nothing, as the greyed button would.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(trace.Take().isEmpty());
    QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Board().At(7, 7), Stone::Black);
    // The stone is taken back again so that the second redo shortcut has something to put on the
    // board.
    Button("undoButton")->click();
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Board().At(7, 7), Stone::Black);
}

TEST_F(BoardFeaturesTest, RedoPlaysTheTakenBackStonesInOrderLikeMovesAndANewStoneClearsIt) {
    Start(GameMode::TwoPlayers);
    ClickPoint(7, 7);
    ClickPoint(8, 8);
    Button("undoButton")->click();
    Button("undoButton")->click();
    trace.Take();
    // Two stones were taken back, (8,8) and then (7,7). Redo gives them back in playing order, so
    // (7,7) comes first, with black's cues, and (8,8) second, with white's.
    ASSERT_TRUE(Action(EBoardCommand::Redo)->isEnabled());
    Action(EBoardCommand::Redo)->trigger();
    EXPECT_EQ(trace.Take(), PlaceBlack + Records);
    EXPECT_EQ(Label("turnLabel"), QStringLiteral("1执黑,2执白!\n该白子下子了!"));
    EXPECT_EQ(Label("stepLabel"), QStringLiteral("步数:1步"));
    EXPECT_EQ(window->View().Marks().last->point, (BoardPoint{7, 7}));
    Action(EBoardCommand::Redo)->trigger();
    EXPECT_EQ(trace.Take(), PlaceWhite + Records);
    EXPECT_EQ(window->View().Marks().last->point, (BoardPoint{8, 8}));
    EXPECT_FALSE(Action(EBoardCommand::Redo)->isEnabled());

    // Leaves (8,8) waiting for redo. The stone at (3,3) is then played in its place, and this must
    // drop the waiting one.
    Button("undoButton")->click();
    EXPECT_EQ(window->View().Marks().last->point, (BoardPoint{7, 7}));
    ClickPoint(3, 3);
    EXPECT_FALSE(Action(EBoardCommand::Redo)->isEnabled());
    trace.Take();
    // Called on the game itself because triggering a disabled action does nothing; this shows that
    // the redo list is really empty.
    window->Game().Redo();
    EXPECT_TRUE(trace.Take().isEmpty());
    EXPECT_EQ(Board().At(8, 8), Stone::Empty);
}

TEST_F(BoardFeaturesTest, AGameWonByARedoneStoneCountsAsAWin) {
    // The win count must go from 4 to 5. The two records are set so high that this short game
    // beats them, which is what puts the new-record line into the box at the end.
    info.Set("win", "4");
    info.Set("recordtime", "9999");
    info.Set("recordstep", "9999");
    // The stone that makes five is the human's of a redone exchange.
    Start(GameMode::HumanFirst);
    // Puts black on (0,0), (1,0) and (2,0) directly, without playing them as moves. The click then
    // adds (3,0).
    for (int i = 0; i < 3; ++i) window->Game().BoardToSetUp().PutStone(i, 0, Stone::Black);
    ClickPoint(3, 0);
    // Move 0 is the human's stone and move 1 the computer's answer; the stones put on directly are
    // not counted as moves.
    const BoardPoint answer{Board().Moves()[1].x, Board().Moves()[1].y};
    // The test needs (4,0) free: it puts a black stone there before the redo.
    ASSERT_NE(answer, (BoardPoint{4, 0}));
    // Takes back the whole exchange, the human's (3,0) and the answer. With (4,0) added, black
    // holds 0, 1, 2 and 4 of the row, so the redone (3,0) completes the five.
    Button("undoButton")->click();
    window->Game().BoardToSetUp().PutStone(4, 0, Stone::Black);
    trace.Take();
    Action(EBoardCommand::Redo)->trigger();
    ASSERT_EQ(Board().Winner(), Stone::Black);
    const QStringList seen = trace.Take();
    EXPECT_TRUE(seen.contains("cue dat\\win.wav"));
    // A win reached by redo goes into the store just like one reached by a click.
    EXPECT_EQ(info.Get("win"), "5");
    EXPECT_TRUE(
        seen.contains("box 战局胜负!|新纪录!\n玩家获胜!厉害哟!\n请开始新游戏!|information|ok"));
}

TEST_F(BoardFeaturesTest, OptionsAreReadAtOpeningAndEachToggleWritesItsKey) {
    info.Set("lastmove", "0");
    info.Set("numbers", "1");
    info.Set("board", "3");
    // The options are read as the window is built, so the values above have to be set before this.
    Open();
    EXPECT_EQ(window->Game().BoardChoice(), 3);
    EXPECT_FALSE(Action(EBoardCommand::LastMove)->isChecked());
    EXPECT_TRUE(Action(EBoardCommand::Numbers)->isChecked());
    Action(EBoardCommand::LastMove)->trigger();
    // The option was stored as 0, so the first toggle switches it on and writes 1.
    EXPECT_EQ(trace.Take(), QStringList{"write lastmove=1"});
    Action(EBoardCommand::Numbers)->trigger();
    EXPECT_EQ(trace.Take(), QStringList{"write numbers=0"});
    Button("changeBoardButton")->click();
    // The choice runs from 1 to 3 and wraps: after board 3 comes board 1.
    EXPECT_EQ(trace.Take(), (QStringList{"cue dat\\set.wav", "write board=1"}));
}

TEST_F(BoardFeaturesTest, MarksFollowTheMoveListWithTheOpeningStoneAsOne) {
    Start(GameMode::ComputerFirst);
    // The computer opens with black on (7,7), which counts as move 1. The last-move mark is there
    // although the numbers are still off.
    EXPECT_EQ(window->View().Marks().last, (CStoneNumber{{7, 7}, 1, Colour::Black}));
    EXPECT_TRUE(window->View().Marks().numbers.empty());
    Action(EBoardCommand::Numbers)->trigger();
    ClickPoint(3, 3);
    const CBoardMarks& marks = window->View().Marks();
    // Three stones: the opening, the human's (3,3) and the computer's reply. Where the reply goes
    // is not fixed, so its number is checked but not its point.
    ASSERT_EQ(marks.numbers.size(), 3u);
    EXPECT_EQ(marks.numbers[0], (CStoneNumber{{7, 7}, 1, Colour::Black}));
    EXPECT_EQ(marks.numbers[1], (CStoneNumber{{3, 3}, 2, Colour::White}));
    EXPECT_EQ(marks.numbers[2].number, 3);
    EXPECT_EQ(marks.last, marks.numbers[2]);
    Action(EBoardCommand::LastMove)->trigger();
    EXPECT_FALSE(window->View().Marks().last);
    Button("undoButton")->click();
    // One undo takes back the human's stone and the reply, which leaves the opening stone: 3 - 2 =
    // 1.
    EXPECT_EQ(window->View().Marks().numbers.size(), 1u);
}

// The marker is drawn on the screen over the stone: the last stone's pixels differ from the
// same stone unmarked, on every board, both colours, at 1x and 2x.
TEST_F(BoardFeaturesTest, TheLastStoneLooksMarkedOnEveryBoardAndScale) {
    for (int scale : {1, 2}) {
        for (int board = 1; board <= 3; ++board) {
            info.Set("board", QString::number(board));
            info.Set("model", "2");
            Open(scale);
            Button("newGameButton")->click();
            ClickPoint(7, 7);
            ClickPoint(8, 8);
            ClickPoint(9, 9);
            ClickPoint(10, 10);
            CBoardView& view = window->View();
            // The two pictures are taken of the same position with the option on and off, so a
            // pixel that differs comes from the marker.
            const QImage marked = view.grab().toImage();
            Action(EBoardCommand::LastMove)->trigger();
            const QImage plain = view.grab().toImage();
            // Switched on again because the check of the black stone below needs the marker.
            Action(EBoardCommand::LastMove)->trigger();
            // The picture is in device pixels while SquareLeft() counts logical ones. With a left
            // edge of 100 and a ratio of 2 the sample is taken at (100 + 13.5) * 2 = 227.
            const qreal ratio = marked.devicePixelRatio();
            const auto at = [&](int k) {
                return QPoint(qRound((SquareLeft(k) + 13.5) * ratio),
                              qRound((SquareLeft(k) + 13.5) * ratio));
            };
            // The white stone at (10, 10) is marked red; the black one before it is not.
            const QRgb dot = marked.pixel(at(10));
            EXPECT_NE(dot, plain.pixel(at(10))) << scale << "x board " << board;
            // A white pixel would pass the test for red alone; the bound on green in the next
            // check tells the marker from the plain stone.
            EXPECT_GT(qRed(dot), 180) << scale << "x board " << board;
            EXPECT_LT(qGreen(dot), 80) << scale << "x board " << board;
            // The stone before the last one must look the same with the option on and off.
            EXPECT_EQ(marked.pixel(at(9)), plain.pixel(at(9)));
            // Black's turn to be last.
            Button("undoButton")->click();
            // With two players an undo takes back one stone, so the black one at (9,9) is now the
            // last and carries the marker.
            const QImage black = view.grab().toImage();
            EXPECT_GT(qRed(black.pixel(at(9))), 180);
            EXPECT_LT(qGreen(black.pixel(at(9))), 80);
        }
    }
}

// Under renju black's forbidden points are crossed on the board while black is to move, on
// every board picture, and a click on one is refused with its reason.
TEST_F(BoardFeaturesTest, RenjuCrossesBlacksForbiddenPointsAndRefusesAClickOnOne) {
    // Black's open threes on row 7 and column 7 will meet at (7, 7).
    const BoardPoint moves[] = {{5, 7}, {0, 0}, {6, 7}, {0, 2}, {7, 5}, {0, 4}, {7, 6}};
    // Read from the view's picture before and after white's eighth stone; (7,7) stays empty in
    // both, so a change there is the cross.
    const QPoint centre(Centre(7), Centre(7));
    for (int board = 1; board <= 3; ++board) {
        info.Set("board", QString::number(board));
        info.Set("rule", "4");
        Start(GameMode::TwoPlayers);
        EXPECT_EQ(Label("ruleLabel"), "规则: 连珠");
        for (BoardPoint p : moves) ClickPoint(p.x, p.y);
        // Seven stones are down, four black and three white, so white is to move and nothing is
        // crossed yet.
        EXPECT_TRUE(window->View().Marks().forbidden.empty());
        const QRgb before = window->View().grab().toImage().pixel(centre);
        // White's fourth stone. It lies away from black's lines, but it hands the turn to black,
        // and with that the cross appears.
        ClickPoint(0, 6);
        EXPECT_EQ(window->View().Marks().forbidden, (std::vector<BoardPoint>{{7, 7}}));
        const QRgb cross = window->View().grab().toImage().pixel(centre);
        EXPECT_NE(cross, before) << "board " << board;
        EXPECT_GT(qRed(cross), 160) << "board " << board;
        EXPECT_LT(qGreen(cross), 80) << "board " << board;
    }
    // The window of the last pass is still open, with black to move and (7,7) forbidden.
    trace.Take();
    ClickPoint(7, 7);
    const QStringList told = trace.Take();
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told[0], "cue dat\\error.wav");
    // Just the start of the text is compared: the heading and the reason, here a double three.
    EXPECT_TRUE(told[1].startsWith("box 禁手|这是黑棋的禁手点: 下在这里会成三三"))
        << told[1].toStdString();
    EXPECT_EQ(Board().At(7, 7), Stone::Empty);
    // The refused click did not use up the turn, so this stone is still black. After it white is
    // to move and the cross is gone.
    ClickPoint(9, 9);
    EXPECT_EQ(Board().At(9, 9), Stone::Black);
    EXPECT_TRUE(window->View().Marks().forbidden.empty());
    // Free-style marks nothing.
    info.Set("rule", "0");
    // The same eight stones under the other rule, in a new window, so that the rule is the one
    // thing that differs.
    Start(GameMode::TwoPlayers);
    for (BoardPoint p : moves) ClickPoint(p.x, p.y);
    ClickPoint(0, 6);
    EXPECT_TRUE(window->View().Marks().forbidden.empty());
    EXPECT_EQ(Label("ruleLabel"), "规则: 自由");
}

TEST_F(BoardFeaturesTest, SaveWritesTheGameAsTheToolsRecordIt) {
    Start(GameMode::ComputerFirst);
    ClickPoint(3, 3);
    const std::vector<PsqMove> moves = RecordMoves(Board());
    ASSERT_EQ(moves.size(), 3u);
    fakes.files.path = dir.filePath("game.psq");
    trace.Take();
    Action(EBoardCommand::SaveRecord)->trigger();
    EXPECT_EQ(trace.Take(), (QStringList{"save record", "read user"}));
    const QByteArray saved = Read(fakes.files.path);
    // The computer plays black in this mode, so its name comes first and the user's name from the
    // store second.
    EXPECT_EQ(saved.toStdString(), WritePsq(moves, "电脑", "Tester"));
    // The file counts points from 1: the opening at (7,7) is written as 8,8 and the human's (3,3)
    // as 4,4.
    EXPECT_TRUE(saved.startsWith("Piskvorky 15x15, 11:11, 0\r\n8,8,0\r\n4,4,0\r\n"));

    // Cancel writes nothing; a folder that is not there gives a box and no file.
    QFile::remove(fakes.files.path);
    // An empty path stands for a cancelled file dialog. Nothing follows the request, not even the
    // read of the user's name.
    fakes.files.path.clear();
    Action(EBoardCommand::SaveRecord)->trigger();
    EXPECT_EQ(trace.Take(), QStringList{"save record"});
    fakes.files.path = dir.filePath("missing/game.psq");
    Action(EBoardCommand::SaveRecord)->trigger();
    const QStringList failed = trace.Take();
    // Two entries come before the error cue, as many as a save that works leaves in all; the cue
    // and the box are the third and fourth.
    ASSERT_EQ(failed.size(), 4);
    EXPECT_EQ(failed[2], "cue dat\\error.wav");
    EXPECT_TRUE(failed[3].startsWith("box 保存棋谱|棋谱无法保存到\n")) << failed[3].toStdString();
    EXPECT_FALSE(QFile::exists(fakes.files.path));
}

// A record as the Gomocup tools write it, by hand from their format: CR LF, a tail with the
// players, "-1" and the result line.
const QByteArray ToolsRecord =
    "Piskvorky 15x15, 11:11, 0\r\n8,8,1200\r\n9,9,300\r\n7,9,800\r\n10,10,50\r\n"
    "pbrain-a.exe\r\npbrain-b.exe\r\n-1\r\n1,Freestyle15_1\r\n";

TEST_F(BoardFeaturesTest, AnOpenedRecordShowsItsLastMoveAndStepsThrough) {
    Start(GameMode::HumanFirst);
    // The window must be active because this test steps through the record with keys.
    Activate();
    fakes.files.path = Write("tools.psq", ToolsRecord);
    Action(EBoardCommand::OpenRecord)->trigger();
    EXPECT_EQ(trace.Take(), (QStringList{"open record", "cue dat\\set.wav"}));
    ASSERT_TRUE(window->Game().Replay());
    // The four move lines are counted and the tail is not. Taken from 1-based to 0-based points
    // they are (7,7), (8,8), (6,8) and (9,9), black first. An opened record starts at its last
    // move.
    EXPECT_EQ(window->Game().Replay()->Shown(), 4);
    EXPECT_EQ(Board().At(7, 7), Stone::Black);
    EXPECT_EQ(Board().At(8, 8), Stone::White);
    EXPECT_EQ(Board().At(6, 8), Stone::Black);
    EXPECT_EQ(Board().At(9, 9), Stone::White);
    EXPECT_EQ(window->View().Marks().last->point, (BoardPoint{9, 9}));
    EXPECT_EQ(Label("turnLabel"), QStringLiteral("棋谱 4/4手\n←/→ 查看棋谱"));
    EXPECT_EQ(Label("stepLabel"), QStringLiteral("步数:4步"));
    // The longest the line can be fits the label: nothing is cut.
    QLabel* turn = window->findChild<QLabel*>("turnLabel");
    // A 15x15 board holds at most 225 stones, so no record can ask for a wider count than this
    // one. The two halves are lines of their own in the label, so they are measured apart.
    for (const QString& line : {QStringLiteral("棋谱 225/225手"), QStringLiteral("←/→ 查看棋谱")})
        EXPECT_LE(turn->fontMetrics().horizontalAdvance(line), turn->width()) << line.toStdString();
    EXPECT_FALSE(window->Game().ClockRunning());
    EXPECT_FALSE(Button("undoButton")->isEnabled());

    QTest::keyClick(window.get(), Qt::Key_Left);
    EXPECT_EQ(Board().At(9, 9), Stone::Empty);
    EXPECT_EQ(window->View().Marks().last->point, (BoardPoint{6, 8}));
    EXPECT_EQ(Label("turnLabel"), QStringLiteral("棋谱 3/4手\n←/→ 查看棋谱"));
    QTest::keyClick(window.get(), Qt::Key_Home);
    EXPECT_EQ(Board().Steps(), 0);
    EXPECT_FALSE(window->View().Marks().last);
    // The record already stands before its first move, so a step back must stay at 0.
    QTest::keyClick(window.get(), Qt::Key_Left);
    EXPECT_EQ(window->Game().Replay()->Shown(), 0);
    QTest::keyClick(window.get(), Qt::Key_Right);
    EXPECT_EQ(Board().At(7, 7), Stone::Black);
    EXPECT_EQ(Board().Steps(), 1);
    QTest::keyClick(window.get(), Qt::Key_End);
    EXPECT_EQ(Board().Steps(), 4);
    // Nothing is played on a record, and nothing is cued but the refusal.
    trace.Take();
    ClickPoint(0, 0);
    EXPECT_EQ(trace.Take(), QStringList{"cue dat\\error.wav"});
    EXPECT_EQ(Board().At(0, 0), Stone::Empty);
    // It is saved as it was opened.
    fakes.files.path = dir.filePath("again.psq");
    Action(EBoardCommand::SaveRecord)->trigger();
    // Reads the saved file back and compares the moves, not the bytes.
    const PsqReadResult again = ReadPsq(Read(fakes.files.path).toStdString());
    ASSERT_TRUE(again.Ok());
    EXPECT_EQ(again.moves, window->Game().Replay()->Moves());

    // A new game leaves the record and takes its mode from the store again, where Start() put it.
    Button("newGameButton")->click();
    EXPECT_FALSE(window->Game().Replay());
    EXPECT_EQ(Board().Steps(), 0);
    EXPECT_EQ(Board().Mode(), GameMode::HumanFirst);
    EXPECT_TRUE(window->Game().ClockRunning());
    // With the record gone, the key has nothing to step through and the click after it plays a
    // stone as usual.
    QTest::keyClick(window.get(), Qt::Key_Left);
    ClickPoint(0, 0);
    EXPECT_EQ(Board().At(0, 0), Stone::Black);
}

struct CBadRecord {
    const char* name;
    QByteArray bytes;
};

// GoogleTest finds this by the argument's type and prints the name in place of the raw bytes of
// the record.
void PrintTo(const CBadRecord& c, std::ostream* os) {
    *os << c.name;
}

// Joins the helpers of the board tests with a parameter, so that the one test below runs once for
// each bad record.
class BadRecordTest : public BoardFeaturesTest, public testing::WithParamInterface<CBadRecord> {};

TEST_P(BadRecordTest, GivesAClearMessageAndChangesNothing) {
    Start(GameMode::TwoPlayers);
    ClickPoint(7, 7);
    ClickPoint(8, 8);
    fakes.files.path = Write("bad.psq", GetParam().bytes);
    trace.Take();
    Action(EBoardCommand::OpenRecord)->trigger();
    // The expected text is taken from the reader's own fault, so this test does not fix its
    // wording. The assertion after it makes sure that the sample really is refused.
    const PsqReadResult expected = ReadPsq(GetParam().bytes.toStdString());
    ASSERT_FALSE(expected.Ok());
    EXPECT_EQ(trace.Take(),
              (QStringList{"open record", "cue dat\\error.wav",
                           "box 打开棋谱|" + QString::fromStdString(PsqFaultMessage(expected)) +
                               "|exclamation|ok"}));
    EXPECT_FALSE(window->Game().Replay());
    // The game that was running keeps both of its stones, its clock and its turn; the third stone,
    // below, is black's.
    EXPECT_EQ(Board().Steps(), 2);
    EXPECT_EQ(Board().At(8, 8), Stone::White);
    EXPECT_TRUE(window->Game().ClockRunning());
    ClickPoint(9, 9);
    EXPECT_EQ(Board().At(9, 9), Stone::Black);
}

// Writes one move more than the board has points. Column and row run from 1 to 15: i = 16 gives
// 2,2 and i = 224 gives 15,15. The last one, i = 225, wraps round to 1,1, a point on the board
// that is already taken.
QByteArray ManyMoves() {
    QByteArray bytes = "Piskvorky 15x15, 11:11, 0\n";
    for (int i = 0; i < 226; ++i)
        bytes +=
            QByteArray::number(i % 15 + 1) + "," + QByteArray::number(i / 15 % 15 + 1) + ",0\n";
    return bytes;
}

// Apart from the wrong header, the wrong size and the empty file, the samples start with a good
// header and at least one good move, so their fault shows further down in the move list.
INSTANTIATE_TEST_SUITE_P(
    Records, BadRecordTest,
    testing::Values(CBadRecord{"NotPsq", "Renju 15x15\n8,8,0\n"},
                    CBadRecord{"OtherSize", "Piskvorky 20x20, 11:11, 0\n8,8,0\n"},
                    CBadRecord{"OffBoard", "Piskvorky 15x15, 11:11, 0\n8,8,0\n16,1,0\n"},
                    CBadRecord{"PointTwice", "Piskvorky 15x15, 11:11, 0\n8,8,0\n8,8,0\n"},
                    CBadRecord{"TooManyMoves", ManyMoves()}, CBadRecord{"Empty", ""}));

TEST_F(BoardFeaturesTest, OpeningARecordDuringAGameAsksFirst) {
    Start(GameMode::TwoPlayers);
    ClickPoint(7, 7);
    fakes.files.path = Write("tools.psq", ToolsRecord);
    // One refusal for the first question. No answer is set for the second opening, and the double
    // then accepts.
    messages.answers = {false};
    trace.Take();
    Action(EBoardCommand::OpenRecord)->trigger();
    EXPECT_EQ(
        trace.Take(),
        (QStringList{"open record",
                     "box 提示!|正在游戏中打开棋谱\n会结束这一局\n继续吗?|exclamation|ok-cancel"}));
    EXPECT_FALSE(window->Game().Replay());
    EXPECT_EQ(Board().Steps(), 1);
    Action(EBoardCommand::OpenRecord)->trigger();
    ASSERT_TRUE(window->Game().Replay());
    // Looking at a record is no game to keep or to ask about when the window closes.
    trace.Take();
    // The exit cue stands alone in the trace: no question was asked.
    window->OnClose();
    EXPECT_EQ(trace.Take(), QStringList{"cue dat\\exit.wav"});
}

class ResumeTest : public BoardFeaturesTest {
  protected:
    // Asks the resume file itself for its path, so the tests look where that class says the game
    // is kept.
    QString KeptPath() const { return CResumeFile(dir.path()).FilePath(); }
    // Runs before the test body and so before the first window is made, which takes the settings
    // directory from the services. The game is kept in the test's temporary directory, and tests
    // do not see one another's.
    void SetUp() override { fakes.settingsDirectory = dir.path() + "/"; }
};

TEST_F(ResumeTest, AGameRunningAtCloseIsOfferedAndGoesOnWhereItWas) {
    info.Set("ai", "0");
    Start(GameMode::HumanFirst);
    ClickPoint(7, 7);
    // The clock counts milliseconds: 42000 later the label must show 42 seconds. The tick lets the
    // game take the new time in before it is kept.
    fakes.clock.now += 42000;
    window->Game().Tick();
    const StoneGrid grid = Board().Grid();
    // Closes the dialog without going through OnClose(), which would ask the player first.
    window->done(0);
    EXPECT_TRUE(QFile::exists(KeptPath()));

    // Mode and level in the store now differ from those of the kept game. The checks below can
    // then hold only if both are restored with the game.
    info.Set("ai", "2");
    info.Set("model", "2");
    Open();
    window->OfferKeptGame();
    EXPECT_EQ(trace.Take(),
              (QStringList{"box 提示|继续上一局吗?|question|ok-default-cancel", "cue dat\\set.wav",
                           "read model", "read ai", "read rule", "read user"}));
    EXPECT_EQ(Board().Grid(), grid);
    EXPECT_EQ(Board().Mode(), GameMode::HumanFirst);
    EXPECT_EQ(Board().Level(), AiLevel::Weak);
    EXPECT_EQ(Board().Steps(), 2);
    EXPECT_EQ(Label("stepLabel"), QStringLiteral("步数:2步"));
    EXPECT_EQ(Label("timeLabel"), QStringLiteral("用时:42秒"));
    EXPECT_EQ(Label("turnLabel"), QStringLiteral("玩家执黑!\n该玩家下子了!"));
    EXPECT_TRUE(window->Game().ClockRunning());
    EXPECT_TRUE(Button("undoButton")->isEnabled());
    // It plays on, and the window asks before closing it as for any running game.
    ClickPoint(0, 14);
    // The human's stone and the computer's answer bring the two stones to four, so the game is
    // really being played and not just shown.
    EXPECT_EQ(Board().Steps(), 4);
    messages.answers = {false};
    trace.Take();
    window->OnClose();
    EXPECT_EQ(trace.Take(), (QStringList{"cue dat\\set.wav", "wait 500",
                                         "box 提示|真的不玩了吗?|question|ok-cancel"}));
}

TEST_F(ResumeTest, DecliningOrFinishingRemovesTheKeptGame) {
    Start(GameMode::TwoPlayers);
    ClickPoint(7, 7);
    window->done(0);
    ASSERT_TRUE(QFile::exists(KeptPath()));
    Open();
    messages.answers = {false};
    window->OfferKeptGame();
    // The panel's rule goes back to the next game's.
    EXPECT_EQ(trace.Take(),
              (QStringList{"box 提示|继续上一局吗?|question|ok-default-cancel", "read rule"}));
    // Declining removes the file at once, and the new window stays without a game.
    EXPECT_FALSE(QFile::exists(KeptPath()));
    EXPECT_EQ(Board().Steps(), 0);
    EXPECT_FALSE(window->Game().Session().Started());

    Button("newGameButton")->click();
    // Four black stones on row 0 and four white ones on row 5: one short of a win for both, so the
    // game is still running.
    for (int i = 0; i < 4; ++i) {
        ClickPoint(i, 0);
        ClickPoint(i, 5);
    }
    window->done(0);
    window.reset();
    Open();
    Button("newGameButton")->click();
    for (int i = 0; i < 4; ++i) {
        ClickPoint(i, 0);
        ClickPoint(i, 5);
    }
    // Kept now, as the window closes mid-game, and gone once the game is won.
    Open();
    messages.answers = {true};
    window->OfferKeptGame();
    // All eight stones are back and it is black's turn, so (4,0) makes the five.
    ASSERT_EQ(Board().Steps(), 8);
    ClickPoint(4, 0);
    ASSERT_EQ(Board().Winner(), Stone::Black);
    // Checked before the window closes: winning by itself removes the file.
    EXPECT_FALSE(QFile::exists(KeptPath()));
    // A game that is over is not kept when the window closes.
    window->done(0);
    EXPECT_FALSE(QFile::exists(KeptPath()));
}

TEST_F(ResumeTest, ADamagedKeptFileIsIgnoredWithoutAQuestion) {
    Start(GameMode::TwoPlayers);
    ClickPoint(7, 7);
    ClickPoint(8, 8);
    window->done(0);
    QByteArray kept = Read(KeptPath());
    ASSERT_FALSE(kept.isEmpty());
    // Adds a second stone on 8,8, which the record already holds as its first move. The file stays
    // readable as text but cannot be a game.
    kept.replace("9,9,0", "9,9,0\r\n8,8,0");
    // Three kinds of damage: a point used twice, a file cut off after 20 bytes, and bytes that are
    // no record at all. The length 3 is given because the last byte is zero and would otherwise
    // end the string early.
    for (const QByteArray& damaged : {kept, kept.left(20), QByteArray("\xff\xfe\x00", 3)}) {
        // Has to be the name under which the window looks for a kept game; under another one
        // nothing would be found and the test would pass without reading the damage.
        Write("RESUME.PSQ", damaged);
        Open();
        window->OfferKeptGame();
        // An empty trace means that no box was shown, no cue played and no new game begun.
        EXPECT_TRUE(trace.Take().isEmpty());
        EXPECT_FALSE(window->Game().Session().Started());
        EXPECT_EQ(Board().Steps(), 0);
    }
}

}  // namespace
