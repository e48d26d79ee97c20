// SPDX-License-Identifier: MIT
// The rules' names as the settings dialog and the panel show them, and why a forbidden point is
// refused, in the installed language.
#pragma once

#include <QString>
#include <QStringList>

#include "core/renju_judge.h"
#include "core/types.h"

// The three rules in the order the settings dialog offers them.
inline constexpr GameRule RuleChoices[] = {GameRule::Freestyle, GameRule::Standard,
                                           GameRule::Renju};

// The dialog's choice: the rule's name and what it means.
QString RuleChoiceText(GameRule rule);
// The panel's line.
QString RulePanelText(GameRule rule);
QStringList AllRulePanelLines();
// The box of a click on a point the rule forbids black, and why.
QString ForbiddenPointText(CRenjuJudge::EFoul foul);
