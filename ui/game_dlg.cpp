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
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>

#include "i18n/game_texts.h"
#include "res/picture_names.h"
#include "session/analysis.h"
#include "session/master_analysis_engine.h"
#include "session/net_match.h"
#include "session/net_texts.h"
#include "session/record_replay.h"
#include "session/rule_texts.h"
#include "session/turn_texts.h"
#include "sound/cue_player.h"
#include "store/settings_schema.h"
#include "ui/about_dlg.h"
#include "ui/analysis_overlay.h"
#include "ui/board_actions.h"
#include "ui/board_marks.h"
#include "ui/board_view.h"
#include "ui/dialog_buttons.h"
#include "ui/dialog_font.h"
#include "ui/dialog_runner.h"
#include "ui/dialog_units.h"
#include "ui/file_dialogs.h"
#include "ui/forbidden_marks.h"
#include "ui/help_dlg.h"
#include "ui/link_label.h"
#include "ui/message_service.h"
#include "ui/net_chat_dlg.h"
#include "ui/net_dlg.h"
#include "ui/open_link.h"
#include "ui/settings_dlg.h"
#include "ui/text_room.h"

namespace {

// The pause between the exit's cue and its question.
constexpr int ExitPause = 500;
// Long enough for a window manager to frame a new window and report its frame; a window still
// unframed is looked at again, a few times, as no manager may come.
constexpr int FramePlacementDelay = 300;
constexpr int FrameLooks = 5;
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
QString RecordStepsText(int steps) {
    return QCoreApplication::translate("CGameDlg", "最少棋步:%1步").arg(steps);
}

QPushButton* MakeButton(QWidget* parent, const QString& text, int y, const char* name) {
    auto* button = new QPushButton(text, parent);
    button->setGeometry(DluRect(313, y, 50, 14));
    button->setObjectName(QString::fromLatin1(name));
    // A click leaves the focus on the board, where a stray Enter or Space presses nothing.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// The window's services with the cues behind the sound switch.
CGameServices WithCues(const CGameServices& s, CCuePlayer& cues) {
    return {s.info,  cues,           s.wait,  s.messages,          s.clock,  s.dialogs,
            s.links, s.appDirectory, s.files, s.settingsDirectory, s.master, s.analysis};
}

}  // namespace

CGameDlg::CGameDlg(const CGameServices& services, QWidget* parent, int scale)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_sound(services.cues),
      m_services(WithCues(services, m_sound)),
      m_target(BoardArea, BoardArea, ScaleFor(scale), BoardGround) {
    setWindowTitle(tr("PelltarV1.20 单机版"));
    setFont(DialogFont());
    resize(DluX(384), DluY(291));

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

    CBoardPictures pictures;
    for (int i = 0; i < 3; ++i) pictures.boards[i] = &m_boardPictures[i];
    pictures.blackStone = &m_blackStone;
    pictures.whiteStone = &m_whiteStone;
    pictures.stoneMask = &m_stoneMask;
    pictures.winMark = &m_winMark;
    m_view = new CBoardView(m_target, pictures, this);
    m_view->move(0, 0);
    // The board holds the focus during a game.
    m_view->setFocusPolicy(Qt::StrongFocus);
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
    m_stepLabel = MakeLabel(this, tr("步数:"), DluRect(306, 239, 63, 8), "stepLabel");
    m_timeLabel = MakeLabel(this, tr("用时:"), DluRect(306, 248, 61, 8), "timeLabel");
    m_scoreLabel = MakeLabel(this, tr("胜/败:"), DluRect(308, 174, 63, 8), "scoreLabel");
    m_recordTimeLabel =
        MakeLabel(this, tr("最短用时:"), DluRect(303, 188, 68, 8), "recordTimeLabel");
    m_recordStepLabel =
        MakeLabel(this, tr("最少棋步:"), DluRect(303, 202, 68, 8), "recordStepLabel");
    m_turnLabel = MakeLabel(this, QString(), DluRect(307, 260, 62, 19), "turnLabel");
    m_opponentLabel = MakeLabel(this, QString(), DluRect(306, 221, 63, 8), "opponentLabel");
    m_ruleLabel = MakeLabel(this, QString(), DluRect(306, 230, 63, 8), "ruleLabel");
    FitPanel({newGame, m_undoButton, settings, changeBoard, about, exitButton},
             {results, progress});
    // The window has no default button: Enter is handled below, whichever button has the focus.
    ClearAutoDefault(*this);

    // The buttons, each to its handler.
    connect(newGame, &QPushButton::clicked, this, &CGameDlg::OnNewGame);
    connect(m_undoButton, &QPushButton::clicked, this, &CGameDlg::OnUndo);
    connect(settings, &QPushButton::clicked, this, &CGameDlg::OnSettings);
    connect(changeBoard, &QPushButton::clicked, this, &CGameDlg::OnChangeBoard);
    connect(about, &QPushButton::clicked, this, &CGameDlg::OnAbout);
    connect(exitButton, &QPushButton::clicked, this, &CGameDlg::OnExit);
    ConnectCommands();
    qApp->installEventFilter(this);

    m_game =
        std::make_unique<CGame>(CGamePlaces{services.info, m_sound, services.wait, services.clock,
                                            services.settingsDirectory, services.master},
                                *m_view);
    m_net = std::make_unique<CNetMatch>(*m_game, services.info);
    ConnectGame();
    ConnectNet();
    ConnectAnalysis();
    // A Linux window has no system menu that a program can extend, so no About item is added.
    setWindowIcon(m_icon);
    ReadSoundSwitch();
    m_game->Open();
    m_actions->Action(EBoardCommand::LastMove)
        ->setChecked(m_game->Options().lastMove == EShowOption::Shown);
    m_actions->Action(EBoardCommand::Numbers)
        ->setChecked(m_game->Options().numbers == EShowOption::Shown);
    ShowMarks();
    m_smallest = size();
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != m_view && !child->isWindow()) m_panel.emplace_back(child, child->pos());
    const bool coordinates = m_game->Options().coordinates == EShowOption::Shown;
    m_actions->Action(EBoardCommand::Coordinates)->setChecked(coordinates);
    ShowCoordinates(coordinates);
    RestoreSize();
    newGame->setFocus();
}

