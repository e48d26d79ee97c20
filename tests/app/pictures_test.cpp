// SPDX-License-Identifier: MIT
// The committed pictures are exactly what the generator makes, so anyone can remake them.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Every PNG under a folder, subfolders included, by its path relative to the folder.
QStringList Pictures(const QString& folder) {
    QStringList names;
    QDirIterator it(folder, {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) names << QDir(folder).relativeFilePath(it.next());
    names.sort();
    return names;
}

TEST(PictureGenerator, RemakesTheCommittedPicturesPixelForPixel) {
    QTemporaryDir out;
    ASSERT_EQ(QProcess::execute(PICTURE_GENERATOR, {out.path()}), 0);
    const QStringList made = Pictures(out.path());
    const QStringList committed = Pictures(COMMITTED_PICTURES);
    ASSERT_EQ(made, committed);
    EXPECT_GE(made.size(), 18);
    for (const QString& name : made) {
        const QImage fresh = QImage(out.filePath(name)).convertToFormat(QImage::Format_ARGB32);
        const QImage kept =
            QImage(QDir(COMMITTED_PICTURES).filePath(name)).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(fresh, kept) << name.toStdString();
    }
}

}  // namespace
