// SPDX-License-Identifier: MIT
#include "i18n/language.h"

#include <QLocale>
#include <algorithm>

namespace {

// "zh" of "zh-Hans-CN", "zh_TW.UTF-8" or "zh@latin". Read by hand: a regular expression here
// would be the only one compiled at start.
QString PrimaryLanguage(const QString& name) {
    QString primary = name.trimmed().toLower();
    const auto end = std::find_if(primary.cbegin(), primary.cend(), [](QChar c) {
        return c == u'-' || c == u'_' || c == u'.' || c == u'@';
    });
    primary.truncate(end - primary.cbegin());
    return primary;
}

}  // namespace

ELanguage LanguageFor(const QStringList& uiLanguages) {
    bool anyNamed = false;
    for (const QString& name : uiLanguages) {
        const QString primary = PrimaryLanguage(name);
        if (primary.isEmpty()) continue;
        anyNamed = true;
        if (primary == QLatin1String("zh") || primary == QLatin1String("c") ||
            primary == QLatin1String("posix"))
            return ELanguage::Chinese;
        if (primary == QLatin1String("en")) return ELanguage::English;
    }
    return anyNamed ? ELanguage::English : ELanguage::Chinese;
}

ELanguage SystemLanguage() {
    return LanguageFor(QLocale::system().uiLanguages());
}
