// SPDX-License-Identifier: MIT
// The committed pictures are exactly what the generator makes, so anyone can remake them.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

TEST(PictureGenerator, RemakesTheCommittedPicturesPixelForPixel) {
    QTemporaryDir out;
    ASSERT_EQ(QProcess::execute(PICTURE_GENERATOR, {out.path()}), 0);
    const QStringList made = QDir(out.path()).entryList({"*.png"}, QDir::Files, QDir::Name);
    const QStringList committed =
        QDir(COMMITTED_PICTURES).entryList({"*.png"}, QDir::Files, QDir::Name);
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
