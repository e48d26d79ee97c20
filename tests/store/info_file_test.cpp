// SPDX-License-Identifier: MIT
// INFO.INI on disk: missing and odd files, protected files and folders, and writes that lose
// nothing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <memory>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "store/folder_lock.h"
#include "store/info_file.h"
#include "tests/store/temp_folder.h"

namespace {

struct CInfoFixture {
    CTempFolder folder;
    CInfoFile file{folder.Path()};

    void Put(const QByteArray& bytes) const { folder.Put("INFO.INI", bytes); }
    QByteArray Get() const { return folder.Get("INFO.INI"); }
};

TEST(InfoFile, MissingFileReadsOneForEveryKeyAndIsNotCreated) {
    CInfoFixture f;
    for (const char* key :
         {"user", "esc", "model", "ai", "win", "fail", "recordtime", "recordstep"})
        EXPECT_EQ(f.file.ReadInfoValue("PLT", key), "1") << key;
    EXPECT_TRUE(f.folder.Entries().isEmpty());
}

TEST(InfoFile, WritesCreateTheFileAndEachCallSeesTheFileAsItIsNow) {
    CInfoFixture f;
    f.file.WriteInfoValue("PLT", "user", "张三");
    f.file.WriteInfoValue("PLT", "win", "2");
    EXPECT_EQ(f.Get(), QByteArray("[PLT]\nuser=张三\nwin=2\n"));
    // Another program changes the file between calls: nothing is cached.
    f.Put("[PLT]\nwin=7\n");
    EXPECT_EQ(f.file.ReadInfoValue("PLT", "win"), "7");
    EXPECT_EQ(f.file.ReadInfoValue("PLT", "user"), "1");
    EXPECT_EQ(f.folder.Entries(), QStringList{"INFO.INI"});  // no temporary file left
}

TEST(InfoFile, GbkFileIsReadAndWrittenBackWholeInUtf8) {
    CInfoFixture f;
    f.Put("[PLT]\r\nuser=\xD5\xC5\xC8\xFD\r\nwin=3\r\n");
    EXPECT_EQ(f.file.ReadInfoValue("PLT", "user"), "张三");
    f.file.WriteInfoValue("PLT", "win", "4");
    EXPECT_EQ(f.Get(), QByteArray("[PLT]\r\nuser=张三\r\nwin=4\r\n"));
    EXPECT_EQ(f.file.ReadInfoValue("PLT", "user"), "张三");
}

TEST(InfoFile, OldFileStaysWholeWhileTheNewOneIsWritten) {
    // The new contents go to a new file renamed over the old one, so a second name of the old
    // file still holds every old byte: a write cut short could never have left it half done.
    CInfoFixture f;
    f.Put("[PLT]\nwin=1\n");
    const QString keep = f.folder.FilePath("keep");
    ASSERT_EQ(::link(QFile::encodeName(f.folder.FilePath("INFO.INI")), QFile::encodeName(keep)), 0);
    f.file.WriteInfoValue("PLT", "win", "2");
    EXPECT_EQ(f.folder.Get("keep"), QByteArray("[PLT]\nwin=1\n"));
    EXPECT_EQ(f.Get(), QByteArray("[PLT]\nwin=2\n"));
}

TEST(InfoFile, WriteKeepsTheFilesPermissions) {
    CInfoFixture f;
    f.Put("[PLT]\nwin=1\n");
    const QString path = f.folder.FilePath("INFO.INI");
    ASSERT_EQ(::chmod(QFile::encodeName(path), 0640), 0);
    f.file.WriteInfoValue("PLT", "win", "2");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(f.Get(), QByteArray("[PLT]\nwin=2\n"));
}

// Things other than a plain, writable INFO.INI: reads fall back to the default or what the file
// holds, writes change nothing and never hang.
enum class Odd { Folder, Fifo, ReadOnlyFile, ReadOnlyFolder, ReadOnlyFolderNoFile };

struct COddCase {
    const char* name;
    Odd odd;
    const char* readBefore;  // the value of "win" before the write
};

void PrintTo(const COddCase& c, std::ostream* os) {
    *os << c.name;
}

class InfoFileOdd : public testing::TestWithParam<COddCase> {};

TEST_P(InfoFileOdd, ReadsSensiblyAndAWriteChangesNothing) {
    const COddCase& c = GetParam();
    CInfoFixture f;
    const QByteArray path = QFile::encodeName(f.folder.FilePath("INFO.INI"));
    const QByteArray folder = QFile::encodeName(f.folder.Path());
    const QByteArray content("[PLT]\nwin=5\n");
    switch (c.odd) {
        case Odd::Folder:
            ASSERT_EQ(::mkdir(path, 0755), 0);
            break;
        case Odd::Fifo:
            ASSERT_EQ(::mkfifo(path, 0644), 0);
            break;
        case Odd::ReadOnlyFile:
            f.Put(content);
            ASSERT_EQ(::chmod(path, 0444), 0);
            break;
        case Odd::ReadOnlyFolder:
            f.Put(content);
            [[fallthrough]];
        case Odd::ReadOnlyFolderNoFile:
            ASSERT_EQ(::chmod(folder, 0555), 0);
            break;
    }
    EXPECT_EQ(f.file.ReadInfoValue("PLT", "win"), c.readBefore);
    f.file.WriteInfoValue("PLT", "win", "6");
    EXPECT_EQ(f.file.ReadInfoValue("PLT", "win"), c.readBefore);
    ::chmod(folder, 0755);
    const QFileInfo after(f.folder.FilePath("INFO.INI"));
    switch (c.odd) {
        case Odd::Folder:
            EXPECT_TRUE(after.isDir());
            break;
        case Odd::Fifo:
            EXPECT_FALSE(after.isFile());
            break;
        case Odd::ReadOnlyFile:
        case Odd::ReadOnlyFolder:
            EXPECT_EQ(f.Get(), content);
            break;
        case Odd::ReadOnlyFolderNoFile:
            EXPECT_FALSE(after.exists());
            break;
    }
    EXPECT_EQ(f.folder.Entries(), after.exists() ? QStringList{"INFO.INI"} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Cases, InfoFileOdd,
                         testing::Values(COddCase{"folder named INFO.INI", Odd::Folder, "1"},
                                         COddCase{"named pipe", Odd::Fifo, "1"},
                                         COddCase{"read-only file", Odd::ReadOnlyFile, "5"},
                                         COddCase{"read-only folder", Odd::ReadOnlyFolder, "5"},
                                         COddCase{"read-only folder without the file",
                                                  Odd::ReadOnlyFolderNoFile, "1"}));

TEST(InfoFile, FiftyMegabyteFileIsReadAndUpdatedWithoutLoss) {
    CInfoFixture f;
    QByteArray big;
    big.reserve(50 << 20);
    big += "[Other]\n";
    const QByteArray line = "k=" + QByteArray(98, 'v') + "\n";
    while (big.size() < (50 << 20)) big += line;
    const QByteArray tail("[PLT]\nwin=3\n");
    f.Put(big + tail);
    EXPECT_EQ(f.file.ReadInfoValue("PLT", "win"), "3");
    f.file.WriteInfoValue("PLT", "win", "4");
    EXPECT_EQ(f.Get(), big + "[PLT]\nwin=4\n");
}

TEST(InfoFile, BinaryGarbageFileTakesANewKey) {
    CInfoFixture f;
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i) garbage += char((i * 7919 + 13) % 256);
    f.Put(garbage);
    EXPECT_EQ(f.file.ReadInfoValue("PLT", "win"), "1");
    f.file.WriteInfoValue("PLT", "win", "2");
    const QByteArray after = f.Get();
    EXPECT_EQ(f.file.ReadInfoValue("PLT", "win"), "2");
    // Its first line end is a lone CR, so the new lines end the same way.
    EXPECT_TRUE(after.endsWith("[PLT]\rwin=2\r"));
}

// Counts the files renamed into the folder, that is the whole-file replacements of INFO.INI.
class CRenameCounter {
  public:
    explicit CRenameCounter(const QString& folder) : m_fd(::inotify_init1(IN_NONBLOCK)) {
        // Both halves of a rename, so that no two events in a row are alike and merged.
        ::inotify_add_watch(m_fd, QFile::encodeName(folder), IN_MOVED_FROM | IN_MOVED_TO);
    }
    ~CRenameCounter() { ::close(m_fd); }
    int Count() const {
        int count = 0;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if ((event->mask & IN_MOVED_TO) && event->len > 0 &&
                    std::strcmp(event->name, "INFO.INI") == 0)
                    ++count;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return count;
    }

