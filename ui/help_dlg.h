// SPDX-License-Identifier: MIT
// CHelpDlg: the help of the player's language, shown formatted inside the game.
#pragma once

#include <QDialog>
#include <QString>

class QTextBrowser;

class CHelpDlg : public QDialog {
    Q_OBJECT
  public:
    // Reads the help file of the language shown from `appDirectory` (ending with '/'): Markdown,
    // which reads as plain text too, shown with its headings and tables.
    explicit CHelpDlg(const QString& appDirectory, QWidget* parent = nullptr);

    QTextBrowser& Text() { return *m_text; }

  private:
    QTextBrowser* m_text;
};
