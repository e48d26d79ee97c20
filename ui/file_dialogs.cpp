// SPDX-License-Identifier: MIT
#include "ui/file_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

namespace {

// Serves both record dialogs, which differ only in mode and caption. It blocks in exec() until the
// player closes the dialog, and gives an empty string on cancel.
QString Choose(QWidget* parent, QFileDialog::AcceptMode mode, const QString& caption) {
    QFileDialog dialog(
        parent, caption, QDir::homePath(),
        QCoreApplication::translate("CQtFileDialogs", "PSQ 棋谱 (*.psq *.PSQ);;所有文件 (*)"));
    dialog.setAcceptMode(mode);
    // ExistingFile keeps the open dialog from accepting a typed name that is not there; saving
    // needs AnyFile, or no new file could be named.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    // A record saved without an ending still opens in the tools that look for ".psq".
    dialog.setDefaultSuffix(QStringLiteral("psq"));
    // The list is tested as well because constFirst() must not be called on an empty one.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace

QString CQtFileDialogs::OpenRecordPath(QWidget* parent) {
    return Choose(parent, QFileDialog::AcceptOpen,
                  QCoreApplication::translate("CQtFileDialogs", "打开棋谱"));
}

// Built apart from Choose, whose psq filter and default suffix would not suit a program file.
QString CQtFileDialogs::OpenEnginePath(QWidget* parent) {
    QFileDialog dialog(parent, QCoreApplication::translate("CQtFileDialogs", "选择引擎"),
                       QDir::homePath(),
                       QCoreApplication::translate("CQtFileDialogs", "所有文件 (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Executable narrows the files listed to those that can be run, while AllDirs keeps the
    // folders in view so that the player can still walk to another place.
    dialog.setFilter(QDir::Files | QDir::Executable | QDir::AllDirs | QDir::NoDotAndDotDot);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

QString CQtFileDialogs::SaveRecordPath(QWidget* parent) {
    return Choose(parent, QFileDialog::AcceptSave,
                  QCoreApplication::translate("CQtFileDialogs", "保存棋谱"));
}
