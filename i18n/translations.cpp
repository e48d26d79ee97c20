// SPDX-License-Identifier: MIT
#include "i18n/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

bool CTranslations::Install(ELanguage language) {
    QCoreApplication::removeTranslator(&m_game);
    QCoreApplication::removeTranslator(&m_qt);
    if (language == ELanguage::English)
        return m_game.load(QStringLiteral(":/i18n/pelltar_en.qm")) &&
               QCoreApplication::installTranslator(&m_game);
    // The game's Chinese is Simplified, so Qt's buttons are too, whatever the region.
    return m_qt.load(QStringLiteral("qtbase_zh_CN"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
           QCoreApplication::installTranslator(&m_qt);
}
