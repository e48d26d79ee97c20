// SPDX-License-Identifier: MIT
// The file dialogs of the game window, reached through this interface so tests can answer them.
#pragma once

#include <QString>

class QWidget;

class CFileDialogs {
  public:
    virtual ~CFileDialogs() = default;
    // The chosen path; empty when the player cancelled.
    virtual QString OpenRecordPath(QWidget* parent) = 0;
    virtual QString SaveRecordPath(QWidget* parent) = 0;
    // A Gomocup brain's executable, for the settings dialog.
    virtual QString OpenEnginePath(QWidget* parent) = 0;
};

// The toolkit's own file dialogs, modal over the window.
class CQtFileDialogs : public CFileDialogs {
  public:
    QString OpenRecordPath(QWidget* parent) override;
    QString SaveRecordPath(QWidget* parent) override;
    QString OpenEnginePath(QWidget* parent) override;
};
