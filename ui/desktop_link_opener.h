// SPDX-License-Identifier: MIT
// Opens links through the desktop: xdg-open first, then the default web browser's own command.
#pragma once

#include <QStringList>

#include "ui/link_opener.h"

class CDesktopLinkOpener : public CLinkOpener {
  public:
    // Looks up the browser in this session's XDG configuration and application folders.
    CDesktopLinkOpener();
    // configDirs hold mimeapps.list files; applicationDirs hold desktop entries, and may hold
    // mimeapps.list and mimeinfo.cache too. Each list is searched first to last. desktopOpener
    // is the program that opens a target the desktop's way and tells by its exit status.
    CDesktopLinkOpener(QStringList configDirs, QStringList applicationDirs,
                       QString desktopOpener = QStringLiteral("xdg-open"));

    void OpenWithDesktop(const QString& target, QObject* context, CFinished finished) override;
    QString BrowserCommand() override;
    int StartProgram(const QString& program, const QStringList& arguments) override;

  private:
    QString EntryCommand(const QString& entryId) const;

    QStringList m_configDirs;
    QStringList m_applicationDirs;
    QString m_desktopOpener;
};
