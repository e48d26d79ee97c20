// SPDX-License-Identifier: MIT
// What the window says of a hosted engine: its line in the panel, its faults and its games'
// results, in the installed language.
#pragma once

#include <QString>

#include "core/types.h"
#include "host/hosted_engine.h"
#include "session/game_session.h"

QString HostedOpponentText(const QString& name);
// The fault of engine `name`, with what follows from it for the game.
QString HostFaultText(EHostFault fault, const QString& detail, const QString& name);
// The turn line once the engine has stopped without losing the game.
QString HostStoppedText();
// The result's box of a game against a hosted engine, which counts nothing.
QString HostedResultText(EGameOutcome outcome, GameMode mode);
