// SPDX-License-Identifier: MIT
// CGame: one player's game at the window: the board, the session's rules, the options, the kept
// game, an opened record and the computer opponent, driven by the window's commands and told back
// through signals.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/board.h"
#include "core/opponent.h"
#include "record/psq_record.h"
#include "record/resume_record.h"
#include "session/board_options.h"
#include "session/cue_adapter.h"
#include "session/game_session.h"
#include "session/resume_keeper.h"

class CCuePlayer;
class CGameClock;
class CInfoStore;
class CRecordReplay;
class CThreadedOpponent;

// What the game reaches outside itself.
struct CGamePlaces {
    CInfoStore& info;
    CCuePlayer& cues;
    CWaitService& wait;
    CGameClock& clock;
    // Where INFO.INI is, and beside it the game kept when the window closes; empty keeps none.
    QString settingsDirectory;
    // The master, thinking on the caller's thread, which the game runs on a worker thread; none:
    // the game's own master.
    COpponent* master = nullptr;
};

// The pictures the board draws with and the target it draws into, kept by the window.
struct CBoardPictures {
    std::array<const CSurface*, 3> boards{};  // blue, wooden, green
    const CSurface* blackStone = nullptr;
    const CSurface* whiteStone = nullptr;
    const CSurface* stoneMask = nullptr;
    const CSurface* winMark = nullptr;
    CDrawTarget* target = nullptr;
};

// The local side of a network game: its colour, the opponent that brings the other side's
// stones, and whether the other side is there now.
struct CNetSide {
    Colour local = Colour::Black;
    COpponent* opponent = nullptr;
    bool connected = true;
};

class CGame : public QObject, private CBoardListener, private COpponentListener {
    Q_OBJECT
  public:
    // How a click on a point went.
    enum class EClick { Taken, NotStarted };

    CGame(const CGamePlaces& places, const CBoardPictures& pictures, QObject* parent = nullptr);
    ~CGame() override;

    // The window opens: the opening cue, the board's options and picture, the player and the
    // stored counts; no game yet.
    void Open();

    // Commands. Each is refused, doing nothing, where it does not apply: while the computer's
    // stone is not down, on a record, before the first game or after the last.
    // A game in play is given up first (see GiveUp).
    void NewGame();
    // The player gives the game in play up: the computer's win, and a loss when GiveUpCounts.
    void GiveUp();
    // A click on the point (x, y), which may lie off the board; `onBoardArea` when it fell on the
    // board's picture.
    EClick ClickAt(int x, int y, bool onBoardArea);
    void Undo();
    void Redo();
    void Hint();
    // Whether a change of board throws a game away, and so needs the player's word first.
    bool ChangeBoardAsks() const;
    void ChangeBoard();
    void SetShowLastMove(bool shown);
    void SetShowNumbers(bool shown);
    void SetShowCoordinates(bool shown);
    // Draws the whole board again, as after its target changed size.
    void RedrawBoard() { m_board.Redraw(); }
    // A record file: its fault in the player's language, or "" when it is read and ready to show.
    QString LoadRecord(const QString& path);
    // Shows the record LoadRecord read, from its last move; a game in play is given up.
    void ShowLoadedRecord();
    void StepReplay(int shown);
    // A practice game from the record's move shown: the player has black (HumanFirst) or white
    // (ComputerFirst) against the computer, or both sides go to two players. False when the
    // position shown is already won or full.
    bool PlayOnFromRecord(GameMode mode);
    // Saves the game or the record shown; false (after the error cue) when it cannot be written.
    bool SaveRecord(const QString& path);
    // The game kept when the window last closed, read once.
    bool HasKeptGame();
    // The kept game on the board, to be looked at while the player is asked about it.
    void ShowKeptGame();
    // Whether dropping the kept game gives up a game the player had played in, and so a loss.
    bool KeptGameCounts();
    // Drops the kept game: a loss when KeptGameCounts.
    void DropKeptGame();
    void ResumeKeptGame();
    // Before the question whether to leave: the computer stops thinking and a stone in its pause
    // goes down; nothing is played until Resume, which thinks again on an answer still owed.
    void Interrupt();
    void Resume();
    // The window closes, however it closes: a game still running is kept for the next start, any
    // other dropped (but for a kept game still being offered), and results not yet written get a
    // last wait for the lock. The text of what was lost to another program's lock, in the
    // player's language; empty when nothing was.
    QString Close();
    // The settings dialog has saved: applied at once unless a game is in play.
    void SettingsChanged();
    // The clock's tick; it also ends a hint that has been shown long enough.
    void Tick();

    // What the window shows.
    const CBoard& Board() const { return m_board; }
    const CGameSession& Session() const { return m_session; }
    const CBoardOptions& Options() const { return m_options; }
    int BoardChoice() const { return m_boardChoice; }
    // The opened record, while it is looked at; null in a game.
    const CRecordReplay* Replay() const { return m_replay.get(); }
    QString TurnLine() const;
    // The clock ticks from the start of a game to its end, not while a record is looked at.
    bool ClockRunning() const { return m_clock.isActive(); }
    // A game worth keeping when the window closes.
    bool Running() const;
    // A running game in which a move has been played, beyond the computer's opening stone: one
    // that New game, a record or a change of board gives up, and that the settings wait for.
    bool InPlay() const;
    // Giving the game in play up counts as a loss: one player, not practice.
    bool GiveUpCounts() const;
    // Who the game is played against, as the panel shows it.
    QString OpponentLine() const;
    // The rule of the game shown, or before the first game of the next, as the panel shows it.
    QString RuleLine() const;
    // The computer's answer or a hint being thought about.
    bool Thinking() const { return m_think != EThink::None; }
    bool CanUndo() const;
    bool CanRedo() const;
    bool HintPossible() const;
    bool CanSave() const;

