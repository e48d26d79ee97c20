// SPDX-License-Identifier: MIT
// The game controller without a window: one turn path through the pauses, the turn line and the
// clock as the window shows them.
#include "session/game.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

#include "tests/support/fake_game_services.h"

namespace {

class GameTest : public testing::Test, protected CFakeGameServices {
  protected:
    std::unique_ptr<CGame> game;
    QStringList turnLines;
    int positions = 0;
    QStringList overs;
    QStringList opponents;
    QStringList rules;
    QStringList refusals;
    // Where a window closed mid-game keeps it; none by default.
    QString directory;

    void Start(GameMode mode, AiLevel level = AiLevel::Normal) {
        Make(mode, level);
        game->NewGame();
        trace.Take();
        turnLines.clear();
        positions = 0;
    }
    // The game as the window opens it, before its first game.
    void Make(GameMode mode, AiLevel level = AiLevel::Normal) {
        info.Set("model", QString::number(static_cast<int>(mode)));
        info.Set("ai", QString::number(static_cast<int>(level)));
        game = std::make_unique<CGame>(Places(directory), painter);
        QObject::connect(game.get(), &CGame::TurnChanged,
                         [this](const QString& line) { turnLines << line; });
        QObject::connect(game.get(), &CGame::PositionChanged, [this] { ++positions; });
        QObject::connect(game.get(), &CGame::GameOver,
                         [this](const QString& text) { overs << text; });
        QObject::connect(game.get(), &CGame::OpponentChanged,
                         [this](const QString& line) { opponents << line; });
        QObject::connect(game.get(), &CGame::RuleChanged,
                         [this](const QString& line) { rules << line; });
        QObject::connect(game.get(), &CGame::MoveRefused,
                         [this](BoardPoint point, const QString& text) {
                             refusals << QString("%1,%2 %3").arg(point.x).arg(point.y).arg(text);
                         });
        game->Open();
    }
    // A record of these stones, black first, opened and shown at its last move.
    void OpenRecord(const std::vector<BoardPoint>& stones) {
        ASSERT_TRUE(m_records.isValid());
        const QString path = m_records.filePath("game.psq");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Piskvorky 15x15, 11:11, 0\n");
        for (const BoardPoint p : stones)
            file.write(QByteArray::number(p.x + 1) + "," + QByteArray::number(p.y + 1) + ",0\n");
        file.write("black\nwhite\n-1\n");
        file.close();
        ASSERT_EQ(game->LoadRecord(path), QString());
        game->ShowLoadedRecord();
    }

