// SPDX-License-Identifier: MIT
// The language the game speaks, chosen from the desktop's list of languages.
#pragma once

#include <QStringList>
#include <cstdint>

// Chinese is the language of the game's own texts; English is its one translation.
enum class ELanguage : std::int32_t {
    Chinese = 0,
    English = 1,
};

// The first language of the list (QLocale::uiLanguages: most wanted first, "zh-CN", "de", "C")
// that the game speaks wins: any Chinese gives Chinese, any English gives English, and the C or
// POSIX locale gives the game's own Chinese. A list of none but other languages gives English;
// an empty list gives Chinese.
ELanguage LanguageFor(const QStringList& uiLanguages);

// The language for this desktop, from LANGUAGE, LC_ALL, LC_MESSAGES and LANG as Qt reads them.
ELanguage SystemLanguage();
