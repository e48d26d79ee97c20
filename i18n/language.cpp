// SPDX-License-Identifier: MIT
#include "i18n/language.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// "zh" of "zh-Hans-CN", "zh_TW.UTF-8" or "zh@latin".
QString PrimaryLanguage(const QString& name) {
    QString primary = name.trimmed().toLower();
    const qsizetype end = primary.indexOf(QRegularExpression(QStringLiteral("[-_.@]")));
    if (end >= 0) primary.truncate(end);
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
