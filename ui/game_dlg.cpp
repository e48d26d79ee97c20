// SPDX-License-Identifier: MIT
#include "ui/game_dlg.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

#include "i18n/game_texts.h"
#include "record/record_file.h"
#include "res/picture_names.h"
#include "session/game_clock.h"
#include "session/game_record.h"
#include "session/record_replay.h"
#include "sound/cue_player.h"
#include "store/info_store.h"
#include "store/info_value.h"
#include "ui/about_dlg.h"
#include "ui/board_actions.h"
#include "ui/board_view.h"
#include "ui/dialog_buttons.h"
#include "ui/dialog_font.h"
#include "ui/dialog_runner.h"
#include "ui/dialog_units.h"
#include "ui/file_dialogs.h"
#include "ui/link_label.h"
#include "ui/master_thinker.h"
#include "ui/message_service.h"
#include "ui/open_link.h"
#include "ui/settings_dlg.h"
#include "ui/text_room.h"
#include "ui/think_worker.h"

namespace {

const QString Section = QStringLiteral("PLT");
constexpr int ClockPeriod = 1000;
// How long a hint stays on the board when the player does not move.
constexpr int HintTime = 5000;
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
            return QCoreApplication::translate("CGameDlg", "玩家获胜!厉害哟!\n请开始新游戏!");
        case EGameOutcome::ComputerWins:
            return mode == GameMode::HumanFirst
                       ? QCoreApplication::translate("CGameDlg", "电脑获胜,努力!请开始新游戏!")
                       : QCoreApplication::translate("CGameDlg",
                                                     "电脑获胜!再接再厉哟!\n请开始新游戏!");
        case EGameOutcome::BlackWins:
            return QCoreApplication::translate("CGameDlg", "黑棋获胜!\n请开始新游戏!");
        case EGameOutcome::WhiteWins:
            return QCoreApplication::translate("CGameDlg", "白棋获胜!\n请开始新游戏!");
        case EGameOutcome::None:
            break;
    }
    return {};
}

QString FirstSentence(const QString& text) {
    const qsizetype end = text.indexOf(QLatin1Char('!'));
    return end < 0 ? text : text.left(end + 1);
}

// The turn line: whose stones the player has, then who is to move or, once the game is over, who
// won. In the one-player modes the computer answers within the player's move, so the player is
// always the one to move, but for the time the master thinks on its answer.
QString TurnText(GameMode mode, EGameOutcome outcome, TurnState turn, bool thinking) {
    QString next;
    if (outcome != EGameOutcome::None) {
        next = FirstSentence(ResultText(outcome, mode));
    } else if (thinking) {
        next = QCoreApplication::translate("CGameDlg", "电脑思考中...");
    } else if (mode == GameMode::TwoPlayers) {
        next = turn == TurnState::WhiteToMove
                   ? QCoreApplication::translate("CGameDlg", "该白子下子了!")
                   : QCoreApplication::translate("CGameDlg", "该黑子下子了!");
    } else {
        next = QCoreApplication::translate("CGameDlg", "该玩家下子了!");
    }
    switch (mode) {
        case GameMode::HumanFirst:
            return QCoreApplication::translate("CGameDlg", "玩家执黑!\n") + next;
        case GameMode::ComputerFirst:
            return QCoreApplication::translate("CGameDlg", "玩家执白!\n") + next;
        case GameMode::TwoPlayers:
            return QCoreApplication::translate("CGameDlg", "1执黑,2执白!\n") + next;
    }
    return {};
}

QString PlayerText(const QString& name) {
    return QCoreApplication::translate("CGameDlg", "玩 家:%1").arg(name);
}
QString StepsText(int steps) {
    return QCoreApplication::translate("CGameDlg", "步数:%1步").arg(steps);
}
QString TimeText(int seconds) {
    return QCoreApplication::translate("CGameDlg", "用时:%1秒").arg(seconds);
}
QString ScoreText(int wins, int losses) {
    return QCoreApplication::translate("CGameDlg", "胜/败:%1/%2").arg(wins).arg(losses);
}
QString RecordTimeText(int seconds) {
    return QCoreApplication::translate("CGameDlg", "最短用时:%1秒").arg(seconds);
}
// The turn line while a record is shown: the move shown, of how many, and the keys that step.
QString ReplayText(int shown, int count) {
    return QCoreApplication::translate("CGameDlg", "棋谱 %1/%2手\n←/→ 查看棋谱")
        .arg(shown)
        .arg(count);
}
QString RecordStepsText(int steps) {
    return QCoreApplication::translate("CGameDlg", "最少棋步:%1步").arg(steps);
}

