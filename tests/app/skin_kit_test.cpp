// SPDX-License-Identifier: MIT
// The skin layer: the package format, loading from the resources or a module folder, the dialog
// skin.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/skin_kit.h"
#include "app/skin_package.h"

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << text.toStdString();
}

namespace {

TEST(SkinPackage, ReadsNamedObjectsAndFillsInTheirImages) {
    QTemporaryDir dir;
    const QString image = dir.filePath("ground.png");
    QFile(image).open(QIODevice::WriteOnly);
    const QByteArray text =
        "# a comment\r\npelltar-skin 1\r\n\r\nobject MainFrame\r\n"
        "image ground " +
        image.toUtf8() + "\r\nimage groundDark " + image.toUtf8() +
        "\r\nstyle\r\nQDialog { background: url($ground); }\r\n"
        "# kept, inside a sheet\r\nQLabel { border-image: url($groundDark); }\r\nend\r\n"
        "object Other\r\nstyle\r\nQLabel { color: red; }\r\nend\r\n";
    const auto package = CSkinPackage::Parse(text);
    ASSERT_TRUE(package);
    EXPECT_EQ(package->StyleSheet("MainFrame"), "QDialog { background: url(" + image +
                                                    "); }\n# kept, inside a sheet\n"
                                                    "QLabel { border-image: url(" +
                                                    image + "); }\n");
    EXPECT_EQ(package->StyleSheet("Other"), "QLabel { color: red; }\n");
    EXPECT_FALSE(package->HasObject("Missing"));
}

TEST(SkinPackage, RefusesWhatItCannotRead) {
    const char* cases[] = {
        "",
        "object MainFrame\nstyle\nend\n",                        // no header
        "pelltar-skin 2\nobject MainFrame\n",                    // another version
        "pelltar-skin 1\nstyle\nQLabel {}\nend\n",               // a sheet outside objects
        "pelltar-skin 1\nobject MainFrame\nstyle\nQLabel {}\n",  // a sheet never closed
        "pelltar-skin 1\nobject MainFrame\nimage ground /no/such/file.png\n",
        "pelltar-skin 1\nobject A\nstyle\nend\nobject A\nstyle\nend\n",  // an object twice
        "pelltar-skin 1\nobject MainFrame\ncolour red\n",                // an unknown line
    };
    for (const char* text : cases) EXPECT_FALSE(CSkinPackage::Parse(text)) << text;
}

// The skin layer is one per process, so its whole life is one test.
TEST(SkinKit, DialogSkinComesFromTheLoadedPackageAndAFailedLoadKeepsIt) {
    EXPECT_TRUE(SkinKitStartup());
    qApp->setStyleSheet(QString());
    QTemporaryDir module;
    EXPECT_EQ(SkinKitLoadPackage(module.path(), "DEFAULT", "SKINMAGIC"), 0);
    EXPECT_EQ(SkinKitUseDialogSkin("MainFrame"), 1);
    EXPECT_TRUE(qApp->styleSheet().isEmpty());  // nothing loaded: Qt's own look

    EXPECT_EQ(SkinKitLoadPackage(QString(), "DEFAULT", "SKINMAGIC"), 1);
    const QString sheet = qApp->styleSheet();
    EXPECT_TRUE(sheet.contains("QPushButton"));
    EXPECT_TRUE(sheet.contains("QMessageBox"));
    EXPECT_FALSE(sheet.contains('$'));
    // Every image the sheet names is among the resources.
    const QRegularExpression url("url\\(([^)]*)\\)");
    for (const auto& match : url.globalMatch(sheet)) {
        EXPECT_TRUE(QFile::exists(match.captured(1))) << match.captured(1).toStdString();
    }
    // A message box made afterwards wears the skin.
    QMessageBox box(QMessageBox::Information, "t", "x");
    box.ensurePolished();
    EXPECT_EQ(box.palette().color(QPalette::WindowText), QColor(0x3b, 0x24, 0x12));

    // A broken package in a module folder leaves the current skin as it was.
    QDir(module.path()).mkpath("SKINMAGIC");
    QFile broken(module.filePath("SKINMAGIC/DEFAULT"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("pelltar-skin 1\nobject MainFrame\nstyle\n");
    broken.close();
    EXPECT_EQ(SkinKitLoadPackage(module.path(), "DEFAULT", "SKINMAGIC"), 0);
    EXPECT_EQ(qApp->styleSheet(), sheet);

    // A name is cut to 49 characters; an object the package lacks changes nothing.
    QFile other(module.filePath("SKINMAGIC/OTHER"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(QByteArray("pelltar-skin 1\nobject ") + QByteArray(49, 'N') +
                "\nstyle\nQLabel { color: red; }\nend\n");
    other.close();
    EXPECT_EQ(SkinKitLoadPackage(module.path(), "OTHER", "SKINMAGIC"), 1);
    EXPECT_EQ(qApp->styleSheet(), sheet);
    EXPECT_EQ(SkinKitUseDialogSkin(QString(60, 'N')), 1);
    EXPECT_EQ(qApp->styleSheet(), "QLabel { color: red; }\n");
}

}  // namespace
