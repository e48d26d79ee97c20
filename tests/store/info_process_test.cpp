// SPDX-License-Identifier: MIT
// The game's start as separate processes see it: odd program folders, started from elsewhere, a
// tight memory limit and two games writing one file at once.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "store/starting_info.h"
#include "tests/store/probe_process.h"
#include "tests/store/temp_folder.h"

namespace {

// A program folder holding the probe as its executable, and a home of its own.
struct CProgramFixture {
    CTempFolder root;
    QByteArray base = QFile::encodeName(root.Path());
    QByteArray home = base + "home";
    QByteArray elsewhere = base + "elsewhere/";

    CProgramFixture() {
        ::mkdir(home.constData(), 0755);
        ::mkdir(elsewhere.constData(), 0755);
    }
    // Makes the folder (raw bytes, ending with '/') with the probe, the cues and the help text.
    QByteArray MakeProgram(const QByteArray& folder) const {
        EXPECT_EQ(::mkdir(folder.constData(), 0755), 0);
        EXPECT_EQ(::mkdir((folder + "dat").constData(), 0755), 0);
        Write(folder + "dat/downzi.wav", "RIFF");
        Write(folder + "help.txt", "help");
        EXPECT_TRUE(CopyProbe(folder + "probe"));
        return folder + "probe";
    }
    static void Write(const QByteArray& path, const QByteArray& bytes) {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0) << path.constData();
        ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
        ::close(fd);
    }
};

QByteArray StartedInfo() {
    return StartingInfoFile().replace("win=0", "win=5");
}

struct CFolderCase {
    const char* name;
    QByteArray folder;  // raw bytes below the temporary root
};

void PrintTo(const CFolderCase& c, std::ostream* os) {
    *os << c.name;
}

class ProgramFolder : public testing::TestWithParam<CFolderCase> {};

// Started from another folder that holds someone else's INFO.INI: the game finds its own folder
// from its executable, writes the starting file there, finds its cues and help text, and leaves
// the current folder alone.
TEST_P(ProgramFolder, IsFoundFromTheExecutableWhereverItIsStarted) {
    CProgramFixture f;
    const QByteArray folder = f.base + GetParam().folder + "/";
    const QByteArray probe = f.MakeProgram(folder);
    const QByteArray decoy("[PLT]\nwin=7\n");
    CProgramFixture::Write(f.elsewhere + "INFO.INI", decoy);

    const CProbeRun run = RunProbe(probe, {"start"}, f.elsewhere, f.home);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "found=yes\nuser=玩家\ndat=yes\nhelp=yes\n");
    EXPECT_EQ(ReadBytesAt(folder + "INFO.INI"), StartedInfo());
    EXPECT_EQ(ReadBytesAt(f.elsewhere + "INFO.INI"), decoy);
    EXPECT_EQ(ReadBytesAt(f.home + "/.config/pelltar/INFO.INI"), "<missing>");
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgramFolder,
                         testing::Values(CFolderCase{"plain", "game"},
                                         CFolderCase{"Latin-1 bytes, not UTF-8", "caf\xE9"},
                                         CFolderCase{"Chinese characters and blanks",
                                                     "五子棋 游戏 folder"},
                                         CFolderCase{"GBK bytes", "\xCE\xE5\xD7\xD3\xC6\xE5"}));

// A program whose folder it cannot write, or installed with its data in share/pelltar: the
// settings go to the player's configuration folder, begun from the starting file, and nothing is
// written beside the program.
TEST(InstalledProgram, KeepsItsSettingsInThePlayersConfigurationFolder) {
    for (const bool installed : {false, true}) {
        SCOPED_TRACE(installed ? "installed" : "read-only folder");
        CProgramFixture f;
        QByteArray probe;
        QByteArray folder;
        if (installed) {
            ASSERT_TRUE(QDir().mkpath(QFile::decodeName(f.base + "usr/bin")));
            ASSERT_TRUE(QDir().mkpath(QFile::decodeName(f.base + "usr/share")));
            f.MakeProgram(f.base + "usr/share/pelltar/");
            folder = f.base + "usr/bin/";
            probe = folder + "probe";
            ASSERT_TRUE(CopyProbe(probe));
        } else {
            folder = f.base + "game/";
            probe = f.MakeProgram(folder);
            ASSERT_EQ(::chmod(folder.constData(), 0555), 0);
        }
        const CProbeRun run = RunProbe(probe, {"start"}, f.elsewhere, f.home);
        ::chmod(folder.constData(), 0755);
        EXPECT_EQ(run.out, "found=yes\nuser=玩家\ndat=yes\nhelp=yes\n");
        EXPECT_EQ(ReadBytesAt(f.home + "/.config/pelltar/INFO.INI"), StartedInfo());
        EXPECT_EQ(ReadBytesAt(folder + "INFO.INI"), "<missing>");
    }
}

// Reading a small file costs little memory, so the game keeps running under a tight
// address-space limit (ulimit -v) that leaves room for the program and a little more.
TEST(ProgramUnderMemoryLimit, ReadsAndWritesItsSmallFile) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves far more address space than any limit";
#else
    CProgramFixture f;
    const QByteArray folder = f.base + "game/";
    const QByteArray probe = f.MakeProgram(folder);
    CProgramFixture::Write(folder + "INFO.INI", "[PLT]\nwin=41\n");
    // The probe alone needs well below this; a read that reserved hundreds of megabytes fails.
    const rlim_t limit = rlim_t(200) << 20;
    EXPECT_EQ(RunProbe(probe, {"read"}, f.elsewhere, f.home, limit).out, "win=41\n");
    const CProbeRun add = RunProbe(probe, {"add", "1"}, f.elsewhere, f.home, limit);
    EXPECT_EQ(add.exitCode, 0);
    EXPECT_EQ(ReadBytesAt(folder + "INFO.INI"), "[PLT]\nwin=42\n");
#endif
}

// Two games adding to one count at the same moment: every addition counts, and no temporary
// file is left behind.
TEST(TwoGamesAtOnce, LoseNoUpdate) {
    CProgramFixture f;
    const QByteArray folder = f.base + "game/";
    const QByteArray probe = f.MakeProgram(folder);
    CProgramFixture::Write(folder + "INFO.INI", "[PLT]\nwin=0\n");
    const CProbeProcess first = SpawnProbe(probe, {"add", "2000"}, f.elsewhere, f.home);
    const CProbeProcess second = SpawnProbe(probe, {"add", "2000"}, f.elsewhere, f.home);
    EXPECT_EQ(WaitProbe(first).exitCode, 0);
    EXPECT_EQ(WaitProbe(second).exitCode, 0);
    EXPECT_EQ(ReadBytesAt(folder + "INFO.INI"), "[PLT]\nwin=4000\n");
    QStringList left = QDir(QFile::decodeName(folder)).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    EXPECT_EQ(left, (QStringList{"INFO.INI", "help.txt", "probe"}));
}

}  // namespace