void CGameDlg::ShowCoordinates(bool shown) {
    m_view->SetCoordinates(shown);
    // The coordinates' margin below the board lies in the rows the smallest window has there
    // anyway; the one left of it widens the smallest window.
    const QSize board = m_view->SmallestSize();
    setMinimumSize(std::max(m_smallest.width(), m_smallest.width() - BoardArea + board.width()),
                   std::max(m_smallest.height(), board.height()));
    LayOut();
}

void CGameDlg::LayOut() {
    if (m_panel.empty()) return;
    const int panel = m_smallest.width() - BoardArea;
    if (m_view->FitInto(QSize(width() - panel, height()))) m_game->RedrawBoard();
    // The board and the panel stand together in the middle of the window's width.
    const int left = std::max(0, (width() - m_view->width() - panel) / 2);
    m_view->move(left, 0);
    const int shift = left + m_view->width() - BoardArea;
    for (const auto& [widget, place] : m_panel) widget->move(place + QPoint(shift, 0));
}

void CGameDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    LayOut();
}

void CGameDlg::RestoreSize() {
    const int width = Settings::ReadChoice(m_services.info, Settings::WindowWidth);
    m_storedSize = QSize(width, Settings::ReadChoice(m_services.info, Settings::WindowHeight));
    m_storedMaximized = Settings::ReadChoice(m_services.info, Settings::WindowMaximized) == 1;
    QSize wanted = m_storedSize.expandedTo(minimumSize());
    if (const QScreen* screen = this->screen())
        wanted = wanted.boundedTo(screen->availableGeometry().size()).expandedTo(minimumSize());
    resize(wanted);
    if (m_storedMaximized) setWindowState(windowState() | Qt::WindowMaximized);
}

// Only a size the player changed is written, so that a window left as it opened writes nothing.
void CGameDlg::KeepSize() {
    const bool maximized = isMaximized();
    const QSize size = maximized ? normalGeometry().size() : this->size();
    if (maximized != m_storedMaximized)
        Settings::WriteNumber(m_services.info, Settings::WindowMaximized, maximized ? 1 : 0);
    if (size.isValid() && size != m_storedSize.expandedTo(minimumSize())) {
        Settings::WriteNumber(m_services.info, Settings::WindowWidth, size.width());
        Settings::WriteNumber(m_services.info, Settings::WindowHeight, size.height());
    }
}

QPoint CGameDlg::BoardPixel(QPoint at) const {
    const QPointF board = m_view->ToBoard(QPointF(at - m_view->pos()));
    return QPoint(static_cast<int>(std::floor(board.x())), static_cast<int>(std::floor(board.y())));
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
        {m_turnLabel, AllTurnLines() + AllNetTurnLines()},
        {m_opponentLabel, AllOpponentLines()},
        {m_ruleLabel, AllRulePanelLines()},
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

    resize(width() + growth, height());
    for (QWidget* frame : frames) frame->resize(frame->width() + growth, frame->height());
    for (const auto& [label, texts] : labels)
        label->resize(label->width() + growth, label->height());
    m_playerLabel->resize(m_playerLabel->width() + growth, m_playerLabel->height());
    const int centre = BoardArea + (width() - BoardArea) / 2;
    for (QPushButton* button : buttons)
        button->setGeometry(centre - buttonWidth / 2, button->y(), buttonWidth, button->height());
}

