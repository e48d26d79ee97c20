// SPDX-License-Identifier: MIT
// CGameDlg: the game's main window: the board, the six buttons, the labels and the flow of a game.
#include "ui/game_dlg.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cstdint>
#include <limits>

#include "res/picture_names.h"
#include "store/cue_player.h"
#include "store/info_store.h"
#include "store/info_value.h"
#include "ui/about_dlg.h"
#include "ui/board_view.h"
#include "ui/dialog_font.h"
#include "ui/dialog_runner.h"
#include "ui/dialog_units.h"
#include "ui/game_clock.h"
#include "ui/message_service.h"
#include "ui/settings_dlg.h"

namespace {

const QString Section = QStringLiteral("PLT");
constexpr int ClockPeriod = 1000;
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

    // The message map.
    connect(newGame, &QPushButton::clicked, this, &CGameDlg::OnNewGame);
    connect(m_undoButton, &QPushButton::clicked, this, &CGameDlg::OnUndo);
    connect(settings, &QPushButton::clicked, this, &CGameDlg::OnSettings);
    connect(changeBoard, &QPushButton::clicked, this, &CGameDlg::OnChangeBoard);
    connect(about, &QPushButton::clicked, this, &CGameDlg::OnAbout);
    connect(exitButton, &QPushButton::clicked, this, &CGameDlg::OnExit);
    connect(&m_clock, &QTimer::timeout, this, &CGameDlg::OnTimer);
    qApp->installEventFilter(this);

    // Opening.
    Cue(ECue::Init);
    OnChangeBoard();
    // A Linux window has no system menu that a program can extend, so no About item is added.
    setWindowIcon(m_icon);
    m_undoButton->setEnabled(false);
    m_playerLabel->setText(
        QStringLiteral("玩 家:%1").arg(m_services.info.ReadInfoValue(Section, "user")));
    m_wins = ReadNumber("win");
    m_losses = ReadNumber("fail");
    m_scoreLabel->setText(QStringLiteral("胜/败:%1/%2").arg(m_wins).arg(m_losses));
    m_recordTime = ReadNumber("recordtime");
    m_recordTimeLabel->setText(QStringLiteral("最短用时:%1秒").arg(m_recordTime));
    m_recordSteps = ReadNumber("recordstep");
    m_recordStepLabel->setText(QStringLiteral("最少棋步:%1步").arg(m_recordSteps));
    Attach();
    m_board.NewGame();
    newGame->setFocus();
}

CGameDlg::~CGameDlg() {
    qApp->removeEventFilter(this);
}

int CGameDlg::ReadNumber(const char* key) {
    return InfoToInt(m_services.info.ReadInfoValue(Section, QString::fromLatin1(key)));
}

