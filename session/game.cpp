// SPDX-License-Identifier: MIT
// Every turn takes one path: the board places the player's stone through its pause, asks for the
// answer, the opponent answers (at once, or later from its worker) and the board places the answer
// through its pause. Nothing waits inside the event loop; a command that arrives meanwhile meets
// the state it finds: refused, or kept for the end of a turn that needs no thinking.
#include "session/game.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <functional>
#include <random>
#include <span>
#include <utility>

#include "ai/opponent_factory.h"
#include "core/renju_judge.h"
#include "i18n/game_texts.h"
#include "record/record_file.h"
#include "session/analysis_texts.h"
#include "session/game_clock.h"
#include "session/game_record.h"
#include "session/host_texts.h"
#include "session/net_counts.h"
#include "session/net_texts.h"
#include "session/record_replay.h"
#include "session/rule_texts.h"
#include "session/threaded_opponent.h"
#include "session/turn_texts.h"
#include "sound/cue_player.h"
#include "store/settings_schema.h"

namespace {

constexpr int ClockPeriod = 1000;
// How long a hint stays on the board when the player does not move.
constexpr int HintTime = 5000;

// A seed of its own for every opponent a window makes, so that a won game cannot simply be
// played again and a beginner's slips differ from one start to the next.
std::uint64_t FreshSeed() {
    return (std::uint64_t{std::random_device{}()} << 32) | std::random_device{}();
}

bool OnePlayer(GameMode mode) {
    return mode == GameMode::HumanFirst || mode == GameMode::ComputerFirst;
}

}  // namespace

CGame::CGame(const CGamePlaces& places, CBoardPainter& painter, QObject* parent)
    : QObject(parent),
      m_places(places),
      m_painter(painter),
      m_cueAdapter(places.cues),
      m_session(places.info, places.cues, places.clock),
      m_keeper(places.settingsDirectory),
      m_board(m_cueAdapter, places.wait, *this) {
    connect(&m_clock, &QTimer::timeout, this, &CGame::Tick);
    m_hintTimer.setSingleShot(true);
    connect(&m_hintTimer, &QTimer::timeout, this, &CGame::ExpireHint);
    ChooseOpponent(AiLevel::Normal);
}

CGame::~CGame() {
    m_board.CancelPlacing();
    m_master.reset();
}

void CGame::Cue(ECue cue) {
    m_places.cues.PlayCue(cue);
}

void CGame::Open() {
    Cue(ECue::Init);
    m_options = ReadBoardOptions(m_places.info);
    // The board picture chosen last time comes back: the opening's change of board moves on to
    // it from the one before.
    m_boardChoice = (static_cast<int>(m_options.board) + 1) % 3 + 1;
    ChangeBoard();
    emit PlayerChanged(Settings::ReadUser(m_places.info));
    m_session.Open();
    // A result kept out by another program's lock comes in later, with what is stored then.
    m_session.SetResultWrittenHandler([this] { EmitCounts(); });
    EmitCounts();
    emit OpponentChanged(NextOpponentLine());
    emit RuleChanged(RuleLine());
    Attach();
    NewBoardGame();
    // The labels of a game stay empty until the first one starts.
    emit CommandsChanged();
}

COpponent& CGame::Master() {
    if (!m_master) {
        COpponent* master = m_places.master;
        if (master == nullptr) {
            m_ownMaster = MakeOpponent(AiLevel::Master, FreshSeed());
            m_ownMaster->SetThreads(WindowMasterThreads());
            master = m_ownMaster.get();
        }
        m_master = std::make_unique<CThreadedOpponent>(*master);
    }
    return *m_master;
}

void CGame::ChooseOpponent(AiLevel level) {
    if (level == AiLevel::Hosted && !Settings::ReadEnginePath(m_places.info).isEmpty()) {
        m_opponent = &Hosted();
        return;
    }
    if (level == AiLevel::Master) {
        m_opponent = &Master();
        return;
    }
    if (!m_shape || m_shapeLevel != level) {
        m_shape = MakeOpponent(level, FreshSeed());
        m_shapeLevel = level;
    }
    m_opponent = m_shape.get();
}

bool CGame::Busy() const {
    return m_step != EStep::None || m_think == EThink::Answer || m_owed || m_interrupted;
}

bool CGame::Running() const {
    return !m_replay && m_session.Running(m_board.Steps());
}

bool CGame::InPlay() const {
    return Running() && m_board.MoveCount() > 0;
}

