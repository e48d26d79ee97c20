// SPDX-License-Identifier: MIT
// The About box: name, version, picture, credits and the mail and help links.
#pragma once

#include <QDialog>
#include <QString>
#include <span>

class CCuePlayer;
class CLinkLabel;
class CLinkOpener;
class QLabel;

class CAboutDlg : public QDialog {
    Q_OBJECT

  public:
    // appDirectory ends with '/'; the help link opens help.txt in it.
    CAboutDlg(CCuePlayer& cue, CLinkOpener& opener, const QString& appDirectory,
              QWidget* parent = nullptr);
    ~CAboutDlg() override;

    CLinkLabel& MailLink() { return *m_mailLink; }
    CLinkLabel& HelpLink() { return *m_helpLink; }

    // The address behind the mail link, chosen when the program is built.
    static QString ContactMail();

  private:
    void FitTexts(QLabel* title, std::span<QLabel* const> lines, QLabel* question);
    void OnOK();

    CCuePlayer& m_cue;
    CLinkLabel* m_mailLink;
    CLinkLabel* m_helpLink;
};
