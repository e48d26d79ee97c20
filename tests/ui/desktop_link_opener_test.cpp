// SPDX-License-Identifier: MIT
// The desktop opener: finding the browser's command in desktop files, and its failure codes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ui/desktop_link_opener.h"

namespace {

class DesktopLinkOpenerTest : public testing::Test {
  protected:
    DesktopLinkOpenerTest() {
        for (const char* dir : {"config", "apps", "system-apps"}) QDir(m_root.path()).mkpath(dir);
    }
    void Write(const QString& relativePath, const QString& text) {
        QFile file(m_root.filePath(relativePath));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    QString Path(const char* relativePath) const { return m_root.filePath(relativePath); }
    CDesktopLinkOpener Opener() const {
        return CDesktopLinkOpener({Path("config")}, {Path("apps"), Path("system-apps")});
    }

    QTemporaryDir m_root;
};

TEST_F(DesktopLinkOpenerTest, BrowserCommandComesFromTheFirstDefaultThatExists) {
    Write("config/mimeapps.list",
          "[Added Associations]\ntext/html=added.desktop;\n"
          "[Default Applications]\ntext/plain=editor.desktop\n"
          "text/html=gone.desktop;web.desktop;other.desktop;\n");
    Write("system-apps/web.desktop",
          "[Desktop Action New]\nExec=web --window\n"
          "[Desktop Entry]\nName=Web\nExec=\"/opt/my web/web\" --name=%c %i -new\\s%U %f 100%%\n");
    Write("apps/other.desktop", "[Desktop Entry]\nExec=other %u\n");
    EXPECT_EQ(Opener().BrowserCommand(), "\"/opt/my web/web\" --name=  -new %1  100%");
}

TEST_F(DesktopLinkOpenerTest, BrowserCommandFallsBackToTheMimeCache) {
    Write("config/mimeapps.list", "[Default Applications]\ntext/html=../escape.desktop;\n");
    Write("system-apps/mimeinfo.cache", "[MIME Cache]\ntext/html=cached.desktop;\n");
    Write("system-apps/cached.desktop", "[Desktop Entry]\nExec=cached\n");
    EXPECT_EQ(Opener().BrowserCommand(), "cached");
}

TEST_F(DesktopLinkOpenerTest, NoBrowserGivesAnEmptyCommand) {
    EXPECT_EQ(Opener().BrowserCommand(), "");
    Write("config/mimeapps.list", "[Default Applications]\ntext/html=missing.desktop\n");
    EXPECT_EQ(Opener().BrowserCommand(), "");
}

TEST_F(DesktopLinkOpenerTest, MissingFilesAndProgramsGiveTheirCodes) {
    CDesktopLinkOpener opener = Opener();
    EXPECT_EQ(opener.OpenWithDesktop(Path("apps/help.txt")), 2);
    EXPECT_EQ(opener.OpenWithDesktop(Path("nowhere/help.txt")), 3);
    EXPECT_EQ(opener.StartProgram(Path("apps/no-such-browser"), {}), 2);
    EXPECT_EQ(opener.StartProgram(Path("nowhere/browser"), {}), 3);
    EXPECT_EQ(opener.StartProgram("pelltar-no-such-browser", {}), 2);
    Write("apps/not-a-program", "text");
    EXPECT_EQ(opener.StartProgram(Path("apps/not-a-program"), {}), 5);
    EXPECT_GT(opener.StartProgram("true", {"a b", "\"c\""}), 32);
}

}  // namespace