bool CGame::GiveUpCounts() const {
    return InPlay() && OnePlayer(m_board.Mode()) && !m_session.Practice();
}

QString CGame::OpponentLine() const {
    if (m_replay || m_setUp) return {};
    if (m_net) return OpponentText(GameMode::Network, m_board.Level(), false);
    if (m_session.Started() && HostedGame()) return HostedOpponentText(HostedName());
    if (m_session.Started())
        return OpponentText(m_board.Mode(), m_board.Level(), m_session.Practice());
    return NextOpponentLine();
}

QString CGame::RuleLine() const {
    if (m_replay || m_session.Started()) return RulePanelText(m_board.Rule());
    return NextRuleLine();
}

QString CGame::NextRuleLine() const {
    return RulePanelText(static_cast<GameRule>(Settings::ReadRule(m_places.info)));
}

QString CGame::NextOpponentLine() const {
    const auto level = static_cast<AiLevel>(Settings::ReadNumber(m_places.info, Settings::Level));
    const auto mode = static_cast<GameMode>(Settings::ReadNumber(m_places.info, Settings::Mode));
    if (HostedChosen(mode, level)) return HostedOpponentText(HostedName());
    return OpponentText(mode, level, false);
}

void CGame::Attach() {
    m_painter.SetPicture(static_cast<EBoardPicture>(m_boardChoice));
    m_board.AttachCanvas(m_painter);
}

void CGame::UpdateClock() {
    const bool run = !m_replay && m_session.ClockRunning();
    if (!run) m_clock.stop();
    if (run && !m_clock.isActive()) m_clock.start(ClockPeriod);
}

QString CGame::TurnLine() const {
    if (m_setUp) return SetUpText(m_setUp->ToMove());
    if (m_replay) return ReplayText(m_replay->Shown(), m_replay->Count());
    if (m_net) {
        const EGameOutcome outcome = m_session.Outcome();
        const bool won = (outcome == EGameOutcome::BlackWins) == (m_net->local == Colour::Black);
        return NetTurnText(m_net->local, outcome != EGameOutcome::None, won, m_board.Turn(),
                           m_net->connected);
    }
    if (m_hostStopped && m_session.Over()) return HostStoppedText();
    return TurnText(m_board.Mode(), m_session.Outcome(), m_board.Turn(), m_thinkShown);
}

void CGame::EmitTurn() {
    emit TurnChanged(TurnLine());
}

void CGame::EmitAll() {
    emit PositionChanged();
    EmitTurn();
    emit OpponentChanged(OpponentLine());
    emit RuleChanged(RuleLine());
    emit CommandsChanged();
}

void CGame::EmitCounts() {
    emit CountsChanged(m_session.Wins(), m_session.Losses(), m_session.RecordTime(),
                       m_session.RecordSteps());
}

void CGame::StartGame() {
    m_net.reset();
    m_setUp.reset();
    DropTurn();
    if (m_master) m_master->NewGame();
    m_replay.reset();
    emit GameStarted();
    const CGameSettings settings = m_session.StartGame();
    // A game against another engine counts nothing, as practice does.
    if (HostedChosen(settings.mode, settings.level)) m_session.CountNothing();
    emit TimeChanged(0);
    m_clock.start(ClockPeriod);
    m_board.SetMode(settings.mode);
    m_board.SetLevel(settings.level);
    m_board.SetRule(settings.rule);
    ChooseOpponent(settings.level);
    // The master, which also gives the hints, has heard of the new game above.
    if (m_opponent != m_master.get()) m_opponent->NewGame();
    if (HostedGame()) m_hosted->Start(settings.rule);
    emit PlayerChanged(settings.user);
    NewBoardGame();
    EmitAll();
}

// The computer's opening stone of a computer-first game is no move: no result follows it.
void CGame::NewBoardGame() {
    m_step = EStep::Opening;
    if (!m_board.NewGame()) m_step = EStep::None;
}

void CGame::NewGame() {
    Cue(ECue::Set);
    if (InPlay()) EndGameAfterGivingUp();
    StartGame();
}

void CGame::GiveUp() {
    if (!InPlay()) return;
    if (GiveUpCounts()) Cue(ECue::Error);
    EndGameAfterGivingUp();
    EmitAll();
}

// Whatever the turn in progress was doing stops: the search, the hint, the stone in its pause
// and the commands kept for after it.
void CGame::DropTurn() {
    StopThinking();
    HideHint();
    m_board.CancelPlacing();
    m_step = EStep::None;
    m_owed = false;
    m_thinkShown = false;
    m_hostStopped = false;
    m_deferred.clear();
    EndHostedGame();
}

