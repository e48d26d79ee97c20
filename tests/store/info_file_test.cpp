// SPDX-License-Identifier: MIT
// INFO.INI on disk: missing and odd files, protected files and folders, and writes that lose
// nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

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

}  // namespace
