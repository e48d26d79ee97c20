// SPDX-License-Identifier: MIT
// What the window says of a network game: the turn line, the result, why a connection ended.
#pragma once

#include <QString>
#include <QStringList>

#include "core/types.h"
#include "net/net_link.h"

// The turn line: the player's colour, then whose turn it is, that the other side is awaited,
// that the connection is down, or who won.
QString NetTurnText(Colour local, bool over, bool localWon, TurnState turn, bool connected);
QString NetResultText(bool localWon, bool resigned);
QString NetFaultText(ENetFault fault);
// Why the host turned a joiner away, as the host is told.
QString NetRefusedText(ENetFault fault);
// How a game cut off by a lost connection goes on, for the host or the joiner.
QString NetComeBackText(bool hosting);
// The opponent's name as the window shows it.
QString NetOpponentText(const QString& name);
// Every line the turn label can show in a network game.
QStringList AllNetTurnLines();