// The game in play ends where it stands, the computer's win; the board keeps its stones.
void CGame::EndGameAfterGivingUp() {
    DropTurn();
    m_session.GiveUp(GiveUpCounts());
    m_board.SetTurn(TurnState::Over);
    m_keeper.Drop();
    UpdateClock();
    EmitCounts();
}

CGame::EClick CGame::ClickAt(int x, int y, bool onBoardArea) {
    if (m_setUp) {
        if (!onBoardArea || !OnBoard(x, y)) return EClick::Taken;
        Cue(ECue::Stone);
        m_board.PutStone(x, y, m_setUp->Cycle(x, y));
        ShowSetUp();
        return EClick::Taken;
    }
    if (!m_session.Started() && onBoardArea) {
        Cue(ECue::Error);
        emit CommandsChanged();
        return EClick::NotStarted;
    }
    // A record is looked at, not played on.
    if (m_replay) {
        if (onBoardArea) Cue(ECue::Error);
        return EClick::Taken;
    }
    if (Defer([this, x, y, onBoardArea] { ClickAt(x, y, onBoardArea); })) return EClick::Taken;
    // The computer's stone is not down yet: the click is dropped, not kept for later.
    if (Busy()) return EClick::Taken;
    // In a network game only the local side's stones are placed here, and only with the other
    // side there to see them.
    if (m_net && (!m_net->connected ||
                  m_board.Turn() != (m_net->local == Colour::Black ? TurnState::BlackToMove
                                                                   : TurnState::WhiteToMove))) {
        Cue(ECue::Error);
        return EClick::Taken;
    }
    // A point the rule forbids is refused with the reason; the game goes on as it was.
    if (m_board.Turn() != TurnState::Over && m_board.ForbiddenAt(x, y, m_board.ColourToPlay())) {
        Cue(ECue::Error);
        emit MoveRefused({x, y}, ForbiddenPointText(CRenjuJudge(m_board.Position()).Foul(x, y)));
        return EClick::Taken;
    }
    StopThinking();
    HideHint();
    m_step = EStep::Move;
    if (!m_board.PlayAt(x, y)) TurnEnded();
    return EClick::Taken;
}

void CGame::StonePlaced() {
    emit PositionChanged();
}

void CGame::AnswerWanted(Colour colour) {
    m_step = EStep::None;
    // An opponent that answers at once finishes the turn even now; the master's answer waits.
    if (m_interrupted && !AnswersAtOnce()) {
        m_owed = true;
        return;
    }
    Think(EThink::Answer, colour);
}

void CGame::TurnEnded() {
    const EStep step = m_step;
    m_step = EStep::None;
    if (step == EStep::Opening)
        EmitAll();
    else
        AfterMove();
    // What came in during the turn's pauses, in order, each as the turn before it leaves the
    // board.
    while (!m_deferred.empty() && !Busy()) {
        const std::function<void()> command = std::move(m_deferred.front());
        m_deferred.erase(m_deferred.begin());
        command();
    }
}

bool CGame::AnswersAtOnce() const {
    return m_opponent != m_master.get() && m_opponent != m_hosted.get();
}

// While the stones of a turn that needs no thinking are in their pauses, the player's moves and
// the board's commands wait for it to end, as they always did; while the master thinks or a
// question is asked they are dropped.
bool CGame::Defer(std::function<void()> command) {
    if (m_step == EStep::None || m_interrupted || m_owed || m_think == EThink::Answer ||
        !AnswersAtOnce())
        return false;
    m_deferred.push_back(std::move(command));
    return true;
}

// What a stone from a click, an answer or a redo leaves to do: the labels, the end of the game.
void CGame::AfterMove() {
    m_thinkShown = false;
    if (m_net && m_board.HasMoves()) {
        const int count = m_board.MoveCount();
        const MoveRecord& last = m_board.Moves()[count - 1];
        emit NetMovePlayed(count, {last.x, last.y}, last.colour);
    }
    emit PositionChanged();
    m_session.AfterMove();
    const EGameOutcome outcome =
        m_session.EndGame(m_board.Winner(), m_board.Mode(), m_board.Steps());
    UpdateClock();
    EmitTurn();
    emit CommandsChanged();
    if (outcome == EGameOutcome::None) return AwaitPeer();
    if (m_net) return EndNetGame(outcome, false);
    // A finished game is not offered again at the next start.
    m_keeper.Drop();
    EmitCounts();
    // The winning line is on the board before the box opens beside it.
    m_board.Redraw();
    if (HostedGame()) {
        EndHostedGame();
        emit GameOver(HostedResultText(outcome, m_board.Mode()));
        return;
    }
    emit GameOver(ResultBoxText(outcome, m_board.Mode(), m_session.RecordSet(),
                                m_session.HintUsed(), m_session.Practice()));
}

