// SPDX-License-Identifier: MIT
// CNetChatDlg: the network game's short chat lines, beside the window: the lines of both
// players as plain text, and one line to send while the two are connected.
#pragma once

#include <QDialog>

class CNetMatch;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class CNetChatDlg : public QDialog {
    Q_OBJECT
  public:
    // The lines kept on show; older ones go.
    static constexpr int KeptLines = 100;

    CNetChatDlg(CNetMatch& match, QWidget* parent = nullptr);

    // A line from the other side, shown as it is, never as markup.
    void Heard(const QString& text);
    void OnSend();
    // Puts the window beside `window` on its screen, right of it where it fits, else left of it
    // or below, so that it hides no stone.
    void PlaceBeside(const QWidget& window);

  private:
    void ShowConnected();

    CNetMatch& m_match;
    QPlainTextEdit* m_lines = nullptr;
    QLineEdit* m_line = nullptr;
    QPushButton* m_send = nullptr;
    QLabel* m_state = nullptr;
};
