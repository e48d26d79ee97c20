// SPDX-License-Identifier: MIT
// Runs the game window's dialogs modally, reached through this interface so tests need not.
#pragma once

#include <QDialog>

class CDialogRunner {
  public:
    virtual ~CDialogRunner() = default;
    virtual void Run(QDialog& dialog) = 0;
};

class CModalDialogRunner : public CDialogRunner {
  public:
    void Run(QDialog& dialog) override { dialog.exec(); }
};