void CGame::Think(EThink what, Colour colour) {
    COpponent& opponent = what == EThink::Hint ? Master() : *m_opponent;
    m_think = what;
    const std::uint64_t search = ++m_thinkCount;
    opponent.StartThinking(m_board.Position(), colour, *this);
    // An opponent that answered within the call has already gone on with the turn.
    if (m_thinkCount != search || m_think != what) return;
    if (what == EThink::Answer) m_thinkShown = true;
    m_thinkAnnounced = true;
    emit ThinkingChanged(true);
    EmitTurn();
    emit CommandsChanged();
}

void CGame::StopThinking() {
    if (m_think == EThink::None) return;
    (m_think == EThink::Hint ? Master() : *m_opponent).StopThinking();
    m_think = EThink::None;
    if (std::exchange(m_thinkAnnounced, false)) emit ThinkingChanged(false);
}

void CGame::Answered(BoardPoint point) {
    const EThink what = m_think;
    m_think = EThink::None;
    ++m_thinkCount;
    if (std::exchange(m_thinkAnnounced, false)) emit ThinkingChanged(false);
    if (what == EThink::Hint) {
        if (OnBoard(point.x, point.y)) {
            m_hint = point;
            emit HintShown(point, m_hintColour);
            m_session.UseHint();
            m_hintShownAt = m_places.clock.NowMilliseconds();
            m_hintTimer.start(HintTime);
        }
        emit CommandsChanged();
        return;
    }
    if (what != EThink::Answer) return;
    // The other side's stone in a network game goes down as a two-player move.
    if (m_net) {
        m_step = EStep::Move;
        if (!m_board.PlayAt(point.x, point.y)) TurnEnded();
        return;
    }
    m_step = EStep::Answer;
    if (!m_board.PlayAnswerAt(point)) TurnEnded();
}

bool CGame::HintPossible() const {
    // The players of a network game play unaided: help that the other cannot see is unfair.
    return !NetGame() && m_session.Started() && !m_session.Over() && !m_replay &&
           m_think == EThink::None && !Busy() && m_board.Turn() != TurnState::Over &&
           m_board.Ready();
}

void CGame::Hint() {
    if (Defer([this] { Hint(); }) || !HintPossible()) return;
    HideHint();
    // Two players are hinted the side to move.
    m_hintColour = m_board.Mode() != GameMode::TwoPlayers     ? m_board.HumanColour()
                   : m_board.Turn() == TurnState::WhiteToMove ? Colour::White
                                                              : Colour::Black;
    Think(EThink::Hint, m_hintColour);
}

void CGame::HideHint() {
    m_hintTimer.stop();
    if (!m_hint) return;
    m_hint.reset();
    emit HintHidden();
}

void CGame::ExpireHint() {
    if (!m_hint) return;
    if (m_places.clock.NowMilliseconds() - m_hintShownAt >= HintTime)
        HideHint();
    else
        m_hintTimer.start(HintTime);
}

void CGame::Tick() {
    if (!m_session.Started()) return;
    m_session.Tick();
    emit TimeChanged(m_session.Elapsed());
    ExpireHint();
}

// A game that has ended keeps its stones: taking them back would leave a board on which
// nothing can be played. Nothing is taken back or played again before the computer's stone is
// down.
bool CGame::CanUndo() const {
    return m_session.Started() && !m_session.Over() && !m_replay && !Busy() && m_board.HasMoves();
}

bool CGame::CanRedo() const {
    return m_session.Started() && !m_session.Over() && !m_replay && !Busy() && m_board.CanRedo();
}

bool CGame::CanSave() const {
    return m_replay || m_board.Steps() > 0;
}

void CGame::Undo() {
    // In a network game undo is asked of the other side (NetUndo).
    if (m_net || Defer([this] { Undo(); }) || Busy()) return;
    StopThinking();
    HideHint();
    Cue(ECue::Set);
    m_board.Undo();
    EmitAll();
}