void CGameDlg::WriteNumber(const char* key, int value) {
    m_services.info.WriteInfoValue(Section, QString::fromLatin1(key), QString::number(value));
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

void CGameDlg::ShowTurn() {
    const QString turn = QString::fromUtf8(m_board.TurnText());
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

void CGameDlg::EnableUndo() {
    m_undoButton->setEnabled(m_board.HasMoves());
}

void CGameDlg::OnNewGame() {
    Cue(ECue::Set);
    m_gameOver = 0;
    m_clock.start(ClockPeriod);
    m_startTime = m_services.clock.NowMilliseconds();
    if (QWidget* focused = focusWidget()) focused->clearFocus();
    m_board.SetMode(static_cast<GameMode>(ReadNumber("model")));
    m_board.SetLevel(static_cast<AiLevel>(ReadNumber("ai")));
    m_playerLabel->setText(
        QStringLiteral("玩 家:%1").arg(m_services.info.ReadInfoValue(Section, "user")));
    m_gameStarted = 1;
    m_board.NewGame();
    EnableUndo();
    ShowSteps();
    ShowTurn();
}

void CGameDlg::OnUndo() {
    Cue(ECue::Set);
    m_board.Undo();
    EnableUndo();
    ShowSteps();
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

void CGameDlg::OnChangeBoard() {
    if (m_gameStarted == 1 && m_board.Steps() != 0 &&
        !m_services.messages.Show(
            this, QStringLiteral("正在游戏中进行换棋盘操作\n会刷新游戏进入新游戏\n继续吗?"),
            QStringLiteral("提示!"), MessageIcon::Exclamation, MessageButtons::OkCancel))
        return;
    Cue(ECue::Set);
    if (m_boardChoice < 1 || m_boardChoice > 3) return;
    m_boardChoice = m_boardChoice % 3 + 1;
    Attach();
    m_board.NewGame();
}

void CGameDlg::OnBoardClick(int px, int py) {
    if (m_gameStarted == 0 && px < BoardArea && py < BoardArea) {
        Cue(ECue::Error);
        m_services.messages.Show(this, QStringLiteral("请开始新游戏!"), QStringLiteral("提示!"),
                                 MessageIcon::Exclamation, MessageButtons::Ok);
        EnableUndo();
        return;
    }
    // Truncation toward zero: the seven pixels before the first cell also give 0.
    m_board.PlayAt((px - BoardMargin) / BoardPitch, (py - BoardMargin) / BoardPitch);
    ShowSteps();
    m_recordTime = ReadNumber("recordtime");
    m_recordSteps = ReadNumber("recordstep");
    ShowTurn();
    if (m_gameOver == 0 && (m_board.Winner() == Stone::White || m_board.Winner() == Stone::Black)) {
        m_gameOver = 1;
        m_clock.stop();
        if (m_board.Mode() == GameMode::HumanFirst || m_board.Mode() == GameMode::ComputerFirst ||
            m_board.Mode() == GameMode::TwoPlayers) {
            ShowResult();
            m_board.Redraw();
        }
    }
    EnableUndo();
}

void CGameDlg::ShowResult() {
    const bool blackWon = m_board.Winner() == Stone::Black;
    const QString caption = QStringLiteral("战局胜负!");
    auto show = [&](const QString& text) {
        m_services.messages.Show(this, text, caption, MessageIcon::Information, MessageButtons::Ok);
    };
    if (m_board.Mode() == GameMode::TwoPlayers) {
        show(blackWon ? QStringLiteral("黑棋获胜!\n请开始新游戏!")
                      : QStringLiteral("白棋获胜!\n请开始新游戏!"));
        return;
    }
    const bool humanWon = blackWon == (m_board.Mode() == GameMode::HumanFirst);
    Cue(humanWon ? ECue::Win : ECue::Error);
    // The stored counts, not the copies, are incremented.
    m_losses = ReadNumber("fail");
    m_wins = ReadNumber("win");
    if (humanWon)
        WriteNumber("win", ++m_wins);
    else
        WriteNumber("fail", ++m_losses);
    m_scoreLabel->setText(QStringLiteral("胜/败:%1/%2").arg(m_wins).arg(m_losses));
    if (humanWon) {
        if (m_elapsed < m_recordTime) {
            WriteNumber("recordtime", m_elapsed);
            m_recordTimeLabel->setText(QStringLiteral("最短用时:%1秒").arg(m_elapsed));
        }
        if (m_recordSteps > m_board.Steps()) {
            m_recordSteps = m_board.Steps();
            WriteNumber("recordstep", m_recordSteps);
            m_recordStepLabel->setText(QStringLiteral("最少棋步:%1步").arg(m_recordSteps));
        }
        show(QStringLiteral("玩家获胜!厉害哟!\n请开始新游戏!"));
    } else if (m_board.Mode() == GameMode::HumanFirst) {
        show(QStringLiteral("电脑获胜,努力!请开始新游戏!"));
    } else {
        show(QStringLiteral("电脑获胜!再接再厉哟!\n请开始新游戏!"));
    }
}

void CGameDlg::OnTimer() {
    if (m_gameStarted != 1) return;
    // The whole span of the game, on a clock that never runs backwards.
    const std::int64_t span = (m_services.clock.NowMilliseconds() - m_startTime) / 1000;
    m_elapsed = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(span, 0, std::numeric_limits<std::int32_t>::max()));
    m_timeLabel->setText(QStringLiteral("用时:%1秒").arg(m_elapsed));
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

void CGameDlg::done(int result) {
    // However the window closes, the exit cue starts and the clock stops.
    Cue(ECue::Exit);
    m_clock.stop();
    QDialog::done(result);
}

void CGameDlg::PreTranslateKey(int key) {
    // The boss key follows its option, read at the key press.
    if (key == Qt::Key_Shift && ReadNumber("esc") == 1) showMinimized();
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
    // A focused button takes Enter itself; Enter that reaches the window is its OK command and
    // closes it, as Esc does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
