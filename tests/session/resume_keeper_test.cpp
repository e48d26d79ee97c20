// SPDX-License-Identifier: MIT
// The kept game: written from the board, offered whole or not at all, removed when it is done.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <ctime>

#include "record/resume_file.h"
#include "session/game_record.h"
#include "session/resume_keeper.h"
#include "tests/support/board_fixture.h"

namespace {

class ResumeKeeperTest : public testing::Test {
  protected:
    QTemporaryDir dir;
    CResumeKeeper keeper{dir.path()};
    CBoardFixture f;
    QString Path() const { return CResumeFile(dir.path()).FilePath(); }
};

TEST_F(ResumeKeeperTest, AComputerFirstGameComesBackWithItsOpeningStoneAndClock) {
    f.Start(GameMode::ComputerFirst, AiLevel::Smart);
    f.board.PlayAt(6, 6);
    keeper.Keep(f.board, 75, false);
    const std::optional<ResumeGame> kept = keeper.Kept();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->mode, 1);
    EXPECT_EQ(kept->level, 2);
    EXPECT_EQ(kept->elapsedSeconds, 75);
    EXPECT_FALSE(kept->hintUsed);
    EXPECT_EQ(kept->moves, RecordMoves(f.board));
    ASSERT_EQ(kept->moves.size(), 3u);
    EXPECT_EQ(kept->moves[0], (PsqMove{7, 7, 0}));
    EXPECT_EQ(kept->moves[1], (PsqMove{6, 6, 0}));

    CBoardFixture again;
    again.Start(GameMode::ComputerFirst);
    const std::vector<BoardPoint> stones = RecordPoints(kept->moves);
    ASSERT_TRUE(again.board.SetUpGame(stones.data(), static_cast<int>(stones.size())));
    EXPECT_EQ(again.board.Grid(), f.board.Grid());
    EXPECT_EQ(again.board.MoveCount(), f.board.MoveCount());
    EXPECT_EQ(again.board.Steps(), 3);
}

TEST_F(ResumeKeeperTest, DamagedFilesAreNeverOfferedAndGoAway) {
    f.Start(GameMode::TwoPlayers);
    f.board.PlayAt(7, 7);
    f.board.PlayAt(8, 8);
    keeper.Keep(f.board, 10, false);
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    for (const QByteArray& damaged :
         {whole.left(whole.size() / 2), whole.left(whole.indexOf("8,8")) + "8,8,0\r\n",
          QByteArray("\x00\xff\x10garbage", 10), QByteArray()}) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
        file.close();
        EXPECT_FALSE(keeper.Kept()) << damaged.toStdString();
        EXPECT_FALSE(QFile::exists(Path()));
    }
    EXPECT_FALSE(keeper.Kept());  // and nothing there is no offer either
}

TEST_F(ResumeKeeperTest, DropRemovesAndNoFolderKeepsNothing) {
    f.Start(GameMode::HumanFirst);
    f.board.PlayAt(7, 7);
    keeper.Keep(f.board, 3, false);
    EXPECT_TRUE(QFile::exists(Path()));
    keeper.Drop();
    EXPECT_FALSE(QFile::exists(Path()));
    EXPECT_FALSE(keeper.Kept());

    CResumeKeeper nowhere{QString()};
    nowhere.Keep(f.board, 3, false);
    EXPECT_FALSE(nowhere.Kept());
}

// Temporary files of writers killed mid-write go when the kept game is looked for, as
// INFO.INI's do: those older than a minute, never a fresh one, a look-alike or a link.
TEST_F(ResumeKeeperTest, LeftoverTemporariesGoAtStart) {
    const auto put = [&](const char* name, int age) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Piskvorky 15x15, 11:11, 0\r\n");
        file.close();
        const timespec then{::time(nullptr) - age, 0};
        const timespec times[2] = {then, then};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(dir.filePath(name)), times, 0), 0);
    };
    put("RESUME.PSQ.aBcDeF", 120);
    put("RESUME.PSQ.Q1w2E3", 3600);
    put("RESUME.PSQ.fresh1", 5);
    put("RESUME.PSQ.longer1", 120);
    put("INFO.INI.aBcDeF", 120);
    EXPECT_FALSE(keeper.Kept());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{"INFO.INI.aBcDeF", "RESUME.PSQ.fresh1", "RESUME.PSQ.longer1"}));
}

// A kept game in which the player of a one-player game would move twice running is not one the
// game could have kept: never offered, and removed.
TEST_F(ResumeKeeperTest, AGameThePlayerWouldMoveTwiceInIsRefused) {
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "Piskvorky 15x15, 11:11, 0\r\n8,8,0\r\n9,9,0\r\n10,10,0\r\n-1\r\n"
        "pelltar-resume 1\r\nmode=0\r\nlevel=1\r\nseconds=5\r\nhint=0\r\n"
        "moves=3\r\nend\r\n");
    file.close();
    EXPECT_FALSE(keeper.Kept());
    EXPECT_FALSE(QFile::exists(Path()));
}

// However the window closes: the running game is kept, a game still being offered stays as it
// is, and nothing changes the file after the close.
TEST_F(ResumeKeeperTest, TheCloseKeepsTheRunningGameAndLeavesAnOfferAlone) {
    f.Start(GameMode::TwoPlayers);
    f.board.PlayAt(7, 7);
    ASSERT_EQ(keeper.Keep(f.board, 3, false), EFileWrite::Written);
    CResumeKeeper next{dir.path()};
    ASSERT_TRUE(next.Kept());
    EXPECT_EQ(next.Close(f.board, false, 0, false), EFileWrite::Written);
    EXPECT_TRUE(QFile::exists(Path()));
    next.Drop();
    EXPECT_TRUE(QFile::exists(Path()));

    CResumeKeeper resumed{dir.path()};
    ASSERT_TRUE(resumed.Kept());
    resumed.Resumed();
    EXPECT_EQ(resumed.Close(f.board, false, 0, false), EFileWrite::Written);
    EXPECT_FALSE(QFile::exists(Path()));

    f.board.PlayAt(8, 8);
    CResumeKeeper running{dir.path()};
    EXPECT_FALSE(running.Kept());
    EXPECT_EQ(running.Close(f.board, true, 9, true), EFileWrite::Written);
    const std::optional<ResumeGame> kept = CResumeKeeper{dir.path()}.Kept();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->moves.size(), 2u);
    EXPECT_EQ(kept->elapsedSeconds, 9);
    running.Drop();
    EXPECT_TRUE(QFile::exists(Path()));
}

}  // namespace