void CGame::Redo() {
    if (Defer([this] { Redo(); })) return;
    if (m_net || m_replay || !m_session.Started() || m_session.Over() || !m_board.CanRedo() ||
        Busy())
        return;
    StopThinking();
    HideHint();
    m_step = EStep::Redo;
    if (!m_board.Redo()) TurnEnded();
}

bool CGame::ChangeBoardAsks() const {
    return !m_net && InPlay();
}

void CGame::ChangeBoard() {
    Cue(ECue::Set);
    if (m_boardChoice < 1 || m_boardChoice > 3) return;
    m_boardChoice = m_boardChoice % 3 + 1;
    if (static_cast<int>(m_options.board) != m_boardChoice) {
        m_options.board = static_cast<EBoardPicture>(m_boardChoice);
        WriteBoardOption(m_places.info, m_options.board);
    }
    Attach();
    // A record keeps being looked at on the new board. A game in play: the question promised
    // a new game, and a new game it is. Otherwise only the picture changes, under the stones
    // and the winning line as they are.
    if (m_replay) {
        ShowReplay();
    } else if (m_net) {
        // The network game goes on on the new picture.
        m_board.Redraw();
    } else if (InPlay()) {
        EndGameAfterGivingUp();
        StartGame();
    } else {
        m_board.Redraw();
        emit CommandsChanged();
    }
}

void CGame::SetShowLastMove(bool shown) {
    m_options.lastMove = shown ? EShowOption::Shown : EShowOption::Hidden;
    WriteLastMoveOption(m_places.info, m_options.lastMove);
    emit PositionChanged();
}

void CGame::SetShowNumbers(bool shown) {
    m_options.numbers = shown ? EShowOption::Shown : EShowOption::Hidden;
    WriteNumbersOption(m_places.info, m_options.numbers);
    emit PositionChanged();
}

void CGame::SetShowCoordinates(bool shown) {
    m_options.coordinates = shown ? EShowOption::Shown : EShowOption::Hidden;
    WriteCoordinatesOption(m_places.info, m_options.coordinates);
}

bool CGame::SaveRecord(const QString& path) {
    // The names keep the window's translation context, where they have always been translated.
    QString black = QCoreApplication::translate("CGameDlg", "黑棋");
    QString white = QCoreApplication::translate("CGameDlg", "白棋");
    if (!m_replay && m_net) {
        const QString user = Settings::ReadUser(m_places.info);
        const QString other = QCoreApplication::translate("CNetGame", "对方");
        black = m_net->local == Colour::Black ? user : other;
        white = m_net->local == Colour::Black ? other : user;
    } else if (!m_replay && m_board.Mode() != GameMode::TwoPlayers) {
        const QString user = Settings::ReadUser(m_places.info);
        const QString computer = QCoreApplication::translate("CGameDlg", "电脑");
        const bool humanBlack = m_board.Mode() == GameMode::HumanFirst;
        black = humanBlack ? user : computer;
        white = humanBlack ? computer : user;
    }
    const std::vector<PsqMove> moves = m_replay ? m_replay->Moves() : RecordMoves(m_board);
    if (SavePsqFile(path, moves, black.toStdString(), white.toStdString(), m_board.Rule()))
        return true;
    Cue(ECue::Error);
    return false;
}

QString CGame::LoadRecord(const QString& path) {
    PsqReadResult read = OpenPsqFile(path);
    if (!read.Ok()) {
        Cue(ECue::Error);
        return PsqFaultText(read);
    }
    m_loaded = std::move(read.moves);
    m_loadedRule = TailRule(read.tail);
    return {};
}

void CGame::ShowLoadedRecord() {
    Cue(ECue::Set);
    if (InPlay()) EndGameAfterGivingUp();
    DropTurn();
    m_setUp.reset();
    m_replay = std::make_unique<CRecordReplay>(std::move(m_loaded));
    m_loaded.clear();
    UpdateClock();
    // Both sides' stones go on in turn, the first one black, as the record has them, under its
    // rule; practice from it keeps that rule.
    m_board.SetMode(GameMode::TwoPlayers);
    m_board.SetRule(m_loadedRule);
    ShowReplay();
}

void CGame::StepReplay(int shown) {
    if (m_replay && m_replay->StepTo(shown)) ShowReplay();
}

bool CGame::BeginSetUp() {
    if (m_net) return false;
    Cue(ECue::Set);
    // A game begun but not yet played in ends too, counting nothing, and its clock with it.
    if (InPlay())
        EndGameAfterGivingUp();
    else
        m_session.GiveUp(false);
    DropTurn();
    m_setUp.emplace(m_board.Grid());
    m_replay.reset();
    UpdateClock();
    m_board.SetMode(GameMode::TwoPlayers);
    ShowSetUp();
    return true;
}