  private:
    int m_fd;
};

TEST(InfoFile, AGamesResultIsOneUpdate) {
    CInfoFixture f;
    f.Put("[PLT]\nuser=张三\nwin=3\nrecordtime=9999\n");
    const CRenameCounter renames(f.folder.Path());
    f.file.WriteInfoValues("PLT", {{"win", "4"}, {"recordtime", "61"}, {"recordstep", "30"}});
    EXPECT_EQ(f.Get(), QByteArray("[PLT]\nuser=张三\nwin=4\nrecordtime=61\nrecordstep=30\n"));
    EXPECT_EQ(renames.Count(), 1);
}

TEST(InfoFile, AnUpdateSeesTheStoredValuesAndWritesOnlyWhatChanges) {
    CInfoFixture f;
    f.Put("[PLT]\nwin=7\n");
    QStringList seen;
    const auto addOne = [&](const InfoReader& read) {
        seen << read("win") << read("fail");
        return InfoValueList{{"win", QString::number(read("win").toInt() + 1)}};
    };
    f.file.UpdateInfoValues("PLT", addOne);
    f.file.UpdateInfoValues("PLT", addOne);
    EXPECT_EQ(seen, (QStringList{"7", "1", "8", "1"}));
    EXPECT_EQ(f.Get(), QByteArray("[PLT]\nwin=9\n"));
    const CRenameCounter renames(f.folder.Path());
    f.file.UpdateInfoValues("PLT", [](const InfoReader&) { return InfoValueList{{"win", "9"}}; });
    EXPECT_EQ(renames.Count(), 0);
}

// No folder known: every value reads as the default and nothing is written, least of all into
// the current folder.
TEST(InfoFile, WithoutAFolderReadsDefaultsAndWritesNothing) {
    CTempFolder current;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(current.Path()));
    current.Put("INFO.INI", "[PLT]\nwin=7\n");
    CInfoFile none{QString()};
    const QString read = none.ReadInfoValue("PLT", "win");
    none.WriteInfoValue("PLT", "fail", "3");
    none.WriteInfoValues("PLT", {{"fail", "3"}});
    const bool created = none.CreateIfMissing("[PLT]\n");
    QDir::setCurrent(before);
    EXPECT_EQ(read, "1");
    EXPECT_FALSE(created);
    EXPECT_EQ(current.Get("INFO.INI"), QByteArray("[PLT]\nwin=7\n"));
    EXPECT_EQ(current.Entries(), QStringList{"INFO.INI"});
}

