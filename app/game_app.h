// SPDX-License-Identifier: MIT
// CGameApp: the application object; its start-up runs the main window and then the program ends.
#pragma once

#include "i18n/language.h"

class CGameApp {
  public:
    // The entry: makes the Qt application, runs InitInstance and then ExitInstance.
    int Run(int argc, char** argv);
    // Skin first, then the main window, run modally; false, since no loop of its own follows.
    bool InitInstance();
    int ExitInstance();

  private:
    // The desktop's language, chosen once at start.
    ELanguage m_language = ELanguage::Chinese;
};