  private:
    QTemporaryDir m_records;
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

// A game in play given up (by New game, or at once) is the computer's win, and a loss only
// once the player has a stone on the board in a game against the computer.
TEST_F(GameTest, GivingUpCountsALossOnlyForAGameThePlayerPlayedInAgainstTheComputer) {
    struct Case {
        GameMode mode;
        bool played;
        bool inPlay;
        const char* fails;
    };
    const Case cases[] = {
        {GameMode::HumanFirst, true, true, "5"},      {GameMode::HumanFirst, false, false, "4"},
        {GameMode::ComputerFirst, false, false, "4"},  // only the computer's opening stone
        {GameMode::ComputerFirst, true, true, "5"},   {GameMode::TwoPlayers, true, true, "4"},
    };
    for (const bool atOnce : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.played + 100 * atOnce);
            info.Set("fail", "4");
            Start(c.mode);
            if (c.played) game->ClickAt(0, 0, true);
            EXPECT_EQ(game->InPlay(), c.inPlay);
            EXPECT_EQ(game->GiveUpCounts(), c.inPlay && c.mode != GameMode::TwoPlayers);
            if (atOnce) {
                game->GiveUp();
                EXPECT_EQ(game->Session().Over(), c.inPlay);
                if (c.inPlay) {
                    EXPECT_EQ(game->Session().Outcome(), EGameOutcome::ComputerWins);
                    EXPECT_FALSE(game->ClockRunning());
                    EXPECT_EQ(game->Board().Turn(), TurnState::Over);
                    EXPECT_EQ(game->Board().At(0, 0), c.mode == GameMode::HumanFirst ? Stone::Black
                                                      : c.mode == GameMode::TwoPlayers
                                                          ? Stone::Black
                                                          : Stone::White);
                }
                // Nothing more to give up.
                game->GiveUp();
            } else {
                game->NewGame();
                EXPECT_FALSE(game->Session().Over());
                EXPECT_EQ(game->Board().MoveCount(), 0);
            }
            EXPECT_EQ(info.Get("fail"), c.fails);
            EXPECT_EQ(game->Session().Losses(), QString(c.fails).toInt());
        }
}

// Opening a record and a confirmed change of board give the game in play up as well.
TEST_F(GameTest, RecordAndChangeOfBoardGiveTheGameInPlayUp) {
    info.Set("fail", "0");
    Start(GameMode::HumanFirst);
    game->ClickAt(0, 0, true);
    game->ChangeBoard();
    EXPECT_EQ(info.Get("fail"), "1");
    EXPECT_EQ(game->Board().MoveCount(), 0);
    game->ClickAt(0, 0, true);
    OpenRecord({{7, 7}, {8, 8}});
    EXPECT_EQ(info.Get("fail"), "2");
    ASSERT_NE(game->Replay(), nullptr);
}

// The settings apply at once to a game not yet played in, and wait while one is in play; the
// panel's opponent line follows.
TEST_F(GameTest, SettingsApplyAtOnceUnlessAGameIsInPlay) {
    Make(GameMode::HumanFirst, AiLevel::Normal);
    EXPECT_EQ(opponents, QStringList{"对手: 一般"});
    info.Set("model", "2");
    game->SettingsChanged();
    EXPECT_EQ(opponents.last(), "双人对弈");
    EXPECT_FALSE(game->Session().Started());

    game->NewGame();
    EXPECT_EQ(game->Board().Mode(), GameMode::TwoPlayers);
    info.Set("model", "0");
    info.Set("ai", "0");
    game->SettingsChanged();
    EXPECT_EQ(game->Board().Mode(), GameMode::HumanFirst);
    EXPECT_EQ(game->Board().Level(), AiLevel::Weak);
    EXPECT_EQ(opponents.last(), "对手: 弱智");

    game->ClickAt(0, 0, true);
    info.Set("ai", "2");
    game->SettingsChanged();
    EXPECT_EQ(game->Board().Level(), AiLevel::Weak);
    EXPECT_EQ(opponents.last(), "对手: 弱智");
    EXPECT_EQ(game->Board().MoveCount(), 2);
    // Once the game is over, the panel names the next game's opponent.
    game->GiveUp();
    game->SettingsChanged();
    EXPECT_EQ(opponents.last(), "对手: 聪明");
}

// From any move of a record a practice game goes on: the computer on either side, or two
// players. It counts nothing and sets no record, and a won position is not played on.
TEST_F(GameTest, PlayingOnFromARecordIsPractice) {
    info.Set("win", "3");
    info.Set("fail", "4");
    info.Set("recordtime", "9999");
    info.Set("recordstep", "9999");
    Make(GameMode::HumanFirst);
    // Black's three on row 3 with both ends open, white's stones far off; black to move.
    const std::vector<BoardPoint> stones{{3, 3}, {10, 10}, {4, 3}, {10, 12}, {5, 3}, {12, 10}};
    OpenRecord(stones);
    game->StepReplay(4);
    game->StepReplay(6);
    ASSERT_TRUE(game->PlayOnFromRecord(GameMode::HumanFirst));
    EXPECT_EQ(game->Replay(), nullptr);
    EXPECT_TRUE(game->Session().Practice());
    EXPECT_EQ(opponents.last(), "练习: 一般");
    EXPECT_EQ(game->Board().MoveCount(), 6);
    EXPECT_FALSE(game->GiveUpCounts());
    // An open four: whichever end the computer stops, the other makes five.
    game->ClickAt(6, 3, true);
    game->ClickAt(game->Board().At(2, 3) == Stone::Empty ? 2 : 7, 3, true);
    ASSERT_TRUE(game->Session().Over());
    EXPECT_EQ(game->Session().Outcome(), EGameOutcome::HumanWins);
    EXPECT_TRUE(overs.last().contains("练习局不计胜负和纪录。"));
    EXPECT_EQ(info.Get("win"), "3");
    EXPECT_EQ(info.Get("recordtime"), "9999");
    EXPECT_EQ(info.Get("recordstep"), "9999");

    // The computer has black and is to move: it answers at once.
    OpenRecord(stones);
    game->StepReplay(2);
    ASSERT_TRUE(game->PlayOnFromRecord(GameMode::ComputerFirst));
    EXPECT_EQ(game->Board().Mode(), GameMode::ComputerFirst);
    EXPECT_EQ(game->Board().Steps(), 3);
    game->ClickAt(10, 10, true);
    game->GiveUp();
    EXPECT_EQ(info.Get("fail"), "4");

    // Two players, white to move.
    OpenRecord(stones);
    game->StepReplay(3);
    ASSERT_TRUE(game->PlayOnFromRecord(GameMode::TwoPlayers));
    EXPECT_EQ(opponents.last(), "练习: 双人对弈");
    game->ClickAt(12, 12, true);
    EXPECT_EQ(game->Board().At(12, 12), Stone::White);

    // A won position is not played on.
    OpenRecord({{0, 0}, {0, 5}, {1, 0}, {1, 5}, {2, 0}, {2, 5}, {3, 0}, {3, 5}, {4, 0}});
    EXPECT_FALSE(game->PlayOnFromRecord(GameMode::HumanFirst));
    EXPECT_NE(game->Replay(), nullptr);
}

// The game kept at the last close is shown before the question; declined, it is a loss once the
// player had a stone in it.
TEST_F(GameTest, KeptGameIsShownAndDroppingItCountsALoss) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    directory = folder.path();
    info.Set("fail", "2");
    Start(GameMode::HumanFirst);
    game->ClickAt(7, 7, true);
    game->Close();
    Make(GameMode::HumanFirst);
    ASSERT_TRUE(game->HasKeptGame());
    EXPECT_TRUE(game->KeptGameCounts());
    game->ShowKeptGame();
    EXPECT_EQ(game->Board().At(7, 7), Stone::Black);
    EXPECT_EQ(game->Board().Steps(), 2);
    EXPECT_FALSE(game->Session().Started());
    game->DropKeptGame();
    EXPECT_EQ(info.Get("fail"), "3");
    EXPECT_EQ(game->Board().Steps(), 0);
    Make(GameMode::HumanFirst);
    EXPECT_FALSE(game->HasKeptGame());
}