// Every line the turn label can show, in every mode and at every end of a game.
QStringList AllTurnLines() {
    QStringList lines;
    for (GameMode mode : {GameMode::HumanFirst, GameMode::ComputerFirst, GameMode::TwoPlayers})
        for (EGameOutcome outcome :
             {EGameOutcome::None, EGameOutcome::HumanWins, EGameOutcome::ComputerWins,
              EGameOutcome::BlackWins, EGameOutcome::WhiteWins})
            for (TurnState turn : {TurnState::BlackToMove, TurnState::WhiteToMove})
                for (bool thinking : {false, true})
                    lines << TurnText(mode, outcome, turn, thinking).split(QLatin1Char('\n'));
    return lines;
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
      m_keeper(services.settingsDirectory),
      m_target(BoardArea, BoardArea, ScaleFor(scale), BoardGround),
      m_board(m_cueAdapter, services.wait, m_opponent) {
    setWindowTitle(tr("PelltarV1.20 单机版"));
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
    m_actions = new CBoardActions(*this);
    // The frames first, so that they lie under the labels they hold.
    auto* results = new QGroupBox(this);
    results->setGeometry(DluRect(300, 153, 76, 62));
    auto* progress = new QGroupBox(this);
    progress->setGeometry(DluRect(300, 219, 75, 63));

    QPushButton* newGame = MakeButton(this, tr("新游戏"), 14, "newGameButton");
    m_undoButton = MakeButton(this, tr("悔 棋"), 38, "undoButton");
    QPushButton* settings = MakeButton(this, tr("功能设置"), 62, "settingsButton");
    QPushButton* changeBoard = MakeButton(this, tr("换棋盘"), 86, "changeBoardButton");
    QPushButton* about = MakeButton(this, tr("关 于"), 110, "aboutButton");
    QPushButton* exitButton = MakeButton(this, tr("退 出"), 134, "exitButton");
    m_playerLabel = MakeLabel(this, tr("玩 家:"), DluRect(308, 160, 63, 8), "playerLabel");
    m_stepLabel = MakeLabel(this, tr("步数:"), DluRect(306, 232, 63, 8), "stepLabel");
    m_timeLabel = MakeLabel(this, tr("用时:"), DluRect(306, 245, 61, 8), "timeLabel");
    m_scoreLabel = MakeLabel(this, tr("胜/败:"), DluRect(308, 174, 63, 8), "scoreLabel");
    m_recordTimeLabel =
        MakeLabel(this, tr("最短用时:"), DluRect(303, 188, 68, 8), "recordTimeLabel");
    m_recordStepLabel =
        MakeLabel(this, tr("最少棋步:"), DluRect(303, 202, 68, 8), "recordStepLabel");
    m_turnLabel = MakeLabel(this, QString(), DluRect(307, 260, 62, 19), "turnLabel");
    FitPanel({newGame, m_undoButton, settings, changeBoard, about, exitButton},
             {results, progress});
    // The window has no default button: Enter is handled below, whichever button has the focus.
    ClearAutoDefault(*this);

    // The buttons and the clock, each to its handler.
    connect(newGame, &QPushButton::clicked, this, &CGameDlg::OnNewGame);
    connect(m_undoButton, &QPushButton::clicked, this, &CGameDlg::OnUndo);
    connect(settings, &QPushButton::clicked, this, &CGameDlg::OnSettings);
    connect(changeBoard, &QPushButton::clicked, this, &CGameDlg::OnChangeBoard);
    connect(about, &QPushButton::clicked, this, &CGameDlg::OnAbout);
    connect(exitButton, &QPushButton::clicked, this, &CGameDlg::OnExit);
    connect(&m_clock, &QTimer::timeout, this, &CGameDlg::OnTimer);
    m_hintTimer.setSingleShot(true);
    connect(&m_hintTimer, &QTimer::timeout, this, &CGameDlg::ExpireHint);
    ConnectCommands();
    // The application's Help command, from every window of the game.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::ApplicationShortcut);
    connect(help, &QShortcut::activated, this, &CGameDlg::OnHelp);
    qApp->installEventFilter(this);

    // Opening. The board picture chosen last time comes back: the opening's change of board
    // moves on to it from the one before.
    Cue(ECue::Init);
    m_options = ReadBoardOptions(m_services.info);
    m_boardChoice = (static_cast<int>(m_options.board) + 1) % 3 + 1;
    m_actions->Action(EBoardCommand::LastMove)
        ->setChecked(m_options.lastMove == EShowOption::Shown);
    m_actions->Action(EBoardCommand::Numbers)->setChecked(m_options.numbers == EShowOption::Shown);
    OnChangeBoard();
    // A Linux window has no system menu that a program can extend, so no About item is added.
    setWindowIcon(m_icon);
    m_undoButton->setEnabled(false);
    m_playerLabel->setText(PlayerText(m_services.info.ReadInfoValue(Section, "user")));
    m_session.Open();
    m_session.SetResultWrittenHandler([this] { ShowCounts(); });
    ShowCounts();
    Attach();
    m_board.NewGame();
    EnableUndo();
    newGame->setFocus();
}

// The right-hand panel makes room for the longest texts of the language shown: its buttons take
// the width of the longest caption, and where a label cannot hold its longest text (four-digit
// counts, records and times, every turn line) the panel and the window grow to the right by what
// it lacks. The game's own texts fit the panel as it is laid out.
void CGameDlg::FitPanel(const std::vector<QPushButton*>& buttons,
                        const std::vector<QWidget*>& frames) {
    constexpr int Many = 9999;
    const std::pair<QLabel*, QStringList> labels[] = {
        {m_stepLabel, {StepsText(PointCount)}},
        {m_timeLabel, {TimeText(Many)}},
        {m_scoreLabel, {ScoreText(Many, Many)}},
        {m_recordTimeLabel, {RecordTimeText(Many)}},
        {m_recordStepLabel, {RecordStepsText(Many)}},
        {m_turnLabel, AllTurnLines() + ReplayText(PointCount, PointCount).split(QLatin1Char('\n'))},
    };
    int growth = 0;
    for (const auto& [label, texts] : labels)
        for (const QString& text : texts)
            growth = std::max(growth, WidthForText(*label, text) - label->width());
    int buttonWidth = DluX(50);
    for (QPushButton* button : buttons) buttonWidth = std::max(buttonWidth, WidthForText(*button));
    // The buttons keep the margins they have to the panel's edges.
    const int panel = width() - BoardArea;
    const int margins = panel - DluX(50);
    growth = std::max(growth, buttonWidth + margins - panel);
    if (growth == 0 && buttonWidth == DluX(50)) return;

    setFixedSize(width() + growth, height());
    for (QWidget* frame : frames) frame->resize(frame->width() + growth, frame->height());
    for (const auto& [label, texts] : labels)
        label->resize(label->width() + growth, label->height());
    m_playerLabel->resize(m_playerLabel->width() + growth, m_playerLabel->height());
    const int centre = BoardArea + (width() - BoardArea) / 2;
    for (QPushButton* button : buttons)
        button->setGeometry(centre - buttonWidth / 2, button->y(), buttonWidth, button->height());
}

void CGameDlg::ConnectCommands() {
    const auto on = [this](EBoardCommand command, auto handler) {
        connect(m_actions->Action(command), &QAction::triggered, this, handler);
    };
    on(EBoardCommand::Undo, [this] {
        if (m_undoButton->isEnabled()) OnUndo();
    });
    on(EBoardCommand::Redo, &CGameDlg::OnRedo);
    on(EBoardCommand::Hint, &CGameDlg::OnHint);
    on(EBoardCommand::SaveRecord, &CGameDlg::OnSaveRecord);
    on(EBoardCommand::OpenRecord, &CGameDlg::OnOpenRecord);
    on(EBoardCommand::NewGame, &CGameDlg::OnNewGame);
    on(EBoardCommand::LastMove, &CGameDlg::OnShowLastMove);
    on(EBoardCommand::Numbers, &CGameDlg::OnShowNumbers);
    const auto step = [this](EBoardCommand command, auto to) {
        connect(m_actions->Action(command), &QAction::triggered, this, [this, to] {
            if (m_replay) OnReplayStep(to(m_replay->Shown(), m_replay->Count()));
        });
    };
    step(EBoardCommand::ReplayFirst, [](int, int) { return 0; });
    step(EBoardCommand::ReplayPrevious, [](int shown, int) { return shown - 1; });
    step(EBoardCommand::ReplayNext, [](int shown, int) { return shown + 1; });
    step(EBoardCommand::ReplayLast, [](int, int count) { return count; });
}

CGameDlg::~CGameDlg() {
    qApp->removeEventFilter(this);
    m_worker.reset();
}

void CGameDlg::Cue(ECue cue) {
    m_services.cues.PlayCue(cue);
}

void CGameDlg::Attach() {
    m_board.AttachSurfaces(m_boardPictures[m_boardChoice - 1], m_blackStone, m_whiteStone,
                           m_stoneMask, m_winMark, m_target);
}

void CGameDlg::ShowSteps() {
    m_stepLabel->setText(StepsText(m_board.Steps()));
}

void CGameDlg::ShowCounts() {
    m_scoreLabel->setText(ScoreText(m_session.Wins(), m_session.Losses()));
    m_recordTimeLabel->setText(RecordTimeText(m_session.RecordTime()));
    m_recordStepLabel->setText(RecordStepsText(m_session.RecordSteps()));
}

void CGameDlg::ShowTurn() {
    const GameMode mode = m_board.Mode();
    const bool known = mode == GameMode::HumanFirst || mode == GameMode::ComputerFirst ||
                       mode == GameMode::TwoPlayers;
    m_turnLabel->setText(
        known ? TurnText(mode, m_session.Outcome(), m_board.Turn(), m_thinking == EThinking::Answer)
              : QString());
}

// A game that has ended keeps its stones: taking them back would leave a board on which
// nothing can be played.
void CGameDlg::EnableUndo() {
    const bool playing = m_session.Started() && !m_session.Over() && !m_replay;
    // Nothing is taken back or played again before the computer's stone is down.
    const bool answered = m_thinking != EThinking::Answer;
    m_undoButton->setEnabled(playing && answered && m_board.HasMoves());
    m_actions->Action(EBoardCommand::Undo)->setEnabled(m_undoButton->isEnabled());
    m_actions->Action(EBoardCommand::Redo)->setEnabled(playing && answered && m_board.CanRedo());
    m_actions->Action(EBoardCommand::Hint)->setEnabled(HintPossible());
    m_actions->Action(EBoardCommand::SaveRecord)->setEnabled(m_replay || m_board.Steps() > 0);
    for (EBoardCommand step : {EBoardCommand::ReplayFirst, EBoardCommand::ReplayPrevious,
                               EBoardCommand::ReplayNext, EBoardCommand::ReplayLast})
        m_actions->Action(step)->setEnabled(m_replay != nullptr);
}

void CGameDlg::ShowMarks() {
    m_view->SetMarks(MarksOf(m_board, m_actions->Action(EBoardCommand::LastMove)->isChecked(),
                             m_actions->Action(EBoardCommand::Numbers)->isChecked()));
}

void CGameDlg::StartGame() {
    StopThinking();
    HideHint();
    if (m_worker) m_worker->Reset();
    m_replay.reset();
    m_clock.start(ClockPeriod);
    if (QWidget* focused = focusWidget()) focused->clearFocus();
    const CGameSettings settings = m_session.StartGame();
    m_board.SetMode(settings.mode);
    m_board.SetLevel(settings.level);
    m_playerLabel->setText(PlayerText(settings.user));
    m_board.NewGame();
    EnableUndo();
    ShowSteps();
    ShowTurn();
    ShowMarks();
}

void CGameDlg::OnNewGame() {
    Cue(ECue::Set);
    StartGame();
}

void CGameDlg::OnUndo() {
    if (m_thinking == EThinking::Answer) return;
    StopThinking();
    HideHint();
    Cue(ECue::Set);
    m_board.Undo();
    EnableUndo();
    ShowSteps();
    ShowTurn();
    ShowMarks();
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
    OpenLink(m_services.links, m_services.appDirectory + HelpFileName(), this, [](int result) {
        if (result > 32) return;
        QApplication::beep();
        CLinkLabel::ShowOpenError(result);
    });
}

void CGameDlg::OnChangeBoard() {
    if (!m_replay && m_session.Started() && m_board.Steps() != 0 &&
        !m_services.messages.Show(this,
                                  tr("正在游戏中进行换棋盘操作\n会刷新游戏进入新游戏\n继续吗?"),
                                  tr("提示!"), MessageIcon::Exclamation, MessageButtons::OkCancel))
        return;
    Cue(ECue::Set);
    if (m_boardChoice < 1 || m_boardChoice > 3) return;
    m_boardChoice = m_boardChoice % 3 + 1;
    if (static_cast<int>(m_options.board) != m_boardChoice) {
        m_options.board = static_cast<EBoardPicture>(m_boardChoice);
        WriteBoardOption(m_services.info, m_options.board);
    }
    Attach();
    // A record keeps being looked at on the new board. Otherwise the question promised a new
    // game, and a new game it is; before the first one only the picture changes.
    if (m_replay)
        ShowReplay();
    else if (m_session.Started())
        StartGame();
    else
        m_board.NewGame();
}

void CGameDlg::OnBoardClick(int px, int py) {
    if (!m_session.Started() && px < BoardArea && py < BoardArea) {
        Cue(ECue::Error);
        m_services.messages.Show(this, tr("请开始新游戏!"), tr("提示!"), MessageIcon::Exclamation,
                                 MessageButtons::Ok);
        EnableUndo();
        return;
    }
    // A record is looked at, not played on.
    if (m_replay) {
        if (px < BoardArea && py < BoardArea) Cue(ECue::Error);
        return;
    }
    // The computer's stone is not down yet: the click is dropped, not kept for later.
    if (m_thinking == EThinking::Answer) return;
    StopThinking();
    HideHint();
    // Truncation toward zero: the seven pixels before the first cell also give 0.
    const int x = (px - BoardMargin) / BoardPitch;
    const int y = (py - BoardMargin) / BoardPitch;
    const bool onePlayer =
        m_board.Mode() == GameMode::HumanFirst || m_board.Mode() == GameMode::ComputerFirst;
    if (m_board.Level() != AiLevel::Master || !onePlayer) {
        m_board.PlayAt(x, y);
        AfterMove();
        return;
    }
    if (!m_board.PlayHumanAt(x, y)) {
        AfterMove();
        return;
    }
    ShowSteps();
    ShowMarks();
    Think(EThinking::Answer, Other(m_board.HumanColour()));
}

void CGameDlg::AfterMove() {
    ShowSteps();
    m_session.AfterMove();
    const bool wasOver = m_session.Over();
    const EGameOutcome outcome =
        m_session.EndGame(m_board.Winner(), m_board.Mode(), m_board.Steps());
    if (!wasOver && m_session.Over()) m_clock.stop();
    ShowTurn();
    EnableUndo();
    ShowMarks();
    if (outcome == EGameOutcome::None) return;
    // A finished game is not offered again at the next start.
    m_keeper.Drop();
    ShowCounts();
    // The winning line is on the board before the box opens over it.
    m_board.Redraw();
    m_services.messages.Show(this, ResultText(outcome, m_board.Mode()), tr("战局胜负!"),
                             MessageIcon::Information, MessageButtons::Ok);
}

CThinkWorker& CGameDlg::Worker() {
    if (!m_worker) {
        CThinker* thinker = m_services.thinker;
        if (thinker == nullptr) {
            m_master = std::make_unique<CMasterThinker>();
            thinker = m_master.get();
        }
        m_worker = std::make_unique<CThinkWorker>(*thinker);
        connect(m_worker.get(), &CThinkWorker::Answered, this, &CGameDlg::OnAnswered);
    }
    return *m_worker;
}

void CGameDlg::Think(EThinking what, Colour colour) {
    m_thinking = what;
    Worker().Start(m_board.Position(), colour);
    ShowTurn();
    EnableUndo();
}

CGameDlg::EThinking CGameDlg::StopThinking() {
    // Once the answer is in, its stone is being placed: there is nothing left to stop.
    const EThinking was = m_worker && m_worker->Busy() ? m_thinking : EThinking::None;
    if (m_worker) m_worker->Stop();
    m_thinking = EThinking::None;
    return was;
}

void CGameDlg::OnAnswered(BoardPoint point) {
    const EThinking what = m_thinking;
    if (what == EThinking::Hint) {
        m_thinking = EThinking::None;
        if (!OnBoard(point.x, point.y)) return;
        m_view->ShowHint(point,
                         m_board.HumanColour() == Colour::Black ? m_blackStone : m_whiteStone,
                         m_stoneMask);
        m_session.UseHint();
        m_hintShownAt = m_services.clock.NowMilliseconds();
        m_hintTimer.start(HintTime);
        EnableUndo();
        return;
    }
    if (what != EThinking::Answer) return;
    m_board.PlayAnswerAt(point);
    // Clicks and keys made during the stone's pause wait in the queue; they are taken out unused
    // while the turn is still the computer's, so none of them becomes the player's next move or
    // acts on a move half done.
    m_dropInput = true;
    QCoreApplication::processEvents();
    m_dropInput = false;
    m_thinking = EThinking::None;
    // The close box may have been answered meanwhile.
    if (!isVisible()) return;
    AfterMove();
}

bool CGameDlg::HintPossible() const {
    const bool onePlayer =
        m_board.Mode() == GameMode::HumanFirst || m_board.Mode() == GameMode::ComputerFirst;
    return m_session.Started() && !m_session.Over() && !m_replay && onePlayer &&
           m_thinking == EThinking::None && m_board.Turn() != TurnState::Over && m_board.Ready();
}

void CGameDlg::OnHint() {
    if (!HintPossible()) return;
    HideHint();
    Think(EThinking::Hint, m_board.HumanColour());
}

void CGameDlg::HideHint() {
    m_hintTimer.stop();
    m_view->HideHint();
}

void CGameDlg::ExpireHint() {
    if (!m_view->Hint()) return;
    if (m_services.clock.NowMilliseconds() - m_hintShownAt >= HintTime)
        HideHint();
    else
        m_hintTimer.start(HintTime);
}

void CGameDlg::OnTimer() {
    if (!m_session.Started()) return;
    m_session.Tick();
    m_timeLabel->setText(TimeText(m_session.Elapsed()));
    ExpireHint();
}

void CGameDlg::OnExit() {
    // A search is stopped before the question; should the player stay, the computer thinks
    // its answer again.
    const EThinking stopped = StopThinking();
    Cue(ECue::Set);
    m_services.wait.Wait(500);
    if (!m_services.messages.Show(this, tr("真的不玩了吗?"), tr("提示"), MessageIcon::Question,
                                  MessageButtons::OkCancel)) {
        if (stopped == EThinking::Answer) Think(EThinking::Answer, Other(m_board.HumanColour()));
        return;
    }
    m_services.cues.PlayCueToEnd(ECue::Exit);
    done(0);
}

void CGameDlg::OnClose() {
    if (!m_replay && m_session.Running(m_board.Steps()))
        OnExit();
    else
        done(0);
}

void CGameDlg::reject() {
    // Esc and the close box come here.
    OnClose();
}

void CGameDlg::done(int result) {
    // However the window closes, the exit cue starts; the player hears of anything lost.
    Cue(ECue::Exit);
    const QString lost = KeepForNextStart();
    if (!lost.isEmpty())
        m_services.messages.Show(this, lost, tr("提示"), MessageIcon::Exclamation,
                                 MessageButtons::Ok);
    QDialog::done(result);
}

QString CGameDlg::KeepForNextStart() {
    StopThinking();
    m_clock.stop();
    const bool running = !m_replay && m_session.Running(m_board.Steps());
    const EFileWrite kept =
        m_keeper.Close(m_board, running, m_session.Elapsed(), m_session.HintUsed());
    const EFileWrite stored = m_session.WritePendingResults();
    QStringList lost;
    if (stored == EFileWrite::Busy) lost << tr("这一局的胜负没能记入 INFO.INI。");
    if (kept == EFileWrite::Busy) lost << tr("这一局没能保留到下次启动。");
    if (lost.isEmpty()) return {};
    return lost.join(u'\n') + u'\n' + tr("另一个程序一直锁着设置文件夹。");
}

void CGameDlg::KeepAndQuit() {
    const QString lost = KeepForNextStart();
    if (!lost.isEmpty()) qWarning("%s", qPrintable(lost));
    hide();
    // Every event loop ends, those of open boxes and dialogs too, and none starts again.
    QCoreApplication::exit(0);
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
    if (m_dropInput && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                return true;
            default:
                break;
        }
    }
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        // A key press is offered to the focus widget first and then to its parents; it is seen
        // once, at its first receiver in this window.
        QWidget* focused = QApplication::focusWidget();
        QWidget* first = focused != nullptr && focused->window() == this ? focused : this;
        if (watched == first) PreTranslateKey(static_cast<QKeyEvent*>(event)->key());
    }
    return QDialog::eventFilter(watched, event);
}