// A point's stone square as the scaled board shows it, in global coordinates.
QRect CGameDlg::ScreenSquare(BoardPoint point) const {
    const QPointF corner(SquareLeft(point.x), SquareLeft(point.y));
    const QPointF far = corner + QPointF(StoneSquare, StoneSquare);
    return QRect(m_view->mapToGlobal(m_view->FromBoard(corner).toPoint()),
                 m_view->mapToGlobal(m_view->FromBoard(far).toPoint()))
        .normalized();
}

// The window draws what the game tells it, and nothing else.
void CGameDlg::ConnectGame() {
    CGame& game = *m_game;
    connect(&game, &CGame::GameStarted, this, [this] { m_view->setFocus(); });
    connect(&game, &CGame::PlayerChanged, this, [this](const QString& name) {
        m_player = name;
        ShowPlayer();
    });
    connect(&game, &CGame::OpponentChanged, this, [this](const QString& line) {
        // Another opponent's line brings its own messages.
        if (line != m_opponent) m_engineMessage.clear();
        m_opponent = line;
        ShowOpponent();
    });
    connect(&game, &CGame::EngineMessage, this, [this](const QString& text) {
        m_engineMessage = text;
        ShowOpponent();
    });
    connect(&game, &CGame::RuleChanged, m_ruleLabel, &QLabel::setText);
    connect(&game, &CGame::MoveRefused, this, [this](BoardPoint point, const QString& text) {
        m_services.messages.ShowClearOf(this, text, tr("禁手"), MessageIcon::Exclamation,
                                        {ScreenSquare(point)});
    });
    connect(&game, &CGame::PositionChanged, this, [this] {
        m_stepLabel->setText(StepsText(m_game->Board().Steps()));
        ShowMarks();
    });
    connect(&game, &CGame::TurnChanged, m_turnLabel, &QLabel::setText);
    connect(&game, &CGame::TimeChanged, this,
            [this](int seconds) { m_timeLabel->setText(TimeText(seconds)); });
    connect(&game, &CGame::CountsChanged, this,
            [this](int wins, int losses, int recordTime, int recordSteps) {
                m_scoreLabel->setText(ScoreText(wins, losses));
                m_recordTimeLabel->setText(RecordTimeText(recordTime));
                m_recordStepLabel->setText(RecordStepsText(recordSteps));
            });
    connect(&game, &CGame::CommandsChanged, this, &CGameDlg::ShowCommands);
    connect(&game, &CGame::GameOver, this, [this](const QString& text) {
        // The box leaves the winning line in sight.
        QVector<QRect> line;
        const CBoard& board = m_game->Board();
        if (board.Winner() != Stone::Empty) {
            const FiveLine& five = board.WinLine();
            const int dx = (five.end.x > five.start.x) - (five.end.x < five.start.x);
            const int dy = (five.end.y > five.start.y) - (five.end.y < five.start.y);
            for (BoardPoint p = five.start;; p = {p.x + dx, p.y + dy}) {
                line.append(ScreenSquare(p));
                if (p == five.end || !OnBoard(p.x + dx, p.y + dy)) break;
            }
        }
        m_services.messages.ShowClearOf(this, text, tr("战局胜负!"), MessageIcon::Information,
                                        line);
    });
    connect(&game, &CGame::HintShown, m_view, &CBoardView::ShowHint);
    connect(&game, &CGame::HintHidden, m_view, &CBoardView::HideHint);
}