// Temporary files of writes killed long ago go; a fresh one may belong to a writer at work, and
// names that only look alike, links and other files stay.
TEST(InfoFile, LeftoverTemporariesOlderThanAMinuteAreRemoved) {
    CInfoFixture f;
    f.Put("[PLT]\nwin=2\n");
    const auto age = [&](const char* name, int seconds) {
        const QByteArray path = QFile::encodeName(f.folder.FilePath(name));
        const timespec then{::time(nullptr) - seconds, 0};
        const timespec times[2] = {then, then};
        ASSERT_EQ(::utimensat(AT_FDCWD, path, times, AT_SYMLINK_NOFOLLOW), 0) << name;
    };
    for (const char* name : {"INFO.INI.aBcDeF", "INFO.INI.Q1w2E3", "INFO.INI.fresh1",
                             "INFO.INI.longer1", "INFO.INI.lock", "OTHER.INI.aBcDeF"}) {
        f.folder.Put(name, "[PLT]\nwin=");
        age(name, std::strcmp(name, "INFO.INI.fresh1") == 0 ? 5 : 120);
    }
    ASSERT_EQ(::symlink("INFO.INI", QFile::encodeName(f.folder.FilePath("INFO.INI.link01"))), 0);
    age("INFO.INI.link01", 120);
    ASSERT_EQ(::mkdir(QFile::encodeName(f.folder.FilePath("INFO.INI.folder")), 0755), 0);
    age("INFO.INI.folder", 120);

    f.file.RemoveLeftovers();
    EXPECT_EQ(f.folder.Entries(),
              (QStringList{"INFO.INI", "INFO.INI.folder", "INFO.INI.fresh1", "INFO.INI.link01",
                           "INFO.INI.lock", "INFO.INI.longer1", "OTHER.INI.aBcDeF"}));
    EXPECT_EQ(f.Get(), QByteArray("[PLT]\nwin=2\n"));
}

