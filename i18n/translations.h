// SPDX-License-Identifier: MIT
// CTranslations: the game's English texts and Qt's own texts, installed for the whole application.
#pragma once

#include <QTranslator>

#include "i18n/language.h"

class CTranslations {
  public:
    CTranslations() = default;
    CTranslations(const CTranslations&) = delete;
    CTranslations& operator=(const CTranslations&) = delete;

    // Replaces what was installed before. English: the game's English texts, built into the
    // program; Qt's own texts are English already. Chinese: the game's texts stay as written and
    // Qt's standard buttons and boxes read Chinese ("确定", "取消") from Qt's own translation.
    // False when a translation could not be loaded; the texts it holds then stay as written.
    bool Install(ELanguage language);

  private:
    QTranslator m_game;
    QTranslator m_qt;
};
