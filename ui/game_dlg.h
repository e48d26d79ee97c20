// SPDX-License-Identifier: MIT
// CGameDlg: the game's main window: the board's view, the six buttons and the labels, showing the
// game that CGame plays.
#pragma once

#include <QDialog>
#include <QEvent>
#include <QIcon>
#include <QPointer>
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "core/wait_service.h"
#include "session/game.h"
#include "ui/cue_switch.h"
#include "ui/image_draw_target.h"
#include "ui/sized_dc.h"

class CAnalysis;
class CAnalysisEngine;
class CAnalysisOverlay;
class CBoardActions;
class CBoardView;
class CCuePlayer;
class CDialogRunner;
class CFileDialogs;
class CGameClock;
class CInfoStore;
class CLinkOpener;
class CMessageService;
class QKeyEvent;
class CNetChatDlg;
class CNetDlg;
class CNetMatch;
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
    // The master's search, which the game runs on a worker thread; none: the game's own master.
    COpponent* master = nullptr;
    // What thinks for the analysis mode; none: a master of the window's own.
    CAnalysisEngine* analysis = nullptr;
};

class CGameDlg : public QDialog, private CPauseListener {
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
    // The host/join dialog of the network game.
    void OnNetwork();
    void OnExit();
    // A left click at (px, py) of the client area.
    void OnBoardClick(int px, int py);
    // A key going down anywhere in the window, before it is dispatched.
    void PreTranslateKey(int key);
    // The boss key: SHIFT pressed and let go with no other key or click between.
    void TrackBossKey(QEvent::Type type, const QKeyEvent& key);
    // The application's Help command (F1): the help text, as the About box's help link opens it.
    void OnHelp();
    // Esc, Enter and the close box: asks first while a game is running, else closes at once.
    void OnClose();

    // The board's context menu and its shortcuts.
    void OnSaveRecord();
    void OnOpenRecord();
    void OnGiveUp();
    void OnPlayOn(GameMode mode);
    // A position set up by hand from the one shown, once a game in play may be given up.
    void OnSetUp();
    // Asks whether the game kept when the window last closed goes on; the app calls it once the
    // window is on the screen.
    void OfferKeptGame();
    // Ends the program at once, asking nothing (the desktop logging out): the running game and
    // any result not yet written are kept as a close keeps them.
    void KeepAndQuit();

    // The game shown, and the window's parts, for the tests.
    CGame& Game() { return *m_game; }
    const CImageDrawTarget& Target() const { return m_target; }
    CBoardActions& Actions() { return *m_actions; }
    CBoardView& View() { return *m_view; }
    const CAnalysis& Analysis() const { return *m_analysis; }
    const CAnalysisOverlay& Overlay() const { return *m_overlay; }

    void done(int result) override;
    void reject() override;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The exit question's pause is over.
    void PauseEnded() override;
    void FitPanel(const std::vector<QPushButton*>& buttons, const std::vector<QWidget*>& frames);
    void ConnectGame();
    void ConnectCommands();
    void ConnectNet();
    void ConnectAnalysis();
    // The chat window, made when first needed.
    CNetChatDlg& Chat();
    void ShowCommands();
    void ShowMarks();
    void KeepTitleBarOnScreen();
    void PutFrameOnScreen(const QRect& available, int looksLeft);
    // The board takes what the window has beyond the panel; the panel keeps its layout beside it.
    void LayOut();
    void ShowCoordinates(bool shown);
    // The size the window was left at, and its maximised state, read and kept in INFO.INI.
    void RestoreSize();
    void KeepSize();
    // A point of the window in the board's logical pixels.
    QPoint BoardPixel(QPoint at) const;
    QRect ScreenSquare(BoardPoint point) const;
    void Cue(ECue cue);
    // Asks before the game in play is given up; true when it may be, or when none is in play.
    bool MayGiveUp(const QString& question, const QString& questionCounting);
    void ShowPlayer();
    // The opponent's line, cut to its label, with the whole line and a hosted engine's last
    // message in its tooltip.
    void ShowOpponent();
    void ReadSoundSwitch();

    CCueSwitch m_sound;
    CGameServices m_services;
    CBoardActions* m_actions = nullptr;
    QPushButton* m_undoButton = nullptr;
    QIcon m_icon;
    std::array<CSizedDC, 3> m_boardPictures;
    bool m_placed = false;
    // The window's smallest size with the coordinates hidden, and the panel's widgets at their
    // places beside the smallest board.
    QSize m_smallest;
    std::vector<std::pair<QWidget*, QPoint>> m_panel;
    QSize m_storedSize;
    bool m_storedMaximized = false;
    // Between the exit's cue and the player's answer to its question.
    bool m_asking = false;
    // SHIFT is down with nothing else since.
    bool m_shiftAlone = false;
    QString m_player;
    QString m_opponent;
    QString m_engineMessage;
    CSizedDC m_blackStone;
    CSizedDC m_whiteStone;
    CSizedDC m_stoneMask;
    CSizedDC m_winMark;
    CImageDrawTarget m_target;
    std::unique_ptr<CGame> m_game;
    std::unique_ptr<CNetMatch> m_net;
    QPointer<CNetDlg> m_netDlg;
    std::unique_ptr<CAnalysisEngine> m_ownAnalysisEngine;
    std::unique_ptr<CAnalysis> m_analysis;
    CAnalysisOverlay* m_overlay = nullptr;
    // Made at the first chat line, kept with its lines for the whole sitting.
    CNetChatDlg* m_chatDlg = nullptr;
    CBoardView* m_view = nullptr;
    QLabel* m_playerLabel = nullptr;
    QLabel* m_stepLabel = nullptr;
    QLabel* m_timeLabel = nullptr;
    QLabel* m_scoreLabel = nullptr;
    QLabel* m_recordTimeLabel = nullptr;
    QLabel* m_recordStepLabel = nullptr;
    QLabel* m_turnLabel = nullptr;
    QLabel* m_opponentLabel = nullptr;
    QLabel* m_ruleLabel = nullptr;
};