    // The network game. A game begins, or goes on from `moves` (black first), with the local
    // side's colour; the other side's stones come from its opponent.
    void StartNetGame(const CNetSide& side, const std::vector<BoardPoint>& moves);
    bool NetGame() const { return m_net.has_value(); }
    const CNetSide* Net() const { return m_net ? &*m_net : nullptr; }
    // Clicks are refused while the other side is away; the game stays as it is.
    void SetNetConnected(bool connected);
    // An agreed undo: back to the turn of `asker`, its last stone taken.
    void NetUndo(Colour asker);
    // Whether `asker` has a stone to take back in the running game.
    bool NetCanUndo(Colour asker) const;
    // A side gave up: the other wins.
    void NetResign(Colour loser);

    // The board to set a position up on, stones straight on the grid, as a test does.
    CBoard& BoardToSetUp() { return m_board; }

  signals:
    void GameStarted();
    void PlayerChanged(const QString& name);
    // A stone went down or came off, or the board was set up anew: the steps and the marks.
    void PositionChanged();
    void TurnChanged(const QString& line);
    void ThinkingChanged(bool thinking);
    void TimeChanged(int seconds);
    void CountsChanged(int wins, int losses, int recordTime, int recordSteps);
    // The game is over, the winning line drawn; the text of its result's box.
    void GameOver(const QString& text);
    // Undo, redo, hint, save and the record's steps are offered anew.
    void CommandsChanged();
    void HintShown(BoardPoint point, Colour colour);
    void OpponentChanged(const QString& line);
    void RuleChanged(const QString& line);
    // A click on a point the rule refuses, with the reason; nothing was played.
    void MoveRefused(BoardPoint point, const QString& text);
    // A network game: a stone went down, the number-th of the game; and its own counts.
    void NetMovePlayed(int number, BoardPoint point, Colour colour);
    void NetCountsChanged(int wins, int losses);
    void HintHidden();

  private:
    // What the board is doing for the game: the stones it was asked for are on their way.
    enum class EStep { None, Opening, Move, Answer, Redo };
    enum class EThink { None, Answer, Hint };

    // CBoardListener
    void StonePlaced() override;
    void AnswerWanted(Colour colour) override;
    void TurnEnded() override;
    // COpponentListener
    void Answered(BoardPoint point) override;

    COpponent& Master();
    bool AnswersAtOnce() const;
    // Keeps a command that came in during a turn for the turn's end; false when it is not kept.
    bool Defer(std::function<void()> command);
    void ChooseOpponent(AiLevel level);
    void Think(EThink what, Colour colour);
    void StopThinking();
    // A turn that has not yet left the board to the player.
    bool Busy() const;
    void StartGame();
    void NewBoardGame();
    void AfterMove();
    void Attach();
    void ShowReplay();
    void HideHint();
    void ExpireHint();
    void UpdateClock();
    void EmitTurn();
    void EmitAll();
    void EmitCounts();
    // The opponent of the next game, as the settings have it.
    QString NextOpponentLine() const;
    QString NextRuleLine() const;
    void DropTurn();
    void EndGameAfterGivingUp();
    void Cue(ECue cue);
    void AwaitPeer();
    void EndNetGame(EGameOutcome outcome, bool resigned);

    CGamePlaces m_places;
    CBoardPictures m_pictures;
    CCueAdapter m_cueAdapter;
    CGameSession m_session;
    CResumeKeeper m_keeper;
    CBoardOptions m_options;
    std::int32_t m_boardChoice = 1;
    CBoard m_board;
    std::unique_ptr<CRecordReplay> m_replay;
    std::vector<PsqMove> m_loaded;
    GameRule m_loadedRule = GameRule::Freestyle;
    std::optional<ResumeGame> m_kept;
    bool m_keptRead = false;

    // The game's one opponent, chosen by its level: the shape opponent answers at once, the master
    // thinks on its worker. The master also gives the hint at every level.
    COpponent* m_opponent = nullptr;
    std::unique_ptr<COpponent> m_shape;
    AiLevel m_shapeLevel = AiLevel::Normal;
    std::unique_ptr<COpponent> m_ownMaster;
    std::unique_ptr<CThreadedOpponent> m_master;
    EThink m_think = EThink::None;
    std::uint64_t m_thinkCount = 0;
    // The turn line says the computer thinks from a search that did not answer at once until its
    // stone is down.
    bool m_thinkShown = false;
    // ThinkingChanged(true) went out for the search running now.
    bool m_thinkAnnounced = false;
    EStep m_step = EStep::None;
    bool m_interrupted = false;
    // An answer asked for while interrupted, thought about once the game goes on.
    bool m_owed = false;
    // Commands kept for the end of the turn running now.
    std::vector<std::function<void()>> m_deferred;

    QTimer m_clock;
    QTimer m_hintTimer;
    std::optional<BoardPoint> m_hint;
    Colour m_hintColour = Colour::Black;
    std::optional<CNetSide> m_net;
    std::int64_t m_hintShownAt = 0;
};
