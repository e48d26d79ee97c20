// SPDX-License-Identifier: MIT
// A temporary folder for store tests, with its path as the store expects it and file helpers.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

class CTempFolder {
  public:
    // The folder with its trailing '/', the form every store class takes.
    QString Path() const { return m_dir.path() + u'/'; }
    QString FilePath(const QString& name) const { return Path() + name; }

    void Put(const QString& name, const QByteArray& bytes) const {
        QFile file(FilePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            qFatal("cannot write the test file %s", qPrintable(FilePath(name)));
        }
    }
    QByteArray Get(const QString& name) const {
        QFile file(FilePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QStringList Entries() const {
        return QDir(m_dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    }

  private:
    QTemporaryDir m_dir;
};
