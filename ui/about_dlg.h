// SPDX-License-Identifier: MIT
// The About box: name, version, picture, credits and the mail and help links.
#pragma once

#include <QDialog>
#include <QString>
#include <span>

#include "ui/link_opener.h"

class CCuePlayer;
class CLinkLabel;
class CLinkOpener;
class QLabel;

class CAboutDlg : public QDialog {
    Q_OBJECT

  public:
    // appDirectory ends with '/'; the help link asks for the game's help window (HelpWanted).
    CAboutDlg(CCuePlayer& cue, CLinkOpener& opener, const QString& appDirectory,
              QWidget* parent = nullptr);
    ~CAboutDlg() override;

    CLinkLabel& MailLink() { return *m_mailLink; }
    CLinkLabel& HelpLink() { return *m_helpLink; }

    // The address behind the mail link, chosen when the program is built.
    static QString ContactMail();

  signals:
    void HelpWanted();

  private:
    // The help link's opener: the help is shown inside the game, never by the desktop.
    class CHelpOpener : public CLinkOpener {
      public:
        explicit CHelpOpener(CAboutDlg& dialog) : m_dialog(dialog) {}
        void OpenWithDesktop(const QString& target, QObject* context, CFinished finished) override;
        QString BrowserCommand() override { return {}; }
        int StartProgram(const QString&, const QStringList&) override { return 0; }

      private:
        CAboutDlg& m_dialog;
    };

    void FitTexts(QLabel* title, std::span<QLabel* const> lines, QLabel* question);
    void OnOK();

    CCuePlayer& m_cue;
    CHelpOpener m_helpOpener{*this};
    CLinkLabel* m_mailLink;
    CLinkLabel* m_helpLink;
};