void CGameDlg::ConnectCommands() {
    const auto on = [this](EBoardCommand command, auto handler) {
        connect(m_actions->Action(command), &QAction::triggered, this, handler);
    };
    on(EBoardCommand::Undo, [this] {
        if (m_undoButton->isEnabled()) OnUndo();
    });
    on(EBoardCommand::Redo, [this] { m_game->Redo(); });
    on(EBoardCommand::Hint, [this] { m_game->Hint(); });
    on(EBoardCommand::SaveRecord, &CGameDlg::OnSaveRecord);
    on(EBoardCommand::OpenRecord, &CGameDlg::OnOpenRecord);
    on(EBoardCommand::NewGame, &CGameDlg::OnNewGame);
    on(EBoardCommand::PlayOnBlack, [this] { OnPlayOn(GameMode::HumanFirst); });
    on(EBoardCommand::PlayOnWhite, [this] { OnPlayOn(GameMode::ComputerFirst); });
    on(EBoardCommand::PlayOnTwoPlayers, [this] { OnPlayOn(GameMode::TwoPlayers); });
    on(EBoardCommand::Help, &CGameDlg::OnHelp);
    on(EBoardCommand::LastMove, [this](bool shown) { m_game->SetShowLastMove(shown); });
    on(EBoardCommand::Numbers, [this](bool shown) { m_game->SetShowNumbers(shown); });
    on(EBoardCommand::Coordinates, [this](bool shown) {
        m_game->SetShowCoordinates(shown);
        ShowCoordinates(shown);
    });
    const auto step = [this](EBoardCommand command, auto to) {
        connect(m_actions->Action(command), &QAction::triggered, this, [this, to] {
            const CRecordReplay* replay = m_game->Replay();
            if (!replay) return;
            // The record's stones are shown together in the next paint, with their marks.
            m_view->SetImmediate(false);
            m_game->StepReplay(to(replay->Shown(), replay->Count()));
            m_view->SetImmediate(true);
        });
    };
    step(EBoardCommand::ReplayFirst, [](int, int) { return 0; });
    step(EBoardCommand::ReplayPrevious, [](int shown, int) { return shown - 1; });
    step(EBoardCommand::ReplayNext, [](int shown, int) { return shown + 1; });
    step(EBoardCommand::ReplayLast, [](int, int count) { return count; });
}

CGameDlg::~CGameDlg() {
    qApp->removeEventFilter(this);
    if (m_asking) m_services.wait.Cancel();
    // Its thinking ends at once, before the game it watches goes.
    m_analysis.reset();
    m_net.reset();
    m_game.reset();
}

void CGameDlg::Cue(ECue cue) {
    m_services.cues.PlayCue(cue);
}

void CGameDlg::ShowCommands() {
    m_undoButton->setEnabled(m_game->NetGame() ? m_net->CanAskUndo() : m_game->CanUndo());
    // 认输: the network game's resignation, or giving a game against the computer up.
    m_actions->Action(EBoardCommand::Resign)
        ->setEnabled((m_net->Connected() && m_game->NetGame() && !m_game->Session().Over()) ||
                     m_game->GiveUpCounts());
    m_actions->Action(EBoardCommand::Undo)->setEnabled(m_undoButton->isEnabled());
    m_actions->Action(EBoardCommand::Chat)->setEnabled(m_net->Connected());
    m_actions->Action(EBoardCommand::Redo)->setEnabled(m_game->CanRedo());
    m_actions->Action(EBoardCommand::Hint)->setEnabled(m_game->HintPossible());
    m_actions->Action(EBoardCommand::SaveRecord)->setEnabled(m_game->CanSave());
    for (EBoardCommand step :
         {EBoardCommand::ReplayFirst, EBoardCommand::ReplayPrevious, EBoardCommand::ReplayNext,
          EBoardCommand::ReplayLast, EBoardCommand::PlayOnBlack, EBoardCommand::PlayOnWhite,
          EBoardCommand::PlayOnTwoPlayers})
        m_actions->Action(step)->setEnabled(m_game->Replay() != nullptr);
    for (EBoardCommand playOn :
         {EBoardCommand::PlayOnBlack, EBoardCommand::PlayOnWhite, EBoardCommand::PlayOnTwoPlayers})
        if (m_game->SettingUp()) m_actions->Action(playOn)->setEnabled(true);
    m_actions->Action(EBoardCommand::SetUp)->setEnabled(!m_game->NetGame());
    m_actions->Action(EBoardCommand::SetUpSide)->setEnabled(m_game->SettingUp());
}

void CGameDlg::ConnectAnalysis() {
    if (!m_services.analysis) m_ownAnalysisEngine = std::make_unique<CMasterAnalysisEngine>();
    CAnalysisEngine& engine = m_services.analysis ? *m_services.analysis : *m_ownAnalysisEngine;
    m_analysis = std::make_unique<CAnalysis>(*m_game, engine);
    m_overlay = new CAnalysisOverlay(*m_view);
    connect(m_analysis.get(), &CAnalysis::Changed, this, [this] {
        m_overlay->Show(m_analysis->Active(), m_analysis->Report(), m_analysis->Thinking(),
                        m_game->Board().Grid());
    });
    connect(m_actions->Action(EBoardCommand::Analysis), &QAction::toggled, this,
            [this](bool on) { m_analysis->SetActive(on); });
    connect(m_actions->Action(EBoardCommand::SetUp), &QAction::triggered, this, &CGameDlg::OnSetUp);
    connect(m_actions->Action(EBoardCommand::SetUpSide), &QAction::triggered, this,
            [this] { m_game->SetSetUpSide(Other(m_game->ShownSideToMove())); });
}

