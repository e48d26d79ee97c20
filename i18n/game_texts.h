// SPDX-License-Identifier: MIT
// The texts that the windows show but that come from the plain C++ layers below them, and the
// help file's name, in the installed language.
#pragma once

#include <QString>

struct PsqReadResult;

// Why a game record was refused, as PsqFaultMessage says it, in the installed language.
QString PsqFaultText(const PsqReadResult& result);

// The help text's file name beside the program: "help.txt", in English "help_en.txt".
QString HelpFileName();