void CGame::SetSetUpSide(Colour colour) {
    if (!m_setUp) return;
    m_setUp->SetToMove(colour);
    EmitAll();
}

Colour CGame::ShownSideToMove() const {
    return m_setUp ? m_setUp->ToMove() : SideToMoveOf(m_board.Grid());
}

// The set-up stones stand on the board without a move list: no marks, no steps, nothing played.
void CGame::ShowSetUp() {
    m_board.SetUpGame(nullptr, 0);
    for (int x = 0; x < BoardSize; ++x)
        for (int y = 0; y < BoardSize; ++y)
            m_board.PutStone(x, y, m_setUp->Grid()[CellIndex(x, y)]);
    m_board.SetTurn(TurnState::Over);
    m_board.Redraw();
    EmitAll();
}

void CGame::ShowReplay() {
    const std::span<const BoardPoint> stones = m_replay->ShownPoints();
    m_board.SetUpGame(stones.data(), static_cast<int>(stones.size()));
    // Nothing is played on a record.
    m_board.SetTurn(TurnState::Over);
    EmitAll();
}

bool CGame::PlayOnFromRecord(GameMode mode) {
    std::vector<BoardPoint> stones;
    if (m_setUp) {
        if (!m_setUp->PlayOrder(stones)) {
            Cue(ECue::Error);
            return false;
        }
    } else {
        if (!m_replay || m_board.Winner() != Stone::Empty || m_replay->Shown() == PointCount)
            return false;
        const std::span<const BoardPoint> shown = m_replay->ShownPoints();
        stones.assign(shown.begin(), shown.end());
    }
    Cue(ECue::Set);
    m_setUp.reset();
    m_replay.reset();
    emit GameStarted();
    const CGameSettings settings = m_session.StartGame(true);
    emit TimeChanged(0);
    m_board.SetMode(mode);
    m_board.SetLevel(settings.level);
    ChooseOpponent(settings.level);
    if (m_master) m_master->NewGame();
    if (m_opponent != m_master.get()) m_opponent->NewGame();
    emit PlayerChanged(settings.user);
    if (stones.empty())
        NewBoardGame();
    else
        m_board.SetUpGame(stones.data(), static_cast<int>(stones.size()));
    UpdateClock();
    EmitAll();
    // The computer may be the side to move (see ResumeKeptGame).
    if (OnePlayer(mode) && !stones.empty() && m_board.MoveCount() % 2 == 1)
        Think(EThink::Answer, Other(m_board.HumanColour()));
    return true;
}

bool CGame::HasKeptGame() {
    if (!m_keptRead) {
        m_kept = m_keeper.Kept();
        m_keptRead = true;
    }
    return m_kept.has_value();
}

void CGame::ShowKeptGame() {
    if (!HasKeptGame()) return;
    m_setUp.reset();
    const std::vector<BoardPoint> stones = RecordPoints(m_kept->moves);
    m_board.SetMode(static_cast<GameMode>(m_kept->mode));
    m_board.SetRule(m_kept->rule);
    m_board.SetUpGame(stones.data(), static_cast<int>(stones.size()));
    // Looked at, not played on, until it goes on.
    m_board.SetTurn(TurnState::Over);
    emit PositionChanged();
    emit RuleChanged(RulePanelText(m_kept->rule));
}

bool CGame::KeptGameCounts() {
    if (!HasKeptGame()) return false;
    const auto mode = static_cast<GameMode>(m_kept->mode);
    const std::size_t stones = m_kept->moves.size();
    return (mode == GameMode::HumanFirst && stones >= 1) ||
           (mode == GameMode::ComputerFirst && stones >= 2);
}

void CGame::DropKeptGame() {
    const bool counts = KeptGameCounts();
    const bool shown = m_kept && m_board.Steps() > 0;
    m_keeper.Drop();
    m_kept.reset();
    if (shown && !m_session.Started()) {
        m_board.SetUpGame(nullptr, 0);
        emit PositionChanged();
        emit RuleChanged(RuleLine());
    }
    if (!counts) return;
    m_session.CountLoss();
    EmitCounts();
}

