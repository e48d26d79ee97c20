// SPDX-License-Identifier: MIT
// The game's language from the desktop's list of languages, as Qt gives that list.
#include <gtest/gtest.h>

#include <QLocale>

#include "i18n/language.h"

namespace {

struct LanguageCase {
    const char* desktop;
    QStringList uiLanguages;
    ELanguage expected;
};

TEST(LanguageFor, ChineseForChineseAndTheCLocaleElseEnglish) {
    const LanguageCase cases[] = {
        {"zh_CN", {"zh-CN", "zh-Hans-CN", "zh"}, ELanguage::Chinese},
        {"zh_TW", {"zh-TW", "zh-Hant-TW"}, ELanguage::Chinese},
        {"zh_HK", {"zh-HK", "zh-Hant-HK"}, ELanguage::Chinese},
        {"zh", {"zh"}, ELanguage::Chinese},
        {"en_US", {"en-US", "en-Latn-US", "en"}, ELanguage::English},
        {"en_GB", {"en-GB", "en-Latn-GB"}, ELanguage::English},
        {"de_DE", {"de-DE", "de-Latn-DE", "de"}, ELanguage::English},
        {"ja_JP", {"ja-JP", "ja-Jpan-JP", "ja"}, ELanguage::English},
        {"C", {"C"}, ELanguage::Chinese},
        {"POSIX", {"POSIX"}, ELanguage::Chinese},
        {"C.UTF-8 as written", {"C.UTF-8"}, ELanguage::Chinese},
        {"no list", {}, ELanguage::Chinese},
        {"only empty names", {"", "  "}, ELanguage::Chinese},
        // LANGUAGE lists the languages wanted, in order; the first the game speaks wins.
        {"LANGUAGE=de:zh",
         {"de", "de-Latn-DE", "de-DE", "zh", "zh-Hans-CN", "zh-CN"},
         ELanguage::Chinese},
        {"LANGUAGE=fr:en", {"fr", "fr-Latn-FR", "fr-FR", "en", "en-Latn-US"}, ELanguage::English},
        {"LANGUAGE=en, LANG=zh_CN", {"en", "en-Latn-US", "en-US"}, ELanguage::English},
        {"LANGUAGE=fr:de", {"fr", "fr-FR", "de", "de-DE"}, ELanguage::English},
        {"underscores, encoding and case", {"ZH_cn.UTF-8"}, ELanguage::Chinese},
        {"modifier", {"en@shaw"}, ELanguage::English},
        // "zhx" is not Chinese, nor is "eng" English: only the primary tag counts.
        {"look-alike tags", {"zhx", "eng"}, ELanguage::English},
    };
    for (const LanguageCase& c : cases)
        EXPECT_EQ(LanguageFor(c.uiLanguages), c.expected) << c.desktop;
}

}  // namespace
