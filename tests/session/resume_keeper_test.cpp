// SPDX-License-Identifier: MIT
// The kept game: written from the board, offered whole or not at all, removed when it is done.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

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

    const CResumeKeeper nowhere{QString()};
    nowhere.Keep(f.board, 3, false);
    EXPECT_FALSE(nowhere.Kept());
}

}  // namespace