void CGameDlg::OnSetUp() {
    if (m_game->NetGame() || !MayGiveUp(tr("正在游戏中开始摆棋\n会结束这一局\n继续吗?"),
                                        tr("正在游戏中开始摆棋\n会放弃这一局, 算输一局\n继续吗?")))
        return;
    m_view->SetImmediate(false);
    m_game->BeginSetUp();
    m_view->SetImmediate(true);
}

// A name longer than its label ends in an ellipsis, the whole of it in the tooltip.
void CGameDlg::ShowPlayer() {
    const QString whole = PlayerText(m_player);
    const QString shown =
        m_playerLabel->fontMetrics().elidedText(whole, Qt::ElideRight, m_playerLabel->width());
    m_playerLabel->setText(shown);
    m_playerLabel->setToolTip(shown == whole ? QString() : m_player);
}

void CGameDlg::ShowOpponent() {
    const QString shown = m_opponentLabel->fontMetrics().elidedText(m_opponent, Qt::ElideRight,
                                                                    m_opponentLabel->width());
    m_opponentLabel->setText(shown);
    QStringList tip;
    if (shown != m_opponent) tip << m_opponent;
    if (!m_engineMessage.isEmpty()) tip << m_engineMessage;
    // An engine's words are shown as they are written, never as markup.
    m_opponentLabel->setToolTip(
        tip.isEmpty() ? QString()
                      : QStringLiteral("<p style='white-space:pre-wrap'>%1</p>")
                            .arg(tip.join(u'\n').toHtmlEscaped().replace(u'\n', "<br>")));
}

void CGameDlg::ReadSoundSwitch() {
    m_sound.SetOn(Settings::ReadChoice(m_services.info, Settings::Sound) != 0);
}

bool CGameDlg::MayGiveUp(const QString& question, const QString& questionCounting) {
    if (!m_game->InPlay()) return true;
    return m_services.messages.Show(this, m_game->GiveUpCounts() ? questionCounting : question,
                                    tr("提示!"), MessageIcon::Exclamation,
                                    MessageButtons::OkCancel);
}

void CGameDlg::OnGiveUp() {
    m_game->GiveUp();
}

void CGameDlg::OnPlayOn(GameMode mode) {
    const bool settingUp = m_game->SettingUp();
    m_view->SetImmediate(false);
    const bool played = m_game->PlayOnFromRecord(mode);
    m_view->SetImmediate(true);
    if (!played && settingUp)
        m_services.messages.Show(this,
                                 tr("这个局面不能接着下:\n黑方走时黑子与白子一样多,\n"
                                    "白方走时黑子多一个, 且没有五连。"),
                                 tr("提示!"), MessageIcon::Exclamation, MessageButtons::Ok);
}

void CGameDlg::ShowMarks() {
    const CBoardOptions& options = m_game->Options();
    CBoardMarks marks = MarksOf(m_game->Board(), options.lastMove == EShowOption::Shown,
                                options.numbers == EShowOption::Shown);
    marks.forbidden = ForbiddenPoints(m_game->Board());
    m_view->SetMarks(std::move(marks));
}

void CGameDlg::OnNewGame() {
    // In the network mode a new game is asked of the other side; with nobody there, the player
    // hosts or joins one.
    if (Settings::ReadNumber(m_services.info, Settings::Mode) ==
        static_cast<int>(GameMode::Network)) {
        if (!m_net->Connected()) return OnNetwork();
        if (m_net->AskNewGame()) m_turnLabel->setText(tr("已请求新游戏,\n等待对方..."));
        return;
    }
    if (!MayGiveUp(tr("这一局还没下完。\n开始新游戏吗?"),
                   tr("这一局还没下完。\n放弃它算输一局。\n开始新游戏吗?")))
        return;
    m_net->Stop();
    m_game->NewGame();
}

void CGameDlg::OnUndo() {
    if (m_game->NetGame()) {
        if (m_net->AskUndo()) m_turnLabel->setText(tr("已请求悔棋,\n等待对方..."));
        ShowCommands();
        return;
    }
    m_game->Undo();
}

CNetChatDlg& CGameDlg::Chat() {
    if (!m_chatDlg) {
        m_chatDlg = new CNetChatDlg(*m_net, this);
        m_chatDlg->PlaceBeside(*this);
    }
    return *m_chatDlg;
}

