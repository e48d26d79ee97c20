// SPDX-License-Identifier: MIT
#include "ui/game_dlg.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

#include "res/picture_names.h"
#include "store/cue_player.h"
#include "store/info_store.h"
#include "store/info_value.h"
#include "ui/about_dlg.h"
#include "ui/board_view.h"
#include "ui/dialog_buttons.h"
#include "ui/dialog_font.h"
#include "ui/dialog_runner.h"
#include "ui/dialog_units.h"
#include "ui/link_label.h"
#include "ui/message_service.h"
#include "ui/open_link.h"
#include "ui/settings_dlg.h"

namespace {

const QString Section = QStringLiteral("PLT");
constexpr int ClockPeriod = 1000;
// Long enough for a window manager to frame a new window and report its frame.
constexpr int FramePlacementDelay = 300;
// Left of the client area below the 443 rows of the board pictures, and behind the board view.
constexpr QRgb BoardGround = 0xFF3A2414;

int ScaleFor(int requested) {
    if (requested == 1 || requested == 2) return requested;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr && screen->devicePixelRatio() > 1.0 ? 2 : 1;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, QRect at, const char* name) {
    auto* label = new QLabel(text, parent);
    // Player names are shown as they were typed, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(at);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// The text of each result's box; its first sentence also ends the turn line.
QString ResultText(EGameOutcome outcome, GameMode mode) {
    switch (outcome) {
        case EGameOutcome::HumanWins:
            return QStringLiteral("玩家获胜!厉害哟!\n请开始新游戏!");
        case EGameOutcome::ComputerWins:
            return mode == GameMode::HumanFirst
                       ? QStringLiteral("电脑获胜,努力!请开始新游戏!")
                       : QStringLiteral("电脑获胜!再接再厉哟!\n请开始新游戏!");
        case EGameOutcome::BlackWins:
            return QStringLiteral("黑棋获胜!\n请开始新游戏!");
        case EGameOutcome::WhiteWins:
            return QStringLiteral("白棋获胜!\n请开始新游戏!");
        case EGameOutcome::None:
            break;
    }
    return {};
}

QString FirstSentence(const QString& text) {
    const qsizetype end = text.indexOf(QLatin1Char('!'));
    return end < 0 ? text : text.left(end + 1);
}

QPushButton* MakeButton(QWidget* parent, const QString& text, int y, const char* name) {
    auto* button = new QPushButton(text, parent);
    button->setGeometry(DluRect(313, y, 50, 14));
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

CGameDlg::CGameDlg(const CGameServices& services, QWidget* parent, int scale)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      m_services(services),
      m_cueAdapter(services.cues),
      m_session(services.info, services.cues, services.clock),
      m_target(BoardArea, BoardArea, ScaleFor(scale), BoardGround),
      m_board(m_cueAdapter, services.wait, m_opponent) {
    setWindowTitle(QStringLiteral("PelltarV1.20 单机版"));
    setFont(DialogFont());
    setFixedSize(DluX(384), DluY(291));

    const QString boards[] = {PictureNames::BoardBlue, PictureNames::BoardWood,
                              PictureNames::BoardGreen};
    for (int i = 0; i < 3; ++i) {
        m_boardPictures[i].Load(boards[i]);
        m_boardPictures[i].SetSize(BoardArea, BoardArea);
    }
    const std::pair<CSizedDC*, QString> stones[] = {{&m_blackStone, PictureNames::BlackStone},
                                                    {&m_whiteStone, PictureNames::WhiteStone},
                                                    {&m_stoneMask, PictureNames::StoneMask},
                                                    {&m_winMark, PictureNames::WinMark}};
    for (const auto& [surface, path] : stones) {
        surface->Load(path);
        surface->SetSize(27, 27);
    }
    m_icon.addFile(PictureNames::Icon);
    m_icon.addFile(PictureNames::DoubleSize(PictureNames::Icon));

    m_view = new CBoardView(m_target, this);
    m_view->move(0, 0);
    // The frames first, so that they lie under the labels they hold.
    auto* results = new QGroupBox(this);
    results->setGeometry(DluRect(300, 153, 76, 62));
    auto* progress = new QGroupBox(this);
    progress->setGeometry(DluRect(300, 219, 75, 63));

    QPushButton* newGame = MakeButton(this, QStringLiteral("新游戏"), 14, "newGameButton");
    m_undoButton = MakeButton(this, QStringLiteral("悔 棋"), 38, "undoButton");
    QPushButton* settings = MakeButton(this, QStringLiteral("功能设置"), 62, "settingsButton");
    QPushButton* changeBoard = MakeButton(this, QStringLiteral("换棋盘"), 86, "changeBoardButton");
    QPushButton* about = MakeButton(this, QStringLiteral("关 于"), 110, "aboutButton");
    QPushButton* exitButton = MakeButton(this, QStringLiteral("退 出"), 134, "exitButton");
    m_playerLabel =
        MakeLabel(this, QStringLiteral("玩 家:"), DluRect(308, 160, 63, 8), "playerLabel");
    m_stepLabel = MakeLabel(this, QStringLiteral("步数:"), DluRect(306, 232, 63, 8), "stepLabel");
    m_timeLabel = MakeLabel(this, QStringLiteral("用时:"), DluRect(306, 245, 61, 8), "timeLabel");
    m_scoreLabel =
        MakeLabel(this, QStringLiteral("胜/败:"), DluRect(308, 174, 63, 8), "scoreLabel");
    m_recordTimeLabel =
        MakeLabel(this, QStringLiteral("最短用时:"), DluRect(303, 188, 68, 8), "recordTimeLabel");
    m_recordStepLabel =
        MakeLabel(this, QStringLiteral("最少棋步:"), DluRect(303, 202, 68, 8), "recordStepLabel");
    m_turnLabel = MakeLabel(this, QString(), DluRect(307, 260, 62, 19), "turnLabel");
    // The window has no default button: Enter is handled below, whichever button has the focus.
    ClearAutoDefault(*this);

    // The message map.
    connect(newGame, &QPushButton::clicked, this, &CGameDlg::OnNewGame);
    connect(m_undoButton, &QPushButton::clicked, this, &CGameDlg::OnUndo);
    connect(settings, &QPushButton::clicked, this, &CGameDlg::OnSettings);
    connect(changeBoard, &QPushButton::clicked, this, &CGameDlg::OnChangeBoard);
    connect(about, &QPushButton::clicked, this, &CGameDlg::OnAbout);
    connect(exitButton, &QPushButton::clicked, this, &CGameDlg::OnExit);
    connect(&m_clock, &QTimer::timeout, this, &CGameDlg::OnTimer);
    // The application's Help command, from every window of the game.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::ApplicationShortcut);
    connect(help, &QShortcut::activated, this, &CGameDlg::OnHelp);
    qApp->installEventFilter(this);

    // Opening.
    Cue(ECue::Init);
    OnChangeBoard();
    // A Linux window has no system menu that a program can extend, so no About item is added.
    setWindowIcon(m_icon);
    m_undoButton->setEnabled(false);
    m_playerLabel->setText(
        QStringLiteral("玩 家:%1").arg(m_services.info.ReadInfoValue(Section, "user")));
    m_session.Open();
    ShowCounts();
    Attach();
    m_board.NewGame();
    newGame->setFocus();
}

CGameDlg::~CGameDlg() {
    qApp->removeEventFilter(this);
}

void CGameDlg::Cue(ECue cue) {
    m_services.cues.PlayCue(cue);
}

void CGameDlg::Attach() {
    m_board.AttachSurfaces(m_boardPictures[m_boardChoice - 1], m_blackStone, m_whiteStone,
                           m_stoneMask, m_winMark, m_target);
}

void CGameDlg::ShowSteps() {
    m_stepLabel->setText(QStringLiteral("步数:%1步").arg(m_board.Steps()));
}

void CGameDlg::ShowCounts() {
    m_scoreLabel->setText(
        QStringLiteral("胜/败:%1/%2").arg(m_session.Wins()).arg(m_session.Losses()));
    m_recordTimeLabel->setText(QStringLiteral("最短用时:%1秒").arg(m_session.RecordTime()));
    m_recordStepLabel->setText(QStringLiteral("最少棋步:%1步").arg(m_session.RecordSteps()));
}

// The second line tells who is to move, or once the game is over who won. In the one-player
// modes the computer answers within the player's move, so the player is always the one to move.
void CGameDlg::ShowTurn() {
    QString turn;
    if (m_session.Outcome() != EGameOutcome::None) {
        turn = FirstSentence(ResultText(m_session.Outcome(), m_board.Mode()));
    } else if (m_board.Mode() == GameMode::TwoPlayers) {
        turn = m_board.Turn() == TurnState::WhiteToMove ? QStringLiteral("该白子下子了!")
                                                        : QStringLiteral("该黑子下子了!");
    } else {
        turn = QStringLiteral("该玩家下子了!");
    }
    switch (m_board.Mode()) {
        case GameMode::HumanFirst:
            m_turnLabel->setText(QStringLiteral("玩家执黑!\n") + turn);
            break;
        case GameMode::ComputerFirst:
            m_turnLabel->setText(QStringLiteral("玩家执白!\n") + turn);
            break;
        case GameMode::TwoPlayers:
            m_turnLabel->setText(QStringLiteral("1执黑,2执白!\n") + turn);
            break;
        default:
            m_turnLabel->clear();
            break;
    }
}

// A game that has ended keeps its stones: taking them back would leave a board on which
// nothing can be played.
void CGameDlg::EnableUndo() {
    m_undoButton->setEnabled(m_board.HasMoves() && !m_session.Over());
}

void CGameDlg::StartGame() {
    m_clock.start(ClockPeriod);
    if (QWidget* focused = focusWidget()) focused->clearFocus();
    const CGameSettings settings = m_session.StartGame();
    m_board.SetMode(settings.mode);
    m_board.SetLevel(settings.level);
    m_playerLabel->setText(QStringLiteral("玩 家:%1").arg(settings.user));
    m_board.NewGame();
    EnableUndo();
    ShowSteps();
    ShowTurn();
}

void CGameDlg::OnNewGame() {
    Cue(ECue::Set);
    StartGame();
}

void CGameDlg::OnUndo() {
    Cue(ECue::Set);
    m_board.Undo();
    EnableUndo();
    ShowSteps();
    ShowTurn();
}

// The dialogs sit over the main window; they pass nothing back but through the settings file.
void CGameDlg::OnSettings() {
    Cue(ECue::Set);
    CSettingsDlg dialog(m_services.info, m_services.cues, this);
    m_services.dialogs.Run(dialog);
}

void CGameDlg::OnAbout() {
    Cue(ECue::Init);
    CAboutDlg dialog(m_services.cues, m_services.links, m_services.appDirectory, this);
    m_services.dialogs.Run(dialog);
}

void CGameDlg::OnHelp() {
    OpenLink(m_services.links, m_services.appDirectory + QStringLiteral("help.txt"), this,
             [](int result) {
                 if (result > 32) return;
                 QApplication::beep();
                 CLinkLabel::ShowOpenError(result);
             });
}

void CGameDlg::OnChangeBoard() {
    if (m_session.Started() && m_board.Steps() != 0 &&
        !m_services.messages.Show(
            this, QStringLiteral("正在游戏中进行换棋盘操作\n会刷新游戏进入新游戏\n继续吗?"),
            QStringLiteral("提示!"), MessageIcon::Exclamation, MessageButtons::OkCancel))
        return;
    Cue(ECue::Set);
    if (m_boardChoice < 1 || m_boardChoice > 3) return;
    m_boardChoice = m_boardChoice % 3 + 1;
    Attach();
    // The question promised a new game, and a new game it is; before the first one only the
    // picture changes.
    if (m_session.Started())
        StartGame();
    else
        m_board.NewGame();
}

void CGameDlg::OnBoardClick(int px, int py) {
    if (!m_session.Started() && px < BoardArea && py < BoardArea) {
        Cue(ECue::Error);
        m_services.messages.Show(this, QStringLiteral("请开始新游戏!"), QStringLiteral("提示!"),
                                 MessageIcon::Exclamation, MessageButtons::Ok);
        EnableUndo();
        return;
    }
    // Truncation toward zero: the seven pixels before the first cell also give 0.
    m_board.PlayAt((px - BoardMargin) / BoardPitch, (py - BoardMargin) / BoardPitch);
    ShowSteps();
    m_session.AfterMove();
    const bool wasOver = m_session.Over();
    const EGameOutcome outcome =
        m_session.EndGame(m_board.Winner(), m_board.Mode(), m_board.Steps());
    if (!wasOver && m_session.Over()) m_clock.stop();
    ShowTurn();
    EnableUndo();
    if (outcome == EGameOutcome::None) return;
    ShowCounts();
    // The winning line is on the board before the box opens over it.
    m_board.Redraw();
    m_services.messages.Show(this, ResultText(outcome, m_board.Mode()), QStringLiteral("战局胜负!"),
                             MessageIcon::Information, MessageButtons::Ok);
}

void CGameDlg::OnTimer() {
    if (!m_session.Started()) return;
    m_session.Tick();
    m_timeLabel->setText(QStringLiteral("用时:%1秒").arg(m_session.Elapsed()));
}

void CGameDlg::OnExit() {
    Cue(ECue::Set);
    m_services.wait.Wait(500);
    if (!m_services.messages.Show(this, QStringLiteral("真的不玩了吗?"), QStringLiteral("提示"),
                                  MessageIcon::Question, MessageButtons::OkCancel))
        return;
    m_services.cues.PlayCueToEnd(ECue::Exit);
    done(0);
}

void CGameDlg::OnClose() {
    if (m_session.Running(m_board.Steps()))
        OnExit();
    else
        done(0);
}

void CGameDlg::reject() {
    // Esc and the close box come here.
    OnClose();
}

void CGameDlg::done(int result) {
    // However the window closes, the exit cue starts and the clock stops.
    Cue(ECue::Exit);
    m_clock.stop();
    QDialog::done(result);
}

void CGameDlg::PreTranslateKey(int key) {
    // The boss key follows its option as the settings dialog shows it: ticked for 1 and 2.
    if (key == Qt::Key_Shift) {
        const int option = InfoToInt(m_services.info.ReadInfoValue(Section, "esc"));
        if (option == 1 || option == 2) showMinimized();
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) Cue(ECue::Tab);
}

bool CGameDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        // A key press is offered to the focus widget first and then to its parents; it is seen
        // once, at its first receiver in this window.
        QWidget* focused = QApplication::focusWidget();
        QWidget* first = focused != nullptr && focused->window() == this ? focused : this;
        if (watched == first) PreTranslateKey(static_cast<QKeyEvent*>(event)->key());
    }
    return QDialog::eventFilter(watched, event);
}

void CGameDlg::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        OnBoardClick(at.x(), at.y());
    }
    QDialog::mousePressEvent(event);
}