void CGame::ResumeKeptGame() {
    if (!HasKeptGame()) return;
    const ResumeGame kept = *std::exchange(m_kept, std::nullopt);
    m_keeper.Resumed();
    Cue(ECue::Set);
    m_replay.reset();
    const CGameSettings settings = m_session.ResumeGame(kept.elapsedSeconds);
    UpdateClock();
    // A hint shown before the window closed still keeps the game from a record.
    if (kept.hintUsed) m_session.UseHint();
    m_board.SetMode(static_cast<GameMode>(kept.mode));
    const AiLevel level = static_cast<AiLevel>(kept.level);
    m_board.SetLevel(level);
    // The kept game goes on under the rule it was played with.
    m_board.SetRule(kept.rule);
    ChooseOpponent(level);
    emit PlayerChanged(settings.user);
    const std::vector<BoardPoint> stones = RecordPoints(kept.moves);
    // A kept game was running: one that holds a five was not written by this game.
    const bool set = m_board.SetUpGame(stones.data(), static_cast<int>(stones.size()));
    if (!set || m_board.Winner() != Stone::Empty) {
        m_keeper.Drop();
        NewBoardGame();
    }
    emit TimeChanged(m_session.Elapsed());
    EmitAll();
    // A game closed before the computer's answer goes on with that answer: the player's stones
    // are one more than the computer's recorded ones.
    if (OnePlayer(m_board.Mode()) && m_board.Turn() != TurnState::Over &&
        m_board.MoveCount() % 2 == 1)
        Think(EThink::Answer, Other(m_board.HumanColour()));
}

void CGame::Interrupt() {
    // The other side's stone is not the computer's search: it may come meanwhile, and is played.
    if (m_net) {
        m_deferred.clear();
        while (m_board.Placing()) m_board.FinishPlacing();
        return;
    }
    m_interrupted = true;
    // What came in during the turn is dropped, as anything that comes in during the question.
    m_deferred.clear();
    if (m_think == EThink::Answer) m_owed = true;
    StopThinking();
    while (m_board.Placing()) m_board.FinishPlacing();
}

void CGame::Resume() {
    m_interrupted = false;
    if (!std::exchange(m_owed, false)) return;
    Think(EThink::Answer, Other(m_board.HumanColour()));
}

QString CGame::Close() {
    Interrupt();
    m_clock.stop();
    // Practice is not kept: it would come back as a game that counts; a network game needs
    // the other side to go on.
    const EFileWrite kept = m_keeper.Close(m_board, Running() && !m_net && !m_session.Practice(),
                                           m_session.Elapsed(), m_session.HintUsed());
    // The engine's process ends with the window.
    EndHostedGame();
    const EFileWrite stored = m_session.WritePendingResults();
    QStringList lost;
    if (stored == EFileWrite::Busy) lost << tr("这一局的胜负没能记入 INFO.INI。");
    if (kept == EFileWrite::Busy) lost << tr("这一局没能保留到下次启动。");
    if (lost.isEmpty()) return {};
    return lost.join(u'\n') + u'\n' + tr("另一个程序一直锁着设置文件夹。");
}

void CGame::SettingsChanged() {
    // A game started but not yet played in starts again with the new settings.
    if (!m_replay && !InPlay() && m_session.Started() && !m_session.Over()) {
        StartGame();
        return;
    }
    // Between games the panel shows the next game's opponent and rule.
    emit OpponentChanged(InPlay() || m_replay ? OpponentLine() : NextOpponentLine());
    emit RuleChanged(InPlay() || m_replay ? RuleLine() : NextRuleLine());
}

void CGame::StartNetGame(const CNetSide& side, const std::vector<BoardPoint>& moves) {
    StartGame();
    m_net = side;
    m_board.SetMode(GameMode::TwoPlayers);
    // The network's protocol carries no rule: both sides play free-style.
    m_board.SetRule(GameRule::Freestyle);
    m_opponent = side.opponent;
    m_opponent->NewGame();
    // A game going on after a reconnection is set up from the host's stones.
    if (!moves.empty() && (!m_board.SetUpGame(moves.data(), static_cast<int>(moves.size())) ||
                           m_board.Winner() != Stone::Empty))
        NewBoardGame();
    emit NetCountsChanged(ReadNetCounts(m_places.info).wins, ReadNetCounts(m_places.info).losses);
    EmitAll();
    AwaitPeer();
}

void CGame::SetNetConnected(bool connected) {
    if (!m_net || m_net->connected == connected) return;
    m_net->connected = connected;
    EmitTurn();
    emit CommandsChanged();
}