// The dialog stays open beside the window, which goes on while it connects.
void CGameDlg::OnNetwork() {
    QString why;
    if (!m_net->Available(&why)) {
        m_services.messages.Show(this,
                                 tr("网络对弈的模块无法载入, 不能进行网络对弈。\n%1").arg(why),
                                 tr("网络对弈"), MessageIcon::Exclamation, MessageButtons::Ok);
        return;
    }
    if (!m_netDlg) {
        m_netDlg = new CNetDlg(*m_net, this);
        m_netDlg->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_netDlg->show();
    m_netDlg->raise();
    m_netDlg->activateWindow();
}

void CGameDlg::ConnectNet() {
    CNetMatch& net = *m_net;
    connect(&net, &CNetMatch::Joined, this, [this] { ShowCommands(); });
    connect(&net, &CNetMatch::AskReceived, this, [this](ENetAsk ask) {
        const QString text =
            ask == ENetAsk::Undo ? tr("对方请求悔棋,同意吗?") : tr("对方请求开始新游戏,同意吗?");
        m_net->Answer(m_services.messages.Show(this, text, tr("网络对弈"), MessageIcon::Question,
                                               MessageButtons::OkCancel));
    });
    connect(&net, &CNetMatch::AskAnswered, this, [this](ENetAsk ask, bool yes) {
        m_turnLabel->setText(m_game->TurnLine());
        ShowCommands();
        if (yes) return;
        m_services.messages.Show(
            this, ask == ENetAsk::Undo ? tr("对方不同意悔棋。") : tr("对方不同意开始新游戏。"),
            tr("网络对弈"), MessageIcon::Information, MessageButtons::Ok);
    });
    // A lost peer is told at once; the game stays on the board for the two to go on with, and
    // the box says how.
    connect(&net, &CNetMatch::Lost, this, [this](ENetFault fault) {
        ShowCommands();
        if (m_netDlg && m_netDlg->isVisible()) return;
        QString text = NetFaultText(fault);
        if (m_game->NetGame() && m_game->Session().Started() && !m_game->Session().Over())
            text += u'\n' + NetComeBackText(m_net->Hosting());
        m_services.messages.Show(this, text, tr("网络对弈"), MessageIcon::Exclamation,
                                 MessageButtons::Ok);
    });
    connect(m_game.get(), &CGame::NetCountsChanged, this, [this](int wins, int losses) {
        m_scoreLabel->setText(ScoreText(wins, losses));
        const QString opponent = NetOpponentText(m_net->RemoteName());
        m_recordTimeLabel->setText(m_recordTimeLabel->fontMetrics().elidedText(
            opponent, Qt::ElideRight, m_recordTimeLabel->width()));
        m_recordStepLabel->setText(tr("网络对弈"));
    });
    // Back from the network game, the computer's counts and records show again.
    connect(m_game.get(), &CGame::GameStarted, this, [this] {
        m_scoreLabel->setText(ScoreText(m_game->Session().Wins(), m_game->Session().Losses()));
        m_recordTimeLabel->setText(RecordTimeText(m_game->Session().RecordTime()));
        m_recordStepLabel->setText(RecordStepsText(m_game->Session().RecordSteps()));
    });
    connect(m_actions->Action(EBoardCommand::Resign), &QAction::triggered, this, [this] {
        if (m_game->NetGame())
            m_net->Resign();
        else
            OnGiveUp();
    });
    connect(m_actions->Action(EBoardCommand::Network), &QAction::triggered, this,
            &CGameDlg::OnNetwork);
    connect(m_actions->Action(EBoardCommand::Chat), &QAction::triggered, this, [this] {
        Chat().show();
        m_chatDlg->raise();
        m_chatDlg->activateWindow();
    });
    // A line that comes shows at once, without taking the focus from the board.
    connect(&net, &CNetMatch::ChatReceived, this, [this](const QString& text) {
        Chat().Heard(text);
        if (m_chatDlg->isVisible()) return;
        m_chatDlg->setAttribute(Qt::WA_ShowWithoutActivating);
        m_chatDlg->show();
        m_chatDlg->setAttribute(Qt::WA_ShowWithoutActivating, false);
    });
}

// The dialogs sit over the main window; they pass nothing back but through the settings file.
void CGameDlg::OnSettings() {
    Cue(ECue::Set);
    CSettingsDlg dialog(m_services.info, m_services.cues, this, m_game->InPlay(), &m_services.files,
                        &m_services.messages);
    m_services.dialogs.Run(dialog);
    ReadSoundSwitch();
    m_game->SettingsChanged();
}

void CGameDlg::OnAbout() {
    Cue(ECue::Init);
    CAboutDlg dialog(m_services.cues, m_services.links, m_services.appDirectory, this);
    connect(&dialog, &CAboutDlg::HelpWanted, this, &CGameDlg::OnHelp);
    m_services.dialogs.Run(dialog);
}

void CGameDlg::OnHelp() {
    // Over the window it was asked from: the main window, the settings or the About box.
    QWidget* over = QApplication::activeWindow();
    CHelpDlg dialog(m_services.appDirectory, over != nullptr ? over : this);
    m_services.dialogs.Run(dialog);
}

void CGameDlg::OnChangeBoard() {
    if (m_game->ChangeBoardAsks() &&
        !MayGiveUp(tr("正在游戏中进行换棋盘操作\n会刷新游戏进入新游戏\n继续吗?"),
                   tr("正在游戏中进行换棋盘操作\n会放弃这一局, 算输一局\n继续吗?")))
        return;
    // A record looked at is drawn again whole on the new picture.
    m_view->SetImmediate(false);
    m_game->ChangeBoard();
    m_view->SetImmediate(true);
}

void CGameDlg::OnBoardClick(int px, int py) {
    // Truncation toward zero: the seven pixels before the first cell also give 0; left of or above
    // the pictures (the coordinates' margin) is off the board.
    const int x = px < 0 ? -1 : (px - BoardMargin) / BoardPitch;
    const int y = py < 0 ? -1 : (py - BoardMargin) / BoardPitch;
    if (m_asking) return;
    const bool onBoard = px >= 0 && py >= 0 && px < BoardArea && py < BoardArea;
    if (m_game->ClickAt(x, y, onBoard) == CGame::EClick::NotStarted)
        m_services.messages.Show(this, tr("请开始新游戏!"), tr("提示!"), MessageIcon::Exclamation,
                                 MessageButtons::Ok);
}

void CGameDlg::OnExit() {
    if (m_asking) return;
    // The search stops before the question; should the player stay, the computer thinks its
    // answer again.
    m_game->Interrupt();
    m_asking = true;
    Cue(ECue::Set);
    m_services.wait.Wait(ExitPause, *this);
}

void CGameDlg::PauseEnded() {
    const bool leave = m_services.messages.Show(this, tr("真的不玩了吗?"), tr("提示"),
                                                MessageIcon::Question, MessageButtons::OkCancel);
    m_asking = false;
    if (!leave) {
        m_game->Resume();
        return;
    }
    m_services.cues.PlayCueToEnd(ECue::Exit);
    done(0);
}

void CGameDlg::OnClose() {
    // A stone in its pause goes down first: the question is for the game as it then stands.
    if (m_asking) return;
    m_game->Interrupt();
    if (m_game->Running())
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
    if (m_asking) {
        m_services.wait.Cancel();
        m_asking = false;
    }
    const QString lost = m_game->Close();
    KeepSize();
    if (!lost.isEmpty())
        m_services.messages.Show(this, lost, tr("提示"), MessageIcon::Exclamation,
                                 MessageButtons::Ok);
    QDialog::done(result);
}

void CGameDlg::KeepAndQuit() {
    if (m_asking) {
        m_services.wait.Cancel();
        m_asking = false;
    }
    const QString lost = m_game->Close();
    KeepSize();
    if (!lost.isEmpty()) qWarning("%s", qPrintable(lost));
    hide();
    // Every event loop ends, those of open boxes and dialogs too, and none starts again.
    QCoreApplication::exit(0);
}

void CGameDlg::PreTranslateKey(int key) {
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) Cue(ECue::Tab);
}

