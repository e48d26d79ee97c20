// SPDX-License-Identifier: MIT
// Prints the language the game chooses for this process's environment, and Qt's list behind it.
#include <QCoreApplication>
#include <QLocale>
#include <cstdio>

#include "i18n/language.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    std::printf("%s\n%s\n", SystemLanguage() == ELanguage::English ? "English" : "Chinese",
                qPrintable(QLocale::system().uiLanguages().join(QLatin1Char(','))));
    return 0;
}
