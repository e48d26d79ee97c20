// SPDX-License-Identifier: MIT
// CGameDlg: the game's main window: the board, the six buttons, the labels and the flow of a game.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>
#include <QTimer>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ai/shape_opponent.h"
#include "core/board.h"
#include "session/board_options.h"
#include "session/game_session.h"
#include "session/resume_keeper.h"
#include "ui/cue_adapter.h"
#include "ui/image_draw_target.h"
#include "ui/sized_dc.h"

class CBoardActions;
class CBoardView;
class CCuePlayer;
class CThinkWorker;
class CThinker;
class CDialogRunner;
class CFileDialogs;
class CGameClock;
class CInfoStore;
class CLinkOpener;
class CMessageService;
class CRecordReplay;
class QLabel;
class QPushButton;

// Everything the window reaches outside itself.
struct CGameServices {
    CInfoStore& info;
    CCuePlayer& cues;
    CWaitService& wait;
    CMessageService& messages;
    CGameClock& clock;
    CDialogRunner& dialogs;
    CLinkOpener& links;
    QString appDirectory;
    CFileDialogs& files;
    // Where INFO.INI is, and beside it the game kept when the window closes; empty keeps none.
    QString settingsDirectory;
    // The master's search, run on a worker thread; none: the window's own master.
    CThinker* thinker = nullptr;
};

class CGameDlg : public QDialog {
    Q_OBJECT
  public:
    // Device scale 0 follows the screen: the double-size pictures on a dense screen.
    explicit CGameDlg(const CGameServices& services, QWidget* parent = nullptr, int scale = 0);
    ~CGameDlg() override;

    // The button handlers, connected in one block in the constructor.
    void OnNewGame();
    void OnUndo();
    void OnSettings();
    void OnChangeBoard();
    void OnAbout();
    void OnExit();
    // A left click at (px, py) of the client area.
    void OnBoardClick(int px, int py);
    // The clock tick of the running game; it also ends a hint that has been shown long enough.
    void OnTimer();
    // The hint (H): the master's choice for the player, shown faded on the player's turn.
    void OnHint();
    // A key going down anywhere in the window, before it is dispatched.
    void PreTranslateKey(int key);
    // The application's Help command (F1): the help text, as the About box's help link opens it.
    void OnHelp();
    // Esc, Enter and the close box: asks first while a game is running, else closes at once.
    void OnClose();

    // The board's context menu and its shortcuts.
    void OnRedo();
    void OnSaveRecord();
    void OnOpenRecord();
    // Shows that many stones of the opened record.
    void OnReplayStep(int shown);
    void OnShowLastMove(bool shown);
    void OnShowNumbers(bool shown);
    // Asks whether the game kept when the window last closed goes on; the app calls it once the
    // window is on the screen.
    void OfferKeptGame();
    // Ends the program at once, asking nothing (the desktop logging out): the running game and
    // any result not yet written are kept as a close keeps them.
    void KeepAndQuit();

    // The window's state, for its labels and its tests.
    CBoard& Board() { return m_board; }
    const CImageDrawTarget& Target() const { return m_target; }
    int BoardChoice() const { return m_boardChoice; }
    bool ClockRunning() const { return m_clock.isActive(); }
    const CGameSession& Session() const { return m_session; }
    CBoardActions& Actions() { return *m_actions; }
    CBoardView& View() { return *m_view; }
    // The opened record, while it is looked at; null in a game.
    const CRecordReplay* Replay() const { return m_replay.get(); }
    // The computer's answer or a hint being thought about on the worker thread.
    bool Thinking() const { return m_thinking != EThinking::None; }

    void done(int result) override;
    void reject() override;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    enum class EThinking { None, Answer, Hint };

    void FitPanel(const std::vector<QPushButton*>& buttons, const std::vector<QWidget*>& frames);
    void Attach();
    CThinkWorker& Worker();
    void Think(EThinking what, Colour colour);
    // Stops a search and drops what it would have answered; returns what was being searched,
    // None when no search ran.
    EThinking StopThinking();
    void OnAnswered(BoardPoint point);
    bool HintPossible() const;
    void HideHint();
    void ExpireHint();
    // What New game and a confirmed change of board after the first game have in common.
    void StartGame();
    void ShowSteps();
    void ShowTurn();
    void ShowCounts();
    void EnableUndo();
    // What a stone from a click or a redo leaves to do: the labels, the end of the game.
    void AfterMove();
    void ShowMarks();
    void ShowReplay();
    void ConnectCommands();
    void KeepTitleBarOnScreen();
    // What every close does: the search stopped, the running game kept, results not yet
    // written written. The text of what could not be kept, empty when nothing was lost.
    QString KeepForNextStart();
    void Cue(ECue cue);

    CGameServices m_services;
    CCueAdapter m_cueAdapter;
    CGameSession m_session;
    CResumeKeeper m_keeper;
    CBoardOptions m_options;
    std::unique_ptr<CRecordReplay> m_replay;
    CBoardActions* m_actions = nullptr;
    QPushButton* m_undoButton = nullptr;
    QIcon m_icon;
    std::array<CSizedDC, 3> m_boardPictures;
    std::int32_t m_boardChoice = 1;
    bool m_placed = false;
    CSizedDC m_blackStone;
    CSizedDC m_whiteStone;
    CSizedDC m_stoneMask;
    CSizedDC m_winMark;
    CImageDrawTarget m_target;
    CShapeOpponent m_opponent;
    CBoard m_board;
    QTimer m_clock;
    // The master is made on its first move or hint, its worker with it; the worker goes first.
    std::unique_ptr<CThinker> m_master;
    std::unique_ptr<CThinkWorker> m_worker;
    EThinking m_thinking = EThinking::None;
    // Set while input that came in during the answer's pause is taken out of the queue unused.
    bool m_dropInput = false;
    QTimer m_hintTimer;
    std::int64_t m_hintShownAt = 0;
    CBoardView* m_view = nullptr;
    QLabel* m_playerLabel = nullptr;
    QLabel* m_stepLabel = nullptr;
    QLabel* m_timeLabel = nullptr;
    QLabel* m_scoreLabel = nullptr;
    QLabel* m_recordTimeLabel = nullptr;
    QLabel* m_recordStepLabel = nullptr;
    QLabel* m_turnLabel = nullptr;
};
