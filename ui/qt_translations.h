// SPDX-License-Identifier: MIT
// Qt's own Chinese texts, so that the standard buttons of a box read "确定" and "取消".
#pragma once

// Installs Qt's Simplified Chinese translation for the whole application, whatever the locale;
// false when it is not installed (Qt's English texts stay).
bool InstallQtTranslations();
