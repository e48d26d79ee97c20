// SPDX-License-Identifier: MIT
// Record files and the kept game in temporary folders: bounded reads, whole replacement, and
// damaged or odd files that are refused without harm.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <memory>
#include <thread>

#include "record/record_file.h"
#include "record/resume_file.h"
#include "store/folder_lock.h"

namespace {

class RecordFileTest : public ::testing::Test {
  protected:
    QString PathOf(const QString& name) const { return m_dir.filePath(name); }
    void Put(const QString& name, const QByteArray& bytes) const {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QByteArray Get(const QString& name) const {
        QFile file(PathOf(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QStringList Entries() const {
        return QDir(m_dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir m_dir;
};

ResumeGame SomeGame() {
    ResumeGame game;
    game.mode = 0;
    game.level = 1;
    game.elapsedSeconds = 95;
    game.moves = {{7, 7, 0}, {8, 7, 0}, {7, 8, 0}, {8, 8, 0}};
    return game;
}

TEST_F(RecordFileTest, ReadsWithinTheLimitOnly) {
    std::string bytes = "x";
    EXPECT_EQ(ReadRecordFile(PathOf("none.psq"), bytes), EFileRead::Missing);
    EXPECT_EQ(bytes, "");
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.psq"));
    EXPECT_EQ(ReadRecordFile(PathOf("folder.psq"), bytes), EFileRead::Unreadable);

    Put("limit.psq", QByteArray(qsizetype(RecordSizeLimit), 'a'));
    EXPECT_EQ(ReadRecordFile(PathOf("limit.psq"), bytes), EFileRead::Ok);
    EXPECT_EQ(bytes, std::string(RecordSizeLimit, 'a'));
    Put("over.psq", QByteArray(qsizetype(RecordSizeLimit) + 1, 'a'));
    EXPECT_EQ(ReadRecordFile(PathOf("over.psq"), bytes), EFileRead::TooLarge);
    EXPECT_EQ(bytes, "");
    // Sparse: refused by its size, without reading 8 GiB.
    QFile huge(PathOf("huge.psq"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(8) << 30));
    huge.close();
    EXPECT_EQ(ReadRecordFile(PathOf("huge.psq"), bytes), EFileRead::TooLarge);
}

TEST_F(RecordFileTest, WritesReplaceTheWholeFileAndLeaveNothingElse) {
    ASSERT_TRUE(WriteRecordFile(PathOf("a.psq"), "first version, longer\r\n"));
    ASSERT_TRUE(WriteRecordFile(PathOf("a.psq"), "second\r\n"));
    EXPECT_EQ(Get("a.psq"), "second\r\n");
    EXPECT_EQ(Entries(), QStringList{"a.psq"});

    EXPECT_FALSE(WriteRecordFile(PathOf("no/such/folder/a.psq"), "x"));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.psq"));
    EXPECT_FALSE(WriteRecordFile(PathOf("folder.psq"), "x"));
    EXPECT_EQ(Entries(), (QStringList{"a.psq", "folder.psq"}));
}

TEST_F(RecordFileTest, SavesAndOpensRecords) {
    const std::vector<PsqMove> moves = {{7, 7, 0}, {0, 14, 250}};
    ASSERT_TRUE(SavePsqFile(PathOf("game.psq"), moves, "玩家", "Pelltar"));
    const PsqReadResult opened = OpenPsqFile(PathOf("game.psq"));
    ASSERT_TRUE(opened.Ok());
    EXPECT_EQ(opened.moves, moves);

    const std::vector<PsqMove> twice = {{7, 7, 0}, {7, 7, 0}};
    EXPECT_FALSE(SavePsqFile(PathOf("bad.psq"), twice, "a", "b"));
    EXPECT_EQ(Entries(), QStringList{"game.psq"});

    EXPECT_EQ(OpenPsqFile(PathOf("none.psq")).fault, EPsqFault::Unreadable);
    Put("big.psq", "Piskvorky 15x15\n" + QByteArray(qsizetype(RecordSizeLimit), '\n'));
    EXPECT_EQ(OpenPsqFile(PathOf("big.psq")).fault, EPsqFault::TooLarge);
    Put("twenty.psq", "Piskvorky 20x20, 11:11, 0\r\n10,10,0\r\n");
    EXPECT_EQ(OpenPsqFile(PathOf("twenty.psq")).fault, EPsqFault::WrongSize);
}

TEST_F(RecordFileTest, KeepsOneGameBesideTheSettings) {
    const CResumeFile resume(m_dir.path());
    EXPECT_EQ(resume.FilePath(), PathOf("RESUME.PSQ"));
    EXPECT_EQ(CResumeFile(m_dir.path() + u'/').FilePath(), resume.FilePath());
    EXPECT_EQ(resume.Load().fault, EResumeFault::Missing);

    ASSERT_EQ(resume.Save(SomeGame(), 0), EFileWrite::Written);
    ResumeReadResult loaded = resume.Load();
    ASSERT_TRUE(loaded.Ok());
    EXPECT_EQ(loaded.game, SomeGame());

    // A game that cannot be kept leaves the kept one as it was.
    ResumeGame bad = SomeGame();
    bad.level = 7;
    EXPECT_EQ(resume.Save(bad, 0), EFileWrite::Refused);
    EXPECT_EQ(resume.Load().game, SomeGame());

    EXPECT_TRUE(resume.Remove());
    EXPECT_EQ(resume.Load().fault, EResumeFault::Missing);
    EXPECT_TRUE(resume.Remove());
    EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(RecordFileTest, ADamagedKeptGameIsNotUsableAndCanBeRemoved) {
    const CResumeFile resume(m_dir.path());
    ASSERT_EQ(resume.Save(SomeGame(), 0), EFileWrite::Written);
    const QByteArray whole = Get("RESUME.PSQ");

    Put("RESUME.PSQ", whole.left(whole.size() / 2));
    EXPECT_EQ(resume.Load().fault, EResumeFault::NotResume);
    Put("RESUME.PSQ", QByteArray("\0\0\0\0garbage", 11));
    EXPECT_EQ(resume.Load().fault, EResumeFault::NotRecord);
    Put("RESUME.PSQ", QByteArray(qsizetype(RecordSizeLimit) * 4, '8'));
    EXPECT_EQ(resume.Load().fault, EResumeFault::Unreadable);
    Put("RESUME.PSQ", QByteArray(whole).replace("mode=0", "mode=5"));
    EXPECT_EQ(resume.Load().fault, EResumeFault::BadValue);
    EXPECT_TRUE(resume.Remove());
    EXPECT_EQ(resume.Load().fault, EResumeFault::Missing);

    // A folder in its place is neither read nor removed.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("RESUME.PSQ"));
    EXPECT_EQ(resume.Load().fault, EResumeFault::Unreadable);
    EXPECT_FALSE(resume.Remove());
    EXPECT_EQ(resume.Save(SomeGame(), 0), EFileWrite::Refused);
}

// Another game writing in the folder holds its lock: the kept game waits no longer than it is
// told and says so, writing nothing meanwhile.
TEST_F(RecordFileTest, AKeptGameWaitsForTheFoldersLock) {
    const CResumeFile resume(m_dir.path());
    auto holder = std::make_unique<CFolderLock>(m_dir.path(), 0);
    ASSERT_TRUE(holder->Locked());
    EXPECT_EQ(resume.Save(SomeGame(), 0), EFileWrite::Busy);
    EXPECT_EQ(resume.Save(SomeGame(), 20), EFileWrite::Busy);
    EXPECT_TRUE(Entries().isEmpty());
    holder.reset();
    // The helper that waited for the lock in vain may take it a moment on its way out.
    EXPECT_EQ(resume.Save(SomeGame(), 5000), EFileWrite::Written);
    EXPECT_EQ(resume.Load().game, SomeGame());
}

// Whatever the umask, a new kept game is its owner's alone; one that exists keeps its mode.
TEST_F(RecordFileTest, ANewKeptGameIsPrivateWhateverTheUmask) {
    const mode_t old = ::umask(0);
    const CResumeFile resume(m_dir.path());
    const EFileWrite made = resume.Save(SomeGame(), 0);
    struct stat st {};
    const int statted = ::stat(QFile::encodeName(resume.FilePath()), &st);
    ::umask(old);
    ASSERT_EQ(made, EFileWrite::Written);
    ASSERT_EQ(statted, 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    ASSERT_EQ(::chmod(QFile::encodeName(resume.FilePath()), 0640), 0);
    ASSERT_EQ(resume.Save(SomeGame(), 0), EFileWrite::Written);
    ASSERT_EQ(::stat(QFile::encodeName(resume.FilePath()), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// RESUME.PSQ as a link or a special file, as INFO.INI may be: written through a link only to
// a regular file, never into a pipe, a folder or a dangling link's target, and never waited on.
enum class Odd { LinkToFile, Dangling, LinkToFifo, LinkToFolder, Fifo };

struct COddCase {
    const char* name;
    Odd odd;
};

void PrintTo(const COddCase& c, std::ostream* os) {
    *os << c.name;
}

class KeptGameOdd : public testing::TestWithParam<COddCase> {};

TEST_P(KeptGameOdd, IsWrittenThroughOnlyToARegularFile) {
    const Odd odd = GetParam().odd;
    QTemporaryDir settings;
    QTemporaryDir elsewhere;
    const QByteArray target = QFile::encodeName(elsewhere.filePath("kept.psq"));
    const QByteArray name = QFile::encodeName(settings.filePath("RESUME.PSQ"));
    const CResumeFile resume(settings.path());
    switch (odd) {
        case Odd::LinkToFile: {
            ResumeGame other = SomeGame();
            other.elapsedSeconds = 7;
            ASSERT_EQ(CResumeFile(elsewhere.path()).Save(other, 0), EFileWrite::Written);
            ASSERT_EQ(::rename(QFile::encodeName(elsewhere.filePath("RESUME.PSQ")), target), 0);
            ASSERT_EQ(::chmod(target, 0640), 0);
            break;
        }
        case Odd::Dangling:
            break;
        case Odd::LinkToFifo:
        case Odd::Fifo:
            ASSERT_EQ(::mkfifo(odd == Odd::Fifo ? name : target, 0600), 0);
            break;
        case Odd::LinkToFolder:
            ASSERT_EQ(::mkdir(target, 0700), 0);
            break;
    }
    if (odd != Odd::Fifo) {
        ASSERT_EQ(::symlink(target, name), 0);
    }

    const bool regular = odd == Odd::LinkToFile;
    const EResumeFault fault = regular                ? EResumeFault::None
                               : odd == Odd::Dangling ? EResumeFault::Missing
                                                      : EResumeFault::Unreadable;
    EXPECT_EQ(resume.Load().fault, fault);
    EXPECT_EQ(resume.Save(SomeGame(), 0), regular ? EFileWrite::Written : EFileWrite::Refused);
    struct stat st {};
    ASSERT_EQ(::lstat(name, &st), 0);
    EXPECT_EQ(S_ISLNK(st.st_mode), odd != Odd::Fifo);
    switch (odd) {
        case Odd::LinkToFile:
            EXPECT_EQ(resume.Load().game, SomeGame());
            ASSERT_EQ(::stat(target, &st), 0);
            EXPECT_TRUE(S_ISREG(st.st_mode));
            EXPECT_EQ(st.st_mode & 07777, 0640u);
            break;
        case Odd::Dangling:
            EXPECT_NE(::lstat(target, &st), 0);
            break;
        case Odd::LinkToFifo:
        case Odd::Fifo:
            ASSERT_EQ(::stat(name, &st), 0);
            EXPECT_TRUE(S_ISFIFO(st.st_mode));
            break;
        case Odd::LinkToFolder:
            ASSERT_EQ(::stat(target, &st), 0);
            EXPECT_TRUE(S_ISDIR(st.st_mode));
            break;
    }
    EXPECT_EQ(
        QDir(elsewhere.path()).entryList(QDir::Files | QDir::System).filter("kept.psq.").size(), 0);
    // A special file of the name stays; a link goes, never its target.
    EXPECT_EQ(resume.Remove(), odd != Odd::Fifo);
    EXPECT_EQ(::lstat(name, &st) == 0, odd == Odd::Fifo);
    if (odd != Odd::Dangling && odd != Odd::Fifo) {
        EXPECT_EQ(::lstat(target, &st), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, KeptGameOdd,
                         testing::Values(COddCase{"link to a regular file", Odd::LinkToFile},
                                         COddCase{"dangling link", Odd::Dangling},
                                         COddCase{"link to a named pipe", Odd::LinkToFifo},
                                         COddCase{"link to a folder", Odd::LinkToFolder},
                                         COddCase{"named pipe", Odd::Fifo}));

// A record swapped for a named pipe while it is being opened: every read ends at once, with
// the record or with a refusal. A reader caught in the pipe is freed by opening it for writing,
// so that a failure cannot hang the suite.
TEST_F(RecordFileTest, APipeSwappedInForARecordNeverHoldsTheReader) {
    Put("race.psq", "Piskvorky 15x15, 11:11, 0\r\n8,8,0\r\n-1\r\n");
    const QByteArray race = QFile::encodeName(PathOf("race.psq"));
    const QByteArray other = QFile::encodeName(PathOf("other"));
    ASSERT_EQ(::mkfifo(other, 0600), 0);
    std::atomic<bool> done{false};
    std::thread swapper([&] {
        while (!done) ::renameat2(AT_FDCWD, race, AT_FDCWD, other, RENAME_EXCHANGE);
    });
    std::atomic<int> reads{0};
    std::atomic<int> refused{0};
    auto reader = std::async(std::launch::async, [&] {
        std::string bytes;
        // Until the swap has been seen at least once: on a loaded machine the swapper may not
        // run at all during the first reads.
        for (int i = 0; i < 200000 && (i < 2000 || refused == 0); ++i, ++reads) {
            const EFileRead read = ReadRecordFile(PathOf("race.psq"), bytes);
            if (read != EFileRead::Ok) ++refused;
            if (read == EFileRead::Ok && bytes.find("8,8,0") == std::string::npos) return false;
        }
        return true;
    });
    const bool finished = reader.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    done = true;
    swapper.join();
    while (reader.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
        for (const QByteArray& path : {race, other}) {
            const int fd = ::open(path, O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        }
    }
    ASSERT_TRUE(finished) << "the reader hung in a pipe after " << reads << " reads";
    EXPECT_TRUE(reader.get());
    EXPECT_GT(refused, 0);
}

}  // namespace