// SHIFT inside a chord (Ctrl+Shift+Z is redo) or held for a capital is no boss key.
void CGameDlg::TrackBossKey(QEvent::Type type, const QKeyEvent& key) {
    if (key.isAutoRepeat()) return;
    const bool shift = key.key() == Qt::Key_Shift;
    if (type == QEvent::KeyPress) {
        m_shiftAlone = shift && (key.modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
        return;
    }
    if (type == QEvent::ShortcutOverride) {
        if (!shift) m_shiftAlone = false;
        return;
    }
    if (type != QEvent::KeyRelease || !shift || !std::exchange(m_shiftAlone, false)) return;
    // The boss key follows its option as the settings dialog shows it: ticked for 1 and 2.
    const int option = Settings::ReadNumber(m_services.info, Settings::BossKey);
    if (option == 1 || option == 2) showMinimized();
}

bool CGameDlg::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool key =
        type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
    if (key && watched->isWidgetType()) {
        // A key is offered to the focus widget first and then to its parents; it is seen once,
        // at its first receiver in this window.
        QWidget* focused = QApplication::focusWidget();
        QWidget* first = focused != nullptr && focused->window() == this ? focused : this;
        if (watched == first) {
            const auto* keyEvent = static_cast<QKeyEvent*>(event);
            if (type == QEvent::KeyPress) PreTranslateKey(keyEvent->key());
            TrackBossKey(type, *keyEvent);
        }
        // F1 over a dialog of the game, whose modality keeps the board menu's shortcut from it:
        // the help over that dialog, once, at the key's first receiver.
        auto* widget = static_cast<QWidget*>(watched);
        QWidget* window = widget->window();
        if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
            window != this && qobject_cast<CHelpDlg*>(window) == nullptr &&
            window->parentWidget() != nullptr &&
            widget == (focused != nullptr && focused->window() == window ? focused : window)) {
            OnHelp();
            return true;
        }
    }
    if (type == QEvent::MouseButtonPress) m_shiftAlone = false;
    return QDialog::eventFilter(watched, event);
}