// The rule of the settings is the new game's; under renju black's forbidden point is refused with
// its reason and costs nothing; a record and the kept game carry their rule with them.
TEST_F(GameTest, TheRuleGovernsTheGameTheRecordAndTheKeptGame) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    directory = folder.path();
    info.Set("rule", "4");
    Make(GameMode::TwoPlayers);
    EXPECT_EQ(rules.last(), "规则: 连珠");
    game->NewGame();
    EXPECT_EQ(game->Board().Rule(), GameRule::Renju);
    // Black's two open threes meet at (7, 7).
    for (BoardPoint p : std::vector<BoardPoint>{{5, 7}, {6, 7}, {7, 5}, {7, 6}})
        game->BoardToSetUp().PushMove(p.x, p.y, Colour::Black);
    for (BoardPoint p : std::vector<BoardPoint>{{5, 7}, {6, 7}, {7, 5}, {7, 6}})
        game->BoardToSetUp().PutStone(p.x, p.y, Stone::Black);
    trace.Take();
    EXPECT_EQ(game->ClickAt(7, 7, true), CGame::EClick::Taken);
    EXPECT_EQ(trace.Take(), QStringList{"cue dat\\error.wav"});
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_TRUE(refusals[0].startsWith("7,7 这是黑棋的禁手点: 下在这里会成三三")) << refusals[0];
    EXPECT_EQ(game->Board().At(7, 7), Stone::Empty);
    EXPECT_EQ(game->Board().Turn(), TurnState::BlackToMove);
    // White may play there; the record and the kept game say renju.
    game->ClickAt(0, 0, true);
    game->ClickAt(7, 7, true);
    EXPECT_EQ(game->Board().At(7, 7), Stone::White);
    EXPECT_EQ(refusals.size(), 1);
    const QString saved = folder.filePath("saved.psq");
    ASSERT_TRUE(game->SaveRecord(saved));
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().endsWith("-1\r\nrule=4\r\n"));
    game->Close();

    // The settings say free-style now; the kept game goes on under renju.
    info.Set("rule", "2");
    Make(GameMode::TwoPlayers);
    EXPECT_EQ(rules.last(), "规则: 自由");
    ASSERT_TRUE(game->HasKeptGame());
    game->ShowKeptGame();
    EXPECT_EQ(rules.last(), "规则: 连珠");
    game->ResumeKeptGame();
    EXPECT_EQ(game->Board().Rule(), GameRule::Renju);
    EXPECT_EQ(game->Board().At(7, 7), Stone::White);
    game->GiveUp();
    game->NewGame();
    EXPECT_EQ(game->Board().Rule(), GameRule::Freestyle);
    EXPECT_EQ(rules.last(), "规则: 自由");

    // A record is shown and played on under its own rule.
    ASSERT_EQ(game->LoadRecord(saved), QString());
    game->ShowLoadedRecord();
    EXPECT_EQ(game->Board().Rule(), GameRule::Renju);
    EXPECT_EQ(rules.last(), "规则: 连珠");
    ASSERT_TRUE(game->PlayOnFromRecord(GameMode::TwoPlayers));
    EXPECT_EQ(game->Board().Rule(), GameRule::Renju);

    // Under standard an overline ends nothing; the exact five wins.
    info.Set("rule", "1");
    Start(GameMode::TwoPlayers);
    EXPECT_EQ(rules.last(), "规则: 标准");
    for (int x : {0, 1, 2, 4, 5}) game->BoardToSetUp().PutStone(x, 3, Stone::Black);
    for (int x : {9, 10, 11, 12}) game->BoardToSetUp().PutStone(x, 9, Stone::Black);
    game->ClickAt(3, 3, true);
    EXPECT_FALSE(game->Session().Over());
    game->ClickAt(14, 14, true);
    game->ClickAt(13, 9, true);
    EXPECT_TRUE(game->Session().Over());
    EXPECT_EQ(overs.last(), "黑棋获胜!\n请开始新游戏!");
}

}  // namespace
