// SPDX-License-Identifier: MIT
// CSkinPackage: the named skin objects of one package, each a Qt style sheet with its images.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

class CSkinPackage {
  public:
    // Reads the package text; nullopt when it is not a package or any part of it is unreadable.
    //   pelltar-skin 1
    //   object NAME          starts a skin object
    //   image KEY PATH       an image the object's sheet names as $KEY; the file must exist
    //   style ... end        the object's style sheet, taken line by line
    // Blank lines and lines starting with '#' outside a sheet are skipped.
    static std::optional<CSkinPackage> Parse(const QByteArray& text);
    // The style sheet of an object with its images filled in; empty when there is no such object.
    QString StyleSheet(const QString& object) const { return m_sheets.value(object); }
    bool HasObject(const QString& object) const { return m_sheets.contains(object); }

  private:
    QHash<QString, QString> m_sheets;
};