// On the other side's turn the game waits for its stone; the turn line says so.
void CGame::AwaitPeer() {
    if (!m_net || m_session.Over() || m_think != EThink::None || m_board.Turn() == TurnState::Over)
        return;
    const TurnState theirs =
        m_net->local == Colour::Black ? TurnState::WhiteToMove : TurnState::BlackToMove;
    if (m_board.Turn() == theirs) Think(EThink::Answer, Other(m_net->local));
}

bool CGame::NetCanUndo(Colour asker) const {
    if (!m_net || !m_session.Started() || m_session.Over() || m_replay) return false;
    const int count = m_board.MoveCount();
    for (int i = count - 1; i >= 0 && i >= count - 2; --i)
        if (m_board.Moves()[i].colour == asker) return true;
    return false;
}

void CGame::NetUndo(Colour asker) {
    while (m_board.Placing()) m_board.FinishPlacing();
    if (!NetCanUndo(asker)) return;
    StopThinking();
    m_thinkShown = false;
    const int count = m_board.MoveCount();
    const int takeBack = m_board.Moves()[count - 1].colour == asker ? 1 : 2;
    Cue(ECue::Set);
    for (int i = 0; i < takeBack; ++i) m_board.Undo();
    EmitAll();
    AwaitPeer();
}

void CGame::NetResign(Colour loser) {
    if (!m_net || !m_session.Started() || m_session.Over()) return;
    m_board.CancelPlacing();
    m_step = EStep::None;
    m_deferred.clear();
    StopThinking();
    m_thinkShown = false;
    const EGameOutcome outcome =
        m_session.EndGame(StoneOf(Other(loser)), GameMode::TwoPlayers, m_board.Steps());
    m_board.SetTurn(TurnState::Over);
    UpdateClock();
    EmitAll();
    EndNetGame(outcome, true);
}

// A network game counts in its own pair of counts, never in the computer's or its records.
void CGame::EndNetGame(EGameOutcome outcome, bool resigned) {
    const bool won = (outcome == EGameOutcome::BlackWins) == (m_net->local == Colour::Black);
    Cue(won ? ECue::Win : ECue::Error);
    const CNetCounts counts = CountNetResult(m_places.info, won);
    emit NetCountsChanged(counts.wins, counts.losses);
    m_board.Redraw();
    emit GameOver(NetResultText(won, resigned));
}

bool CGame::HostedChosen(GameMode mode, AiLevel level) const {
    return OnePlayer(mode) && level == AiLevel::Hosted &&
           !Settings::ReadEnginePath(m_places.info).isEmpty();
}

bool CGame::HostedGame() const {
    return m_hosted && m_opponent == m_hosted.get() && !m_net && OnePlayer(m_board.Mode());
}

QString CGame::HostedName() const {
    const QString program = Settings::ReadEnginePath(m_places.info);
    if (m_hosted && (m_hosted->Program() == program || HostedGame())) return m_hosted->Name();
    return QFileInfo(program).fileName();
}

COpponent& CGame::Hosted() {
    const QString program = Settings::ReadEnginePath(m_places.info);
    if (!m_hosted || m_hosted->Program() != program) {
        CHostSetup setup = m_places.hostLimits ? *m_places.hostLimits : CHostSetup{};
        setup.program = program;
        m_hosted = std::make_unique<CHostedEngine>(setup);
        connect(m_hosted.get(), &CHostedEngine::NameChanged, this,
                [this] { emit OpponentChanged(OpponentLine()); });
        connect(m_hosted.get(), &CHostedEngine::MessageReceived, this, &CGame::EngineMessage);
        connect(m_hosted.get(), &CHostedEngine::Faulted, this, &CGame::HostedFault);
    }
    return *m_hosted;
}

// An engine that breaks the rules of the protocol loses the game; one that stops working ends it
// without a result, the stones kept on the board to be saved or looked at.
void CGame::HostedFault(EHostFault fault, const QString& detail) {
    if (!HostedGame() || m_replay || !m_session.Started() || m_session.Over()) return;
    const QString text = HostFaultText(fault, detail, m_hosted->Name());
    DropTurn();
    if (LosesGame(fault)) {
        m_session.EndGame(StoneOf(m_board.HumanColour()), m_board.Mode(), m_board.Steps());
    } else {
        m_session.Abandon();
        m_hostStopped = true;
    }
    m_board.SetTurn(TurnState::Over);
    m_keeper.Drop();
    UpdateClock();
    EmitAll();
    emit GameOver(text);
}

void CGame::EndHostedGame() {
    if (m_hosted) m_hosted->NewGame();
}
