// SPDX-License-Identifier: MIT
// Record files and the kept game in temporary folders: bounded reads, whole replacement, and
// damaged or odd files that are refused without harm.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "record/record_file.h"
#include "record/resume_file.h"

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
    game.moves = {{7, 7, 0}, {8, 7, 0}, {7, 8, 0}};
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

    ASSERT_TRUE(resume.Save(SomeGame()));
    ResumeReadResult loaded = resume.Load();
    ASSERT_TRUE(loaded.Ok());
    EXPECT_EQ(loaded.game, SomeGame());

    // A game that cannot be kept leaves the kept one as it was.
    ResumeGame bad = SomeGame();
    bad.level = 7;
    EXPECT_FALSE(resume.Save(bad));
    EXPECT_EQ(resume.Load().game, SomeGame());

    EXPECT_TRUE(resume.Remove());
    EXPECT_EQ(resume.Load().fault, EResumeFault::Missing);
    EXPECT_TRUE(resume.Remove());
    EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(RecordFileTest, ADamagedKeptGameIsNotUsableAndCanBeRemoved) {
    const CResumeFile resume(m_dir.path());
    ASSERT_TRUE(resume.Save(SomeGame()));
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
    EXPECT_FALSE(resume.Save(SomeGame()));
}

}  // namespace
