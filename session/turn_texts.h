// SPDX-License-Identifier: MIT
// The turn line and the result of a game as the window shows them, in the installed language.
#pragma once

#include <QString>
#include <QStringList>

#include "core/types.h"
#include "session/game_session.h"

// The text of each result's box; its first sentence also ends the turn line.
QString ResultText(EGameOutcome outcome, GameMode mode);
// The result's box: the result, and whether the game set a record, used a hint and so set
// none, or was practice.
QString ResultBoxText(EGameOutcome outcome, GameMode mode, bool recordSet, bool hintUsed,
                      bool practice);
// The panel's line of who the game is played against.
QString OpponentText(GameMode mode, AiLevel level, bool practice);
// Every line the opponent's label can show.
QStringList AllOpponentLines();
// The turn line: whose stones the player has, then who is to move or, once the game is over, who
// won; "" in a mode that knows no turns.
QString TurnText(GameMode mode, EGameOutcome outcome, TurnState turn, bool thinking);
// The turn line while a record is shown: the move shown, of how many, and the keys that step.
QString ReplayText(int shown, int count);
// Every line the turn label can show, in every mode, at every end of a game and in a record.
QStringList AllTurnLines();
