// SPDX-License-Identifier: MIT
// A game against a hosted engine: the game's own brain answers through the event loop, a brain
// that breaks the rules loses the game, one that stops ends it without a result, and none of it
// counts.
#include <gtest/gtest.h>

#include <QTest>

#include "session/game.h"
#include "tests/support/fake_game_services.h"

namespace {

// Only a hosted engine that fails to keep its own limits could take this long.
constexpr int WaitMs = 10000;

class HostedGameTest : public testing::Test, protected CFakeGameServices {
  protected:
    void Start(const QString& program, GameMode mode = GameMode::HumanFirst) {
        info.Set("model", QString::number(static_cast<int>(mode)));
        info.Set("ai", QString::number(static_cast<int>(AiLevel::Hosted)));
        info.Set("engine", program);
        info.Set("win", "0");
        info.Set("fail", "0");
        limits.turnMs = 300;
        limits.graceMs = 150;
        limits.startMs = 800;
        limits.endMs = 100;
        CGamePlaces places = Places();
        places.hostLimits = &limits;
        game = std::make_unique<CGame>(places, painter);
        QObject::connect(game.get(), &CGame::GameOver,
                         [this](const QString& text) { overs << text; });
        QObject::connect(game.get(), &CGame::OpponentChanged,
                         [this](const QString& line) { opponent = line; });
        game->Open();
        game->NewGame();
    }

    CHostSetup limits;
    std::unique_ptr<CGame> game;
    QStringList overs;
    QString opponent;
};

QString Broken(const char* mode) {
    return QStringLiteral(BROKEN_BRAINS "/pbrain-broken-") + QLatin1String(mode);
}

TEST_F(HostedGameTest, PlaysTheGamesOwnBrainAndCountsNothing) {
    Start(QStringLiteral(PBRAIN_PATH));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return opponent == QStringLiteral("对手: pelltar"); }, WaitMs))
        << opponent.toStdString();
    game->ClickAt(7, 7, true);
    EXPECT_TRUE(game->Thinking());
    EXPECT_EQ(game->TurnLine(), QStringLiteral("玩家执黑!\n电脑思考中..."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return game->Board().Steps() == 2; }, WaitMs));
    EXPECT_FALSE(game->Thinking());
    // Taken back and played again: the engine hears the board anew.
    game->Undo();
    EXPECT_EQ(game->Board().Steps(), 0);
    game->ClickAt(6, 6, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return game->Board().Steps() == 2; }, WaitMs));
    EXPECT_FALSE(game->GiveUpCounts());
    game->GiveUp();
    EXPECT_EQ(game->Session().Losses(), 0);
    EXPECT_TRUE(overs.isEmpty());
}

TEST_F(HostedGameTest, AnEngineThatBreaksTheRulesLosesTheGame) {
    Start(Broken("illegal"));
    game->ClickAt(7, 7, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !overs.isEmpty(); }, WaitMs));
    EXPECT_EQ(overs, QStringList{"broken-illegal 走了不合规则的一手: 7,7。\n引擎判负, 玩家获胜!"});
    EXPECT_EQ(game->Session().Outcome(), EGameOutcome::HumanWins);
    EXPECT_EQ(game->Session().Wins(), 0);
    EXPECT_EQ(game->Board().Steps(), 1);
    EXPECT_FALSE(game->Thinking());
    EXPECT_FALSE(game->ClockRunning());
}

TEST_F(HostedGameTest, AnEngineThatStopsEndsTheGameWithoutAResult) {
    for (const char* mode : {"crash", "hang"}) {
        SCOPED_TRACE(mode);
        overs.clear();
        Start(Broken(mode));
        game->ClickAt(7, 7, true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !overs.isEmpty(); }, WaitMs));
        EXPECT_TRUE(overs.constFirst().endsWith(QStringLiteral("这一局没有结果, 棋子留在棋盘上。")))
            << overs.constFirst().toStdString();
        EXPECT_TRUE(game->Session().Over());
        EXPECT_EQ(game->Session().Outcome(), EGameOutcome::None);
        EXPECT_EQ(game->TurnLine(), QStringLiteral("引擎已停止"));
        EXPECT_EQ(game->Board().At(7, 7), Stone::Black);
        EXPECT_TRUE(game->CanSave());
        EXPECT_FALSE(game->Running());
        // A new game starts the engine again.
        game->NewGame();
        EXPECT_NE(game->TurnLine(), QStringLiteral("引擎已停止"));
    }
}

}  // namespace
