// SPDX-License-Identifier: MIT
// CNetDlg: hosting or joining a network game: the host's addresses, port and join code, the
// joiner's address, port and code. It does not block the window: the connection goes on behind it.
#pragma once

#include <QDialog>

class CNetMatch;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class CNetDlg : public QDialog {
    Q_OBJECT
  public:
    // The port a game is hosted on unless the player changes it.
    static constexpr int DefaultPort = 5917;

    CNetDlg(CNetMatch& match, QWidget* parent = nullptr);

    // The code the host shows, drawn at random for each hosting.
    QString Code() const;
    void OnHost();
    void OnJoin();
    void OnStop();

  private:
    void ShowState(const QString& text);
    // The host's address, port and code; none hides the line.
    void ShowHostInfo(const QString& text);

    CNetMatch& m_match;
    QSpinBox* m_hostPort = nullptr;
    QComboBox* m_black = nullptr;
    QLabel* m_hostInfo = nullptr;
    QLineEdit* m_address = nullptr;
    QSpinBox* m_joinPort = nullptr;
    QLineEdit* m_code = nullptr;
    QLabel* m_state = nullptr;
    QPushButton* m_stop = nullptr;
    int m_hostCode = 0;
};
