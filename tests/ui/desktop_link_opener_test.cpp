// SPDX-License-Identifier: MIT
// The desktop opener: finding the browser's command in desktop files, and its failure codes.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <future>
#include <optional>

#include "ui/desktop_link_opener.h"

namespace {

// Drives CDesktopLinkOpener against a temporary directory tree that plays the user's config
// directory and two application directories. Each test writes the desktop files or scripts it
// needs, builds an opener over those directories, and checks either the browser command it derives
// or the code it reports. Where the desktop's own opener has to run, a small shell script takes
// its place. OpenWithDesktop answers through a callback from the event loop, so Open waits for it
// and turns it into a plain value.
class DesktopLinkOpenerTest : public testing::Test {
  protected:
    DesktopLinkOpenerTest() {
        for (const char* dir : {"config", "apps", "system-apps"}) QDir(m_root.path()).mkpath(dir);
    }
    // Opening with WriteOnly truncates, so a second Write to the same path replaces the file. The
    // parent directory must exist already. A failed ASSERT_TRUE leaves only this helper: the
    // calling test goes on, with the failure recorded.
    void Write(const QString& relativePath, const QString& text) {
        QFile file(m_root.filePath(relativePath));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    // A stand-in for xdg-open that records its arguments and exits with status.
    QString DesktopOpener(int status) {
        const QString path = m_root.filePath(QStringLiteral("opener-%1").arg(status));
        // Write takes a path relative to the root, hence the conversion back. In the script, "$@"
        // with printf puts each argument on its own line, so a target split in two would show up
        // as two lines.
        Write(QDir(m_root.path()).relativeFilePath(path),
              QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"%1\"\nexit %2\n")
                  .arg(m_root.filePath("opened"))
                  .arg(status));
        // Without the execute bit the script could not be started as a program.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    // The result that opener reports for target, waiting in the event loop.
    std::optional<int> Open(CDesktopLinkOpener& opener, const QString& target,
                            QObject* context = nullptr) {
        // This context dies when the function returns, so an answer that comes after the timeout
        // is dropped instead of being written into the dead result.
        QObject owner;
        std::optional<int> result;
        opener.OpenWithDesktop(target, context != nullptr ? context : &owner,
                               [&](int code) { result = code; });
        // After ten seconds without an answer the empty optional is returned; it equals no code,
        // so the caller's EXPECT_EQ fails.
        if (!QTest::qWaitFor([&] { return result.has_value(); }, 10000)) return std::nullopt;
        return result;
    }
    QString Path(const char* relativePath) const { return m_root.filePath(relativePath); }
    CDesktopLinkOpener Opener() const {
        return CDesktopLinkOpener({Path("config")}, {Path("apps"), Path("system-apps")});
    }

    // Removes the whole tree on destruction. GoogleTest builds a new fixture for each test, so no
    // files carry over from one test to the next.
    QTemporaryDir m_root;
};

TEST_F(DesktopLinkOpenerTest, BrowserCommandComesFromTheFirstDefaultThatExists) {
    // Only the [Default Applications] section counts, so added.desktop is ignored. No gone.desktop
    // exists, so web.desktop is next; it wins over other.desktop although that one lies in the
    // directory given first, because the order in the list decides.
    Write("config/mimeapps.list",
          "[Added Associations]\ntext/html=added.desktop;\n"
          "[Default Applications]\ntext/plain=editor.desktop\n"
          "text/html=gone.desktop;web.desktop;other.desktop;\n");
    // The Exec of the action section must be passed over for that of [Desktop Entry]. The C++
    // "\\s" puts \s in the file, which is an escaped blank.
    Write("system-apps/web.desktop",
          "[Desktop Action New]\nExec=web --window\n"
          "[Desktop Entry]\nName=Web\nExec=\"/opt/my web/web\" --name=%c %i -new\\s%U %f 100%%\n");
    Write("apps/other.desktop", "[Desktop Entry]\nExec=other %u\n");
    // %U becomes %1, %% becomes a single %, and %c, %i and %f vanish. The blanks around the
    // vanished codes stay, which is why two stand before -new and two before 100%.
    EXPECT_EQ(Opener().BrowserCommand(), "\"/opt/my web/web\" --name=  -new %1  100%");
}

TEST_F(DesktopLinkOpenerTest, BrowserCommandFallsBackToTheMimeCache) {
    // This default yields no command, so the search has to go on to mimeinfo.cache. The cached
    // Exec has no field code, and the command then comes without a %1.
    Write("config/mimeapps.list", "[Default Applications]\ntext/html=../escape.desktop;\n");
    Write("system-apps/mimeinfo.cache", "[MIME Cache]\ntext/html=cached.desktop;\n");
    Write("system-apps/cached.desktop", "[Desktop Entry]\nExec=cached\n");
    EXPECT_EQ(Opener().BrowserCommand(), "cached");
}

TEST_F(DesktopLinkOpenerTest, NoBrowserGivesAnEmptyCommand) {
    EXPECT_EQ(Opener().BrowserCommand(), "");
    // The second way to have no browser: a default is listed, but neither application directory
    // holds its file.
    Write("config/mimeapps.list", "[Default Applications]\ntext/html=missing.desktop\n");
    EXPECT_EQ(Opener().BrowserCommand(), "");
}

TEST_F(DesktopLinkOpenerTest, MissingFilesAndProgramsGiveTheirCodes) {
    CDesktopLinkOpener opener = Opener();
    // The two codes tell a missing file from a missing directory: apps exists and gives 2, nowhere
    // does not and gives 3. StartProgram makes the same distinction below.
    EXPECT_EQ(Open(opener, Path("apps/help.txt")), 2);
    EXPECT_EQ(Open(opener, Path("nowhere/help.txt")), 3);
    EXPECT_EQ(opener.StartProgram(Path("apps/no-such-browser"), {}), 2);
    EXPECT_EQ(opener.StartProgram(Path("nowhere/browser"), {}), 3);
    // A bare name without a directory that is not found gives 2 as well.
    EXPECT_EQ(opener.StartProgram("pelltar-no-such-browser", {}), 2);
    // Write sets no execute permission, so the file exists but cannot be started, which gives 5.
    Write("apps/not-a-program", "text");
    EXPECT_EQ(opener.StartProgram(Path("apps/not-a-program"), {}), 5);
    // A started program gives a value above 32. The blank and the quotes are in the arguments
    // because they are passed as a list and need no quoting.
    EXPECT_GT(opener.StartProgram("true", {"a b", "\"c\""}), 32);
}

// The desktop's answer is xdg-open's exit status, not the mere start of xdg-open: with no mail
// program it fails, and the failure is reported.
TEST_F(DesktopLinkOpenerTest, DesktopResultIsTheOpenersExitStatus) {
    // The blank and the Chinese characters check that a path reaches the opener unchanged and as
    // one argument.
    Write("help 帮助.txt", "help");
    const struct {
        int status;
        QString target;
        int result;
        QString passed;
    } cases[] = {
        {0, "mailto:someone@example.org", CLinkOpener::kOpened, "mailto:someone@example.org"},
        {3, "mailto:someone@example.org", 31, "mailto:someone@example.org"},
        {4, Path("help 帮助.txt"), 31, Path("help 帮助.txt")},
        {2, Path("help 帮助.txt"), 2, Path("help 帮助.txt")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        CDesktopLinkOpener opener({Path("config")}, {Path("apps")}, DesktopOpener(c.status));
        EXPECT_EQ(Open(opener, c.target), c.result);
        // The recorded argument proves that the script ran, so the 2 of the last case is its exit
        // status and not the answer for a missing file.
        QFile opened(Path("opened"));
        ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(opened.readAll()), c.passed + "\n");
    }
    // An opener that cannot be started at all gives the same 31 as one that exits with 3 or 4.
    CDesktopLinkOpener missing({}, {}, Path("no-such-opener"));
    EXPECT_EQ(Open(missing, "mailto:someone@example.org"), 31);
}

// The window goes on while the opener runs, and an answer for a closed box goes nowhere.
TEST_F(DesktopLinkOpenerTest, AnAnswerAfterItsContextIsGoneIsDropped) {
    Write("slow", "#!/bin/sh\nsleep 0.3\nexit 0\n");
    QFile::setPermissions(Path("slow"), QFile::ReadOwner | QFile::ExeOwner);
    CDesktopLinkOpener opener({}, {}, Path("slow"));
    bool called = false;
    QElapsedTimer timer;
    timer.start();
    {
        QObject box;
        opener.OpenWithDesktop("mailto:someone@example.org", &box, [&](int) { called = true; });
        // The limit lies below the script's 0.3 seconds of sleep, so a call that waited for the
        // script would fail here. The box is destroyed right after, while the script still sleeps.
        EXPECT_LT(timer.elapsed(), 250) << "the caller was held while the opener ran";
    }
    // Runs the event loop well past the end of the script, so a late answer would have had its
    // chance to set called.
    QTest::qWait(800);
    EXPECT_FALSE(called);
}

// A FIFO in place of mimeapps.list (or of a desktop entry) is never opened, so nothing can hold
// the window; a huge file is read only so far.
TEST_F(DesktopLinkOpenerTest, OnlyRegularFilesAreReadAndOnlySoFar) {
    // Opening a FIFO for reading blocks until something opens it for writing, and nothing here
    // does.
    ASSERT_EQ(mkfifo(Path("config/mimeapps.list").toLocal8Bit().constData(), 0600), 0);
    // With the first list passed over, this one is used; its first default is a FIFO too, so the
    // answer has to come from web.desktop.
    Write("apps/mimeapps.list", "[Default Applications]\ntext/html=fifo.desktop;web.desktop\n");
    ASSERT_EQ(mkfifo(Path("apps/fifo.desktop").toLocal8Bit().constData(), 0600), 0);
    Write("apps/web.desktop", "[Desktop Entry]\nExec=web %u\n");
    CDesktopLinkOpener opener = Opener();
    // The command is looked up on another thread so that this one can put a limit of five seconds
    // on it.
    auto command = std::async(std::launch::async, [&] { return opener.BrowserCommand(); });
    ASSERT_EQ(command.wait_for(std::chrono::seconds(5)), std::future_status::ready)
        << "reading a FIFO blocked";
    EXPECT_EQ(command.get(), "web %1");

    // A default line beyond the first megabytes of a list is not looked for.
    QFile huge(Path("apps/mimeapps.list"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    const QByteArray filler(1024 * 1024, '#');
    huge.write("[Default Applications]\n");
    // Eight comment lines of 1 MiB each push the default line past 8 MiB. Since web.desktop still
    // exists, the empty command can only come from that line not being reached.
    for (int i = 0; i < 8; ++i) huge.write(filler + "\n");
    huge.write("text/html=web.desktop\n");
    huge.close();
    EXPECT_EQ(Opener().BrowserCommand(), "");
}

}  // namespace