void CGameDlg::contextMenuEvent(QContextMenuEvent* event) {
    QPoint at = event->pos();
    if (event->reason() == QContextMenuEvent::Mouse) {
        if (at.x() >= BoardArea || at.y() >= BoardArea) return;
    } else {
        // From the keyboard the menu opens at the last stone, or mid-board.
        const auto& last = m_view->Marks().last;
        const BoardPoint p = last ? last->point : BoardPoint{7, 7};
        at = QPoint(SquareLeft(p.x) + StoneSquare / 2, SquareLeft(p.y) + StoneSquare / 2);
    }
    m_actions->Menu().popup(mapToGlobal(at));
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

void CGameDlg::OnRedo() {
    if (m_replay || !m_session.Started() || m_session.Over() || !m_board.CanRedo() ||
        m_thinking == EThinking::Answer)
        return;
    StopThinking();
    HideHint();
    m_board.Redo();
    AfterMove();
}

void CGameDlg::OnShowLastMove(bool shown) {
    m_options.lastMove = shown ? EShowOption::Shown : EShowOption::Hidden;
    WriteLastMoveOption(m_services.info, m_options.lastMove);
    ShowMarks();
}

void CGameDlg::OnShowNumbers(bool shown) {
    m_options.numbers = shown ? EShowOption::Shown : EShowOption::Hidden;
    WriteNumbersOption(m_services.info, m_options.numbers);
    ShowMarks();
}

void CGameDlg::OnSaveRecord() {
    if (!m_replay && m_board.Steps() == 0) return;
    const QString path = m_services.files.SaveRecordPath(this);
    if (path.isEmpty()) return;
    QString black = tr("黑棋");
    QString white = tr("白棋");
    if (!m_replay && m_board.Mode() != GameMode::TwoPlayers) {
        const QString user = m_services.info.ReadInfoValue(Section, QStringLiteral("user"));
        const QString computer = tr("电脑");
        const bool humanBlack = m_board.Mode() == GameMode::HumanFirst;
        black = humanBlack ? user : computer;
        white = humanBlack ? computer : user;
    }
    const std::vector<PsqMove> moves = m_replay ? m_replay->Moves() : RecordMoves(m_board);
    if (SavePsqFile(path, moves, black.toStdString(), white.toStdString())) return;
    Cue(ECue::Error);
    m_services.messages.Show(this, tr("棋谱无法保存到\n%1").arg(path), tr("保存棋谱"),
                             MessageIcon::Exclamation, MessageButtons::Ok);
}

void CGameDlg::OnOpenRecord() {
    const QString path = m_services.files.OpenRecordPath(this);
    if (path.isEmpty()) return;
    PsqReadResult read = OpenPsqFile(path);
    if (!read.Ok()) {
        Cue(ECue::Error);
        m_services.messages.Show(this, PsqFaultText(read), tr("打开棋谱"), MessageIcon::Exclamation,
                                 MessageButtons::Ok);
        return;
    }
    if (!m_replay && m_session.Running(m_board.Steps()) &&
        !m_services.messages.Show(this, tr("正在游戏中打开棋谱\n会结束这一局\n继续吗?"),
                                  tr("提示!"), MessageIcon::Exclamation, MessageButtons::OkCancel))
        return;
    Cue(ECue::Set);
    StopThinking();
    HideHint();
    m_clock.stop();
    m_replay = std::make_unique<CRecordReplay>(std::move(read.moves));
    // Both sides' stones go on in turn, the first one black, as the record has them.
    m_board.SetMode(GameMode::TwoPlayers);
    ShowReplay();
}

void CGameDlg::OnReplayStep(int shown) {
    if (m_replay && m_replay->StepTo(shown)) ShowReplay();
}

void CGameDlg::ShowReplay() {
    const std::span<const BoardPoint> stones = m_replay->ShownPoints();
    m_view->SetImmediate(false);
    m_board.SetUpGame(stones.data(), static_cast<int>(stones.size()));
    m_view->SetImmediate(true);
    // Nothing is played on a record.
    m_board.SetTurn(TurnState::Over);
    ShowSteps();
    m_turnLabel->setText(ReplayText(m_replay->Shown(), m_replay->Count()));
    EnableUndo();
    ShowMarks();
}

void CGameDlg::OfferKeptGame() {
    const std::optional<ResumeGame> kept = m_keeper.Kept();
    if (!kept) return;
    if (!m_services.messages.Show(this, tr("继续上一局吗?"), tr("提示"), MessageIcon::Question,
                                  MessageButtons::OkDefaultCancel)) {
        m_keeper.Drop();
        return;
    }
    m_keeper.Resumed();
    Cue(ECue::Set);
    m_replay.reset();
    m_clock.start(ClockPeriod);
    const CGameSettings settings = m_session.ResumeGame(kept->elapsedSeconds);
    // A hint shown before the window closed still keeps the game from a record.
    if (kept->hintUsed) m_session.UseHint();
    m_board.SetMode(static_cast<GameMode>(kept->mode));
    m_board.SetLevel(static_cast<AiLevel>(kept->level));
    m_playerLabel->setText(PlayerText(settings.user));
    const std::vector<BoardPoint> stones = RecordPoints(kept->moves);
    // A kept game was running: one that holds a five was not written by this game.
    m_view->SetImmediate(false);
    const bool set = m_board.SetUpGame(stones.data(), static_cast<int>(stones.size()));
    m_view->SetImmediate(true);
    if (!set || m_board.Winner() != Stone::Empty) {
        m_keeper.Drop();
        m_board.NewGame();
    }
    m_timeLabel->setText(TimeText(m_session.Elapsed()));
    EnableUndo();
    ShowSteps();
    ShowTurn();
    ShowMarks();
    // A game closed while the master thought about its answer goes on with that answer: the
    // player's stones are one more than the computer's recorded ones.
    const bool onePlayer =
        m_board.Mode() == GameMode::HumanFirst || m_board.Mode() == GameMode::ComputerFirst;
    if (onePlayer && m_board.Level() == AiLevel::Master && m_board.Turn() != TurnState::Over &&
        m_board.MoveCount() % 2 == 1)
        Think(EThinking::Answer, Other(m_board.HumanColour()));
}
