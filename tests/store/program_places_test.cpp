// SPDX-License-Identifier: MIT
// Where the settings file and the data are found, and the starting file placed at start.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <ctime>

#include "store/app_directory.h"
#include "store/info_file.h"
#include "store/program_places.h"
#include "store/starting_info.h"
#include "tests/store/temp_folder.h"

namespace {

// Follows the game's start step by step: the executable's folder, the data folder, the settings
// folder and the starting file put there. Most tests work on real files and permissions in a
// CTempFolder of their own, while SettingsDirectory gets its paths, environment and writability as
// plain arguments. Some write through CInfoFile afterwards, to show that the folder found or
// prepared really serves for settings. Permissions and the umask outlive a single call, so the
// tests that change them for a check put them back.
TEST(DirectoryOfExecutable, IsTheFolderOfThePathWhateverItsBytes) {
    CTempFolder root;
    const QByteArray base = QFile::encodeName(root.Path());
    EXPECT_EQ(DirectoryOfExecutable(base + "x"), root.Path());
    EXPECT_EQ(DirectoryOfExecutable(""), "");
    EXPECT_EQ(DirectoryOfExecutable("pelltar"), "");           // not absolute: no folder to trust
    EXPECT_EQ(DirectoryOfExecutable(base + "caf\xE9/x"), "");  // no such folder

    // A folder named in Latin-1: what is written through the name lands in that very folder.
    const QByteArray latin1 = base + "caf\xE9/";
    ASSERT_EQ(::mkdir(latin1, 0755), 0);
    // The returned text need not spell the Latin-1 name, since those bytes are not valid UTF-8; it
    // only has to lead to the same folder.
    const QString directory = DirectoryOfExecutable(latin1 + "pelltar");
    ASSERT_FALSE(directory.isEmpty());
    EXPECT_TRUE(directory.endsWith(u'/'));
    CInfoFile(directory).WriteInfoValue("PLT", "win", "3");
    // Opened by its raw bytes, so the check does not depend on the name conversion under test.
    const int fd = ::open(latin1 + "INFO.INI", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    char buffer[64] = {};
    // Two lines of 6 bytes each make 12. The buffer starts zeroed and its last byte is never read
    // into, so it ends as a C string.
    EXPECT_EQ(::read(fd, buffer, sizeof buffer - 1), 12);
    ::close(fd);
    EXPECT_STREQ(buffer, "[PLT]\nwin=3\n");
    EXPECT_EQ(DirectoryOfExecutable(latin1 + "other"), directory);  // opened once
}

struct CDataCase {
    const char* name;
    const char* beside;    // made beside the executable in bin/: "dat/", "help.txt" or nothing
    bool installedData;    // share/pelltar/ exists beside bin/
    const char* expected;  // below the root
};

void PrintTo(const CDataCase& c, std::ostream* os) {
    *os << c.name;
}

class DataDirectoryCase : public testing::TestWithParam<CDataCase> {};

TEST_P(DataDirectoryCase, FindsTheCuesAndTheHelpText) {
    const CDataCase& c = GetParam();
    CTempFolder root;
    QDir(root.Path()).mkpath("bin");
    // Only the dat folder is made here, without a help text, and that is enough for the installed
    // place to count.
    if (c.installedData) QDir(root.Path()).mkpath("share/pelltar/dat");
    if (std::strcmp(c.beside, "dat/") == 0) QDir(root.Path()).mkpath("bin/dat");
    if (std::strcmp(c.beside, "help.txt") == 0) root.Put("bin/help.txt", "help");
    // Either dat/ or help.txt beside the executable wins over share/pelltar/; with neither place
    // present the answer falls back to bin/.
    EXPECT_EQ(DataDirectory(root.FilePath("bin/")), root.Path() + c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DataDirectoryCase,
                         testing::Values(CDataCase{"build folder", "dat/", false, "bin/"},
                                         CDataCase{"copy with both beside", "dat/", true, "bin/"},
                                         CDataCase{"help text beside", "help.txt", true, "bin/"},
                                         CDataCase{"installed", "", true, "share/pelltar/"},
                                         CDataCase{"nothing anywhere", "", false, "bin/"}));

TEST(DataDirectory, OfNoFolderIsNoFolder) {
    // An unknown folder stays empty instead of becoming a relative path such as "share/pelltar/",
    // which would depend on the current folder.
    EXPECT_EQ(DataDirectory(QString()), "");
}

struct CSettingsCase {
    const char* name;
    const char* executable;
    const char* data;
    // Passed in rather than looked up, so the result is the same whoever runs the tests.
    bool writable;
    const char* xdgConfigHome;
    const char* home;
    const char* expected;
};

void PrintTo(const CSettingsCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsDirectoryCase : public testing::TestWithParam<CSettingsCase> {};

TEST_P(SettingsDirectoryCase, KeepsTheFileWhereItCanBeWritten) {
    const CSettingsCase& c = GetParam();
    EXPECT_EQ(SettingsDirectory(c.executable, c.data, c.writable, c.xdgConfigHome, c.home),
              QString::fromUtf8(c.expected));
}

// The file stays beside the executable only when the data is there too and the folder is writable;
// root being able to write /usr/bin/ is not enough. Otherwise an absolute XDG_CONFIG_HOME comes
// first, then .config below an absolute home. With neither, or with the executable's folder
// unknown, the answer is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsDirectoryCase,
    testing::Values(
        CSettingsCase{"build folder", "/b/bin/", "/b/bin/", true, "/h/cfg", "/h", "/b/bin/"},
        CSettingsCase{"read-only folder", "/b/bin/", "/b/bin/", false, "/h/cfg", "/h",
                      "/h/cfg/pelltar/"},
        CSettingsCase{"installed under /usr", "/usr/bin/", "/usr/share/pelltar/", false, "",
                      "/home/玩 家", "/home/玩 家/.config/pelltar/"},
        CSettingsCase{"installed where root may write", "/usr/bin/", "/usr/share/pelltar/", true,
                      "", "/root", "/root/.config/pelltar/"},
        CSettingsCase{"configuration folder with a slash", "/usr/bin/", "/usr/share/pelltar/",
                      false, "/h/cfg/", "/h", "/h/cfg/pelltar/"},
        CSettingsCase{"relative XDG_CONFIG_HOME is ignored", "/usr/bin/", "/usr/share/pelltar/",
                      false, "cfg", "/h", "/h/.config/pelltar/"},
        CSettingsCase{"no home at all", "/usr/bin/", "/usr/share/pelltar/", false, "", "", ""},
        CSettingsCase{"relative home", "/usr/bin/", "/usr/share/pelltar/", false, "", "h", ""},
        CSettingsCase{"executable's folder unknown", "", "", false, "/h/cfg", "/h", ""}));

TEST(FolderWritable, NeedsWritePermissionAndTheOwnersWriteBit) {
    CTempFolder root;
    EXPECT_TRUE(FolderWritable(root.Path()));
    // Root can write here whatever the mode says, so asking for permission alone would give true
    // when the tests run as root; the missing owner's write bit makes it false for everyone.
    ASSERT_EQ(::chmod(QFile::encodeName(root.Path()), 0555), 0);
    EXPECT_FALSE(FolderWritable(root.Path()));
    ::chmod(QFile::encodeName(root.Path()), 0755);
    EXPECT_FALSE(FolderWritable(root.FilePath("missing/")));
    EXPECT_FALSE(FolderWritable(QString()));
}

TEST(StartingInfoFile, IsTheOneInTheSources) {
    // The two literals are joined as they stand, so PELLTAR_RES_DIR has to end with a slash.
    QFile source(QStringLiteral(PELLTAR_RES_DIR "INFO.INI"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    EXPECT_EQ(StartingInfoFile(), source.readAll());
}

TEST(PrepareSettings, MakesTheFolderAndTheStartingFile) {
    CTempFolder home;
    // Neither .config nor pelltar exists yet, so both levels have to be made.
    const QString settings = home.FilePath(".config/pelltar/");
    PrepareSettings(settings);
    QFile file(settings + "INFO.INI");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), StartingInfoFile());
    // Hidden files are listed as well, so a temporary file left beside the new one would show.
    EXPECT_EQ(QDir(settings).entryList(QDir::Files | QDir::Hidden), QStringList{"INFO.INI"});
}

TEST(PrepareSettings, NeverReplacesWhatIsThere) {
    CTempFolder folder;
    folder.Put("INFO.INI", "[PLT]\nwin=12\n");
    PrepareSettings(folder.Path());
    EXPECT_EQ(folder.Get("INFO.INI"), QByteArray("[PLT]\nwin=12\n"));

    // An empty file is still the player's file.
    ASSERT_TRUE(QDir(folder.Path()).mkpath("empty"));
    folder.Put("empty/INFO.INI", "");
    PrepareSettings(folder.FilePath("empty/"));
    EXPECT_EQ(folder.Get("empty/INFO.INI"), QByteArray());

    ASSERT_TRUE(QDir(folder.Path()).mkpath("dangling"));
    // The target is relative to the link's own folder. An existence test that follows the link
    // reports no file, yet creating one through it would make dangling/nowhere.ini.
    ASSERT_EQ(::symlink("nowhere.ini", QFile::encodeName(folder.FilePath("dangling/INFO.INI"))), 0);
    PrepareSettings(folder.FilePath("dangling/"));
    EXPECT_FALSE(QFileInfo::exists(folder.FilePath("dangling/nowhere.ini")));
}

// Under any umask, even none at all, the folders made and the new files are the player's alone,
// as other programs keep a user's configuration; what exists keeps its permissions.
TEST(PrepareSettings, MakesAPrivateFolderAndFileWhateverTheUmask) {
    CTempFolder home;
    const auto mode = [&](const char* name) {
        struct stat st {};
        // 01000000 lies outside the 07777 mask, so a missing file can never pass for one with the
        // expected permissions.
        return ::stat(QFile::encodeName(home.FilePath(name)), &st) == 0 ? st.st_mode & 07777
                                                                        : 01000000u;
    };
    // The umask belongs to the whole process. At 0 it takes no bits away, so the modes seen below
    // are exactly those the code asked for.
    const mode_t old = ::umask(0);
    PrepareSettings(home.FilePath(".config/pelltar/"));
    CInfoFile(home.FilePath(".config/pelltar/")).WriteInfoValue("PLT", "win", "3");
    ASSERT_TRUE(QDir(home.Path()).mkpath("shared/pelltar"));
    // With no umask mkpath leaves the folder open to all, so its mode is set to a known value
    // first.
    ASSERT_EQ(::chmod(QFile::encodeName(home.FilePath("shared/pelltar")), 0755), 0);
    home.Put("shared/pelltar/INFO.INI", "[PLT]\nwin=1\n");
    // 0644 differs from the 0600 of a new file, so a write that gave the existing file a new
    // file's mode would be noticed.
    ASSERT_EQ(::chmod(QFile::encodeName(home.FilePath("shared/pelltar/INFO.INI")), 0644), 0);
    PrepareSettings(home.FilePath("shared/pelltar/"));
    CInfoFile(home.FilePath("shared/pelltar/")).WriteInfoValue("PLT", "win", "2");
    ::umask(old);
    EXPECT_EQ(mode(".config"), 0700u);
    EXPECT_EQ(mode(".config/pelltar"), 0700u);
    EXPECT_EQ(mode(".config/pelltar/INFO.INI"), 0600u);
    EXPECT_EQ(mode("shared/pelltar"), 0755u);
    EXPECT_EQ(mode("shared/pelltar/INFO.INI"), 0644u);
    // Shows that the second write took place; an unchanged mode would prove nothing if it had
    // failed.
    EXPECT_EQ(home.Get("shared/pelltar/INFO.INI"), QByteArray("[PLT]\nwin=2\n"));
}

TEST(PrepareSettings, RemovesLeftoversOfKilledWrites) {
    CTempFolder folder;
    folder.Put("INFO.INI", "[PLT]\nwin=12\n");
    folder.Put("INFO.INI.XyZabc", "[PLT]\nwi");
    // Dated an hour back, so that the file cannot pass for a write another game is still busy
    // with.
    const timespec old{::time(nullptr) - 3600, 0};
    const timespec times[2] = {old, old};
    ASSERT_EQ(
        ::utimensat(AT_FDCWD, QFile::encodeName(folder.FilePath("INFO.INI.XyZabc")), times, 0), 0);
    PrepareSettings(folder.Path());
    // The leftover is gone, while INFO.INI, whose name is the start of the leftover's name, stays.
    EXPECT_EQ(folder.Entries(), QStringList{"INFO.INI"});
}

}  // namespace
