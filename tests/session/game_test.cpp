// SPDX-License-Identifier: MIT
// The game controller without a window: one turn path through the pauses, the turn line and the
// clock as the window shows them.
#include "session/game.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "tests/support/fake_cue_player.h"
#include "tests/support/fake_game_clock.h"
#include "tests/support/fake_info_store.h"
#include "tests/support/fake_window_wait.h"
#include "tests/support/recording_services.h"

namespace {

class GameTest : public testing::Test {
  protected:
    CWindowTrace trace;
    CFakeInfoStore info{trace};
    CFakeCuePlayer cues{trace};
    CFakeWindowWait wait{trace};
    CFakeClock clock;
    CTrace drawn;
    CFakeSurface board{"board", 446, 446};
    CFakeSurface stone{"black", 27, 27};
    CFakeTarget target{drawn};
    std::unique_ptr<CGame> game;
    QStringList turnLines;
    int positions = 0;
    QStringList overs;

    void Start(GameMode mode, AiLevel level = AiLevel::Normal) {
        info.Set("model", QString::number(static_cast<int>(mode)));
        info.Set("ai", QString::number(static_cast<int>(level)));
        CBoardPictures pictures;
        pictures.boards = {&board, &board, &board};
        pictures.blackStone = pictures.whiteStone = pictures.stoneMask = pictures.winMark = &stone;
        pictures.target = &target;
        game = std::make_unique<CGame>(CGamePlaces{info, cues, wait, clock, QString()}, pictures);
        QObject::connect(game.get(), &CGame::TurnChanged,
                         [this](const QString& line) { turnLines << line; });
        QObject::connect(game.get(), &CGame::PositionChanged, [this] { ++positions; });
        QObject::connect(game.get(), &CGame::GameOver,
                         [this](const QString& text) { overs << text; });
        game->Open();
        game->NewGame();
        trace.Take();
        turnLines.clear();
        positions = 0;
    }
};

// Click to stone drawn at level 1: the player's stone after its cue and pause, the answer chosen
// at once, its stone after its pause and cue; only then the records are read and the turn line
// set, and nothing is taken in between.
TEST_F(GameTest, LevelOneTurnGoesThroughBothPausesAsTimers) {
    Start(GameMode::HumanFirst);
    wait.hold = true;
    EXPECT_EQ(game->ClickAt(7, 7, true), CGame::EClick::Taken);
    EXPECT_EQ(trace.Take(), (QStringList{"cue dat\\downzi.wav", "wait 200"}));
    EXPECT_EQ(game->Board().At(7, 7), Stone::Empty);
    EXPECT_FALSE(game->CanUndo());
    EXPECT_FALSE(game->HintPossible());
    wait.End();
    EXPECT_EQ(game->Board().At(7, 7), Stone::Black);
    EXPECT_EQ(positions, 1);
    EXPECT_EQ(trace.Take(), (QStringList{"wait 200"}));
    EXPECT_FALSE(game->Thinking());
    EXPECT_TRUE(turnLines.isEmpty());
    wait.End();
    EXPECT_EQ(trace.Take(),
              (QStringList{"cue dat\\downzi.wav", "read recordtime", "read recordstep"}));
    EXPECT_EQ(game->Board().Steps(), 2);
    EXPECT_EQ(turnLines, QStringList{"玩家执黑!\n该玩家下子了!"});
    EXPECT_TRUE(game->CanUndo());
}

TEST_F(GameTest, TurnLineNamesTheSideToMoveAndTheWinner) {
    Start(GameMode::TwoPlayers);
    game->ClickAt(0, 0, true);
    EXPECT_EQ(game->TurnLine(), "1执黑,2执白!\n该白子下子了!");
    game->ClickAt(0, 1, true);
    EXPECT_EQ(game->TurnLine(), "1执黑,2执白!\n该黑子下子了!");
    for (int x = 1; x < 4; ++x) game->BoardToSetUp().PutStone(x, 0, Stone::Black);
    game->ClickAt(4, 0, true);
    EXPECT_EQ(game->TurnLine(), "1执黑,2执白!\n黑棋获胜!");
    EXPECT_EQ(overs, QStringList{"黑棋获胜!\n请开始新游戏!"});

    Start(GameMode::ComputerFirst);
    EXPECT_EQ(game->TurnLine(), "玩家执白!\n该玩家下子了!");
    EXPECT_EQ(game->Board().Steps(), 1);
    Start(static_cast<GameMode>(3));
    EXPECT_EQ(game->TurnLine(), "");
}

// The clock runs while the session says a game runs, and not while a record is looked at.
TEST_F(GameTest, ClockFollowsTheSession) {
    Start(GameMode::HumanFirst);
    EXPECT_TRUE(game->ClockRunning());
    EXPECT_EQ(game->ClockRunning(), game->Session().ClockRunning());
    for (int x = 0; x < 4; ++x) game->BoardToSetUp().PutStone(x, 0, Stone::Black);
    game->ClickAt(4, 0, true);
    EXPECT_TRUE(game->Session().Over());
    EXPECT_FALSE(game->ClockRunning());
    EXPECT_EQ(game->ClockRunning(), game->Session().ClockRunning());
    game->NewGame();
    EXPECT_TRUE(game->ClockRunning());
    game->Close();
    EXPECT_FALSE(game->ClockRunning());
}

}  // namespace
