// SPDX-License-Identifier: MIT
// The texts of the analysis and of a position set up by hand, in the player's language.
#pragma once

#include <QString>

#include "core/types.h"
#include "session/analysis.h"

// The turn line while a position is set up.
QString SetUpText(Colour toMove);
// A sure win found, as "黑方胜: 冲四 7 手"; empty when none is.
QString ProofText(const CAnalysisReport& report);
// The side to move's chances and what the search has done, as the analysis shows them.
QString EvaluationText(const CAnalysisReport& report);
QString SearchText(const CAnalysisReport& report);