// INFO.INI as a symbolic link, as dotfile managers make them.
enum class Link { ToFile, Relative, Chain, Dangling, ToFifo, ToFolder };

struct CLinkCase {
    const char* name;
    Link link;
    bool written;
};

void PrintTo(const CLinkCase& c, std::ostream* os) {
    *os << c.name;
}

class InfoFileLink : public testing::TestWithParam<CLinkCase> {};

TEST_P(InfoFileLink, IsWrittenThroughOnlyToARegularFile) {
    const CLinkCase& c = GetParam();
    CInfoFixture f;
    CTempFolder dotfiles;
    const QByteArray target = QFile::encodeName(dotfiles.FilePath("pelltar.ini"));
    const QByteArray link = QFile::encodeName(f.folder.FilePath("INFO.INI"));
    switch (c.link) {
        case Link::ToFile:
        case Link::Relative:
        case Link::Chain:
            dotfiles.Put("pelltar.ini", "[PLT]\nwin=5\n");
            break;
        case Link::Dangling:
            break;
        case Link::ToFifo:
            ASSERT_EQ(::mkfifo(target, 0644), 0);
            break;
        case Link::ToFolder:
            ASSERT_EQ(::mkdir(target, 0755), 0);
            break;
    }
    if (c.link == Link::Relative) {
        f.folder.Put("real.ini", "[PLT]\nwin=5\n");
        ASSERT_EQ(::symlink("real.ini", link), 0);
    } else if (c.link == Link::Chain) {
        const QByteArray middle = QFile::encodeName(dotfiles.FilePath("middle.ini"));
        ASSERT_EQ(::symlink(target, middle), 0);
        ASSERT_EQ(::symlink(middle, link), 0);
    } else {
        ASSERT_EQ(::symlink(target, link), 0);
    }
    const QByteArray written =
        c.link == Link::Relative ? QFile::encodeName(f.folder.FilePath("real.ini")) : target;
    const bool root = ::geteuid() == 0;
    if (c.written) {
        ASSERT_EQ(::chmod(written, 0640), 0);
        // Someone else's file that this process may write: root can keep its owner.
        if (root) {
            ASSERT_EQ(::chown(written, 1234, 5678), 0);
        }
    }

    EXPECT_EQ(f.file.ReadInfoValue("PLT", "win"), c.written ? "5" : "1");
    f.file.WriteInfoValue("PLT", "win", "6");
    f.file.WriteInfoValues("PLT", {{"win", "6"}});
    EXPECT_EQ(f.file.CreateIfMissing("[PLT]\nwin=0\n"), false);

    struct stat linkStat {};
    ASSERT_EQ(::lstat(link, &linkStat), 0);
    EXPECT_TRUE(S_ISLNK(linkStat.st_mode));
    struct stat st {};
    switch (c.link) {
        case Link::ToFile:
        case Link::Relative:
        case Link::Chain:
            EXPECT_EQ(f.file.ReadInfoValue("PLT", "win"), "6");
            ASSERT_EQ(::stat(written, &st), 0);
            EXPECT_TRUE(S_ISREG(st.st_mode));
            EXPECT_EQ(st.st_mode & 07777, 0640u);
            if (root) {
                EXPECT_EQ(st.st_uid, 1234u);
                EXPECT_EQ(st.st_gid, 5678u);
            }
            break;
        case Link::Dangling:
            EXPECT_NE(::lstat(target, &st), 0);
            break;
        case Link::ToFifo:
            ASSERT_EQ(::stat(target, &st), 0);
            EXPECT_TRUE(S_ISFIFO(st.st_mode));
            break;
        case Link::ToFolder:
            ASSERT_EQ(::stat(target, &st), 0);
            EXPECT_TRUE(S_ISDIR(st.st_mode));
            break;
    }
    EXPECT_EQ(dotfiles.Entries().filter("pelltar.ini.").size(), 0);  // no temporary left
}