void CGameDlg::contextMenuEvent(QContextMenuEvent* event) {
    QPoint at = event->pos();
    if (event->reason() == QContextMenuEvent::Mouse) {
        const QPoint board = BoardPixel(at);
        if (board.x() < 0 || board.y() < 0 || board.x() >= BoardArea || board.y() >= BoardArea)
            return;
    } else {
        // From the keyboard the menu opens at the last stone, or mid-board.
        const auto& last = m_view->Marks().last;
        const BoardPoint p = last ? last->point : BoardPoint{7, 7};
        at = m_view->pos() + m_view
                                 ->FromBoard(QPointF(SquareLeft(p.x) + StoneSquare / 2,
                                                     SquareLeft(p.y) + StoneSquare / 2))
                                 .toPoint();
    }
    m_actions->Menu().popup(mapToGlobal(at));
}

void CGameDlg::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const QPoint at = BoardPixel(event->position().toPoint());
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
    // A window manager may still push a window that does not fit up and out of the screen.
    QTimer::singleShot(FramePlacementDelay, this,
                       [this, available] { PutFrameOnScreen(available, FrameLooks); });
}

// Once the window manager has framed the window, the frame's corner goes back on the screen. The
// frame is asked of the platform window, as the widget's copy can still hold what it read before
// the frame came; the client is placed, since a manager may still read a frame's place as the
// client's while it frames the window.
void CGameDlg::PutFrameOnScreen(const QRect& available, int looksLeft) {
    QWindow* window = windowHandle();
    if (window == nullptr) return;
    const QMargins margins = window->frameMargins();
    if (margins.isNull()) {
        if (looksLeft > 1)
            QTimer::singleShot(FramePlacementDelay, this, [this, available, looksLeft] {
                PutFrameOnScreen(available, looksLeft - 1);
            });
        return;
    }
    const QRect frame = window->frameGeometry();
    if (frame.top() >= available.top() && frame.left() >= available.left()) return;
    window->setPosition(std::max(frame.left(), available.left()) + margins.left(),
                        std::max(frame.top(), available.top()) + margins.top());
}

void CGameDlg::OnSaveRecord() {
    if (!m_game->CanSave()) return;
    const QString path = m_services.files.SaveRecordPath(this);
    if (path.isEmpty() || m_game->SaveRecord(path)) return;
    m_services.messages.Show(this, tr("棋谱无法保存到\n%1").arg(path), tr("保存棋谱"),
                             MessageIcon::Exclamation, MessageButtons::Ok);
}

void CGameDlg::OnOpenRecord() {
    const QString path = m_services.files.OpenRecordPath(this);
    if (path.isEmpty()) return;
    const QString fault = m_game->LoadRecord(path);
    if (!fault.isEmpty()) {
        m_services.messages.Show(this, fault, tr("打开棋谱"), MessageIcon::Exclamation,
                                 MessageButtons::Ok);
        return;
    }
    if (!MayGiveUp(tr("正在游戏中打开棋谱\n会结束这一局\n继续吗?"),
                   tr("正在游戏中打开棋谱\n会放弃这一局, 算输一局\n继续吗?")))
        return;
    m_view->SetImmediate(false);
    m_game->ShowLoadedRecord();
    m_view->SetImmediate(true);
}

void CGameDlg::OfferKeptGame() {
    if (!m_game->HasKeptGame()) return;
    // Asked over the kept game's stones; Enter keeps it, and giving it up is asked again.
    m_game->ShowKeptGame();
    const bool declined =
        !m_services.messages.Show(this, tr("继续上一局吗?"), tr("提示"), MessageIcon::Question,
                                  MessageButtons::OkDefaultCancel) &&
        (!m_game->KeptGameCounts() ||
         m_services.messages.Show(this, tr("不继续上一局就是放弃它,\n算输一局。确定放弃吗?"),
                                  tr("提示"), MessageIcon::Question, MessageButtons::OkCancel));
    if (declined) {
        m_game->DropKeptGame();
        return;
    }
    m_view->SetImmediate(false);
    m_game->ResumeKeptGame();
    m_view->SetImmediate(true);
}