void CGameDlg::keyPressEvent(QKeyEvent* event) {
    // The keypad's Enter is the same key as the main one. A focused button takes Enter itself;
    // Enter that reaches the window is its OK command, which closes it as Esc does.
    if (IsEnterKey(*event)) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
            button->click();
            return;
        }
        OnClose();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CGameDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    KeepTitleBarOnScreen();
}

// The window is placed by its frame, centred on the screen but never above or left of it, so
// that the title bar is on the screen even where the window and its frame do not fit (a small
// screen at double density); a window manager then decorates it from that corner.
void CGameDlg::KeepTitleBarOnScreen() {
    if (m_placed) return;
    m_placed = true;
    const QScreen* screen = this->screen();
    if (screen == nullptr) return;
    const QRect available = screen->availableGeometry();
    QPoint place = available.center() - rect().center();
    place.setX(std::max(place.x(), available.left()));
    place.setY(std::max(place.y(), available.top()));
    move(place);
    // A window manager may still push a window that does not fit up and out of the screen; once
    // its frame is known, the frame's corner goes back on the screen.
    QTimer::singleShot(FramePlacementDelay, this, [this, available] {
        const QRect frame = frameGeometry();
        if (frame.top() >= available.top() && frame.left() >= available.left()) return;
        move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
    });
}