INSTANTIATE_TEST_SUITE_P(Cases, InfoFileLink,
                         testing::Values(CLinkCase{"link to a regular file", Link::ToFile, true},
                                         CLinkCase{"relative link", Link::Relative, true},
                                         CLinkCase{"link to a link to a file", Link::Chain, true},
                                         CLinkCase{"dangling link", Link::Dangling, false},
                                         CLinkCase{"link to a named pipe", Link::ToFifo, false},
                                         CLinkCase{"link to a folder", Link::ToFolder, false}));

// A shared file that this player may write but not own: written in place, so its owner, its
// group and its permissions stay for the other player.
TEST(InfoFile, ASharedFileKeepsItsOwnerWhenWrittenByAnother) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a second player";
    CInfoFixture f;
    f.Put("[PLT]\nwin=5\n");
    const QByteArray path = QFile::encodeName(f.file.FilePath());
    ASSERT_EQ(::chown(path, 1234, 5678), 0);
    ASSERT_EQ(::chmod(path, 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(f.folder.Path()), 0777), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
        f.file.WriteInfoValue("PLT", "win", "6");
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(f.Get(), QByteArray("[PLT]\nwin=6\n"));
    struct stat st {};
    ASSERT_EQ(::stat(path, &st), 0);
    EXPECT_EQ(st.st_uid, 1234u);
    EXPECT_EQ(st.st_gid, 5678u);
    EXPECT_EQ(st.st_mode & 07777, 0666u);
}

// Another game holds the folder's lock: the update that tries says so at once, never runs the
// change and writes nothing, and goes through once the lock is free. A folder or file that
// refuses the write is told apart from one that is only busy.
TEST(InfoFile, AnUpdateThatTriesIsBusyAtOnceUnderAHeldLock) {
    CInfoFixture f;
    f.Put("[PLT]\nwin=7\n");
    int changes = 0;
    const auto addOne = [&](const InfoReader& read) {
        ++changes;
        return InfoValueList{{"win", QString::number(read("win").toInt() + 1)}};
    };
    auto holder = std::make_unique<CFolderLock>(f.folder.Path(), 0);
    ASSERT_TRUE(holder->Locked());
    EXPECT_EQ(f.file.TryUpdateInfoValues("PLT", addOne), EFileWrite::Busy);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(f.Get(), QByteArray("[PLT]\nwin=7\n"));
    holder.reset();
    EXPECT_EQ(f.file.TryUpdateInfoValues("PLT", addOne), EFileWrite::Written);
    EXPECT_EQ(f.Get(), QByteArray("[PLT]\nwin=8\n"));

    ASSERT_EQ(::chmod(QFile::encodeName(f.folder.FilePath("INFO.INI")), 0444), 0);
    EXPECT_EQ(f.file.TryUpdateInfoValues("PLT", addOne), EFileWrite::Refused);
    EXPECT_EQ(CInfoFile(QString()).TryUpdateInfoValues("PLT", addOne), EFileWrite::Refused);
    EXPECT_EQ(f.Get(), QByteArray("[PLT]\nwin=8\n"));
}

// A change that gave up waiting must not keep the lock once it comes free, or the game would
// lock itself out of its own file.
TEST(FolderLock, GivenUpWaitingLeavesTheLockFreeAfterwards) {
    CTempFolder folder;
    auto holder = std::make_unique<CFolderLock>(folder.Path(), 0);
    ASSERT_TRUE(holder->Locked());
    EXPECT_FALSE(CFolderLock(folder.Path(), 20).Locked());
    holder.reset();
    EXPECT_TRUE(CFolderLock(folder.Path(), 5000).Locked());
    EXPECT_FALSE(CFolderLock(folder.FilePath("missing/"), 0).Locked());
}

}  // namespace
