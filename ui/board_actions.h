// SPDX-License-Identifier: MIT
// CBoardActions: the board's commands with their shortcuts, and the context menu that lists them.
#pragma once

#include <QMenu>
#include <QObject>
#include <array>
#include <cstdint>

class QAction;
class QWidget;

enum class EBoardCommand : std::int32_t {
    Undo = 0,
    Redo,
    Hint,
    SaveRecord,
    OpenRecord,
    NewGame,
    LastMove,     // checkable
    Numbers,      // checkable
    Coordinates,  // checkable
    ReplayFirst,
    ReplayPrevious,
    ReplayNext,
    ReplayLast,
    // Play on from the record's move shown: the player black, white, or two players.
    PlayOnBlack,
    PlayOnWhite,
    PlayOnTwoPlayers,
    Resign,     // the network game
    Network,    // the network game's host/join dialog
    Chat,       // the network game's chat lines
    Analysis,   // checkable: the master thinks on the position shown
    SetUp,      // a position set up by hand
    SetUpSide,  // the other side to move on the position set up
    Help,
    Count
};

class CBoardActions : public QObject {
    Q_OBJECT
  public:
    // The shortcuts work anywhere in the window, with the menu open or not.
    explicit CBoardActions(QWidget& window);

    QAction* Action(EBoardCommand command) const {
        return m_actions[static_cast<std::size_t>(command)];
    }
    // The menu as the right button or the Menu key opens it.
    QMenu& Menu() { return m_menu; }

  private:
    std::array<QAction*, static_cast<std::size_t>(EBoardCommand::Count)> m_actions{};
    QMenu m_menu;
    QMenu m_playOn;
};
