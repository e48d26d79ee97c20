// SPDX-License-Identifier: MIT
// The analysis at the game controller: it thinks on the position shown, reports through the event
// loop, starts anew on every change, stops at once, never plays; and a position set up by hand.
#include "session/analysis.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <memory>

#include "session/analysis_texts.h"
#include "session/game.h"
#include "session/master_analysis_engine.h"
#include "tests/support/fake_analysis_engine.h"
#include "tests/support/fake_game_services.h"
#include "tests/support/recording_services.h"

namespace {

// Long enough for a loaded machine; the waits end as soon as the analysis's thread has posted.
constexpr int WaitMs = 10000;

CMasterProgress Progress(int score, int depth, std::initializer_list<BoardPoint> line) {
    CMasterProgress progress;
    progress.score = score;
    progress.depth = depth;
    progress.selectiveDepth = depth + 4;
    progress.nodes = 1000 * depth;
    for (const BoardPoint p : line) progress.line[progress.lineLength++] = p;
    return progress;
}

class AnalysisTest : public testing::Test, protected CFakeGameServices {
  protected:
    CFakeAnalysisEngine engine;
    std::unique_ptr<CGame> game;
    std::unique_ptr<CAnalysis> analysis;
    int changes = 0;

    void Start(GameMode mode, CAnalysisEngine* engineUsed = nullptr) {
        info.Set("model", QString::number(static_cast<int>(mode)));
        info.Set("ai", "1");
        info.Set("win", "3");
        info.Set("fail", "2");
        game = std::make_unique<CGame>(Places(), painter);
        analysis = std::make_unique<CAnalysis>(*game, engineUsed ? *engineUsed : engine);
        QObject::connect(analysis.get(), &CAnalysis::Changed, [this] { ++changes; });
        game->Open();
        game->NewGame();
        trace.Take();
    }
    StoneGrid Grid() const { return game->Board().Grid(); }
};

TEST_F(AnalysisTest, ThinksOnThePositionShownAndReportsThroughTheEventLoop) {
    engine.script = {Progress(300, 1, {{8, 8}}), Progress(900, 2, {{8, 8}, {6, 6}})};
    Start(GameMode::TwoPlayers);
    game->ClickAt(7, 7, true);
    analysis->SetActive(true);
    engine.AwaitSent(1);
    ASSERT_EQ(engine.Asked().size(), 1u);
    EXPECT_EQ(engine.Asked()[0].grid, Grid());
    EXPECT_EQ(engine.Asked()[0].toMove, Colour::White);
    EXPECT_TRUE(analysis->Thinking());
    // Nothing is shown before the window's thread takes the reports in.
    EXPECT_FALSE(analysis->Report());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return analysis->Report() && analysis->Report()->depth == 2; }, WaitMs));
    const CAnalysisReport& r = *analysis->Report();
    EXPECT_EQ(r.toMove, Colour::White);
    EXPECT_EQ(r.line, (std::vector<BoardPoint>{{8, 8}, {6, 6}}));
    EXPECT_EQ(r.selectiveDepth, 6);
    EXPECT_EQ(r.nodes, 2000);
    EXPECT_GT(r.percent, 75);
    EXPECT_LT(r.percent, 100);
    EXPECT_EQ(r.proof, EAnalysisProof::None);
    EXPECT_EQ(EvaluationText(r), "白方走 " + QString::number(r.percent) + "%");
    EXPECT_EQ(SearchText(r), "深度 2/6 节点 2000");
    EXPECT_TRUE(analysis->Thinking());
}

// A new stone, an undo, a set-up side: the run stops at once and the new position is thought
// about; what the stopped run still sends is never shown. Options that change no stone go on.
TEST_F(AnalysisTest, StartsAnewOnEveryChangeAndStopsAtOnceWhenLeft) {
    engine.script = {Progress(-200, 1, {{0, 0}})};
    engine.lateReport = true;
    Start(GameMode::TwoPlayers);
    analysis->SetActive(true);
    engine.AwaitSent(1);
    game->SetShowNumbers(true);
    game->SetShowLastMove(false);
    EXPECT_EQ(engine.Stops(), 0);

    game->ClickAt(7, 7, true);
    EXPECT_EQ(engine.Stops(), 1);
    engine.AwaitSent(2);
    game->Undo();
    EXPECT_EQ(engine.Stops(), 2);
    engine.AwaitSent(3);
    const std::vector<CFakeAnalysisEngine::CAsked> asked = engine.Asked();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[1].toMove, Colour::White);
    EXPECT_EQ(asked[1].grid[CellIndex(7, 7)], Stone::Black);
    EXPECT_EQ(asked[2].grid, StoneGrid{});
    EXPECT_EQ(asked[2].toMove, Colour::Black);
    ASSERT_TRUE(QTest::qWaitFor([&] { return analysis->Report().has_value(); }, WaitMs));
    EXPECT_EQ(analysis->Report()->score, -200);
    EXPECT_LT(analysis->Report()->percent, 50);

    analysis->SetActive(false);
    EXPECT_EQ(engine.Stops(), 3);
    EXPECT_FALSE(analysis->Thinking());
    EXPECT_FALSE(analysis->Report());
    for (int i = 0; i < 100; ++i) QCoreApplication::processEvents();
    EXPECT_FALSE(analysis->Report());
    // Off, it hears no change.
    game->ClickAt(3, 3, true);
    EXPECT_EQ(engine.Asked().size(), 3u);
}

// A search that ends by itself leaves the game as it was: no stone, no count, no record, the
// same turn and commands; only the analysis knows it ended.
TEST_F(AnalysisTest, NeverPlaysAndLeavesTheGameAsItWas) {
    engine.script = {Progress(50, 4, {{7, 8}, {8, 8}})};
    engine.endsByItself = true;
    Start(GameMode::HumanFirst);
    game->ClickAt(7, 7, true);
    ASSERT_EQ(game->Board().MoveCount(), 2);
    const StoneGrid before = Grid();
    const QString turn = game->TurnLine();
    const bool undo = game->CanUndo();
    const bool hint = game->HintPossible();
    trace.Take();
    analysis->SetActive(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !analysis->Thinking(); }, WaitMs));
    ASSERT_TRUE(analysis->Report());
    EXPECT_EQ(analysis->Report()->toMove, Colour::Black);
    EXPECT_EQ(Grid(), before);
    EXPECT_EQ(game->Board().MoveCount(), 2);
    EXPECT_EQ(game->TurnLine(), turn);
    EXPECT_EQ(game->CanUndo(), undo);
    EXPECT_EQ(game->HintPossible(), hint);
    EXPECT_TRUE(game->InPlay());
    EXPECT_EQ(game->Session().Wins(), 3);
    EXPECT_EQ(game->Session().Losses(), 2);
    EXPECT_EQ(trace.Take(), QStringList{});
    // The game goes on as before.
    EXPECT_EQ(game->ClickAt(9, 9, true), CGame::EClick::Taken);
    EXPECT_EQ(game->Board().MoveCount(), 4);
}

TEST_F(AnalysisTest, AWonPositionShowsItsWinnerWithoutThinking) {
    Start(GameMode::TwoPlayers);
    for (int x = 0; x < 4; ++x) {
        game->ClickAt(x, 0, true);
        game->ClickAt(x, 5, true);
    }
    game->ClickAt(4, 0, true);
    ASSERT_EQ(game->Board().Winner(), Stone::Black);
    analysis->SetActive(true);
    EXPECT_TRUE(engine.Asked().empty());
    EXPECT_FALSE(analysis->Thinking());
    ASSERT_TRUE(analysis->Report());
    EXPECT_EQ(analysis->Report()->proof, EAnalysisProof::Over);
    EXPECT_EQ(ProofText(*analysis->Report()), "黑方已胜");
    EXPECT_EQ(analysis->Report()->percent, 0);  // white to move has lost

    // A five set up by hand is a won position too, though no game ended.
    ASSERT_TRUE(game->BeginSetUp());
    for (int x = 0; x < 5; ++x) {
        game->ClickAt(x, 5, true);
        game->ClickAt(x, 0, true);
    }
    EXPECT_EQ(game->Board().Winner(), Stone::Empty);
    EXPECT_FALSE(analysis->Thinking());
    ASSERT_TRUE(analysis->Report());
    EXPECT_EQ(ProofText(*analysis->Report()), "白方已胜");
}

// The master itself on a position set up by hand where black wins by fours: it ends by itself
// with the win played out.
TEST_F(AnalysisTest, TheMasterFindsAWinByFoursOnASetUpPosition) {
    CMasterAnalysisEngine master;
    Start(GameMode::TwoPlayers, &master);
    ASSERT_TRUE(game->BeginSetUp());
    // Black: an open-ended two and three crossing at (7, 7); white far off.
    for (const BoardPoint p : {BoardPoint{5, 7}, {6, 7}, {7, 6}, {7, 5}, {9, 9}})
        game->ClickAt(p.x, p.y, true);
    for (const BoardPoint p : {BoardPoint{0, 0}, {0, 14}, {14, 0}}) {
        game->ClickAt(p.x, p.y, true);
        game->ClickAt(p.x, p.y, true);
    }
    game->SetSetUpSide(Colour::Black);
    analysis->SetActive(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !analysis->Thinking(); }, WaitMs));
    ASSERT_TRUE(analysis->Report());
    const CAnalysisReport& r = *analysis->Report();
    EXPECT_NE(r.proof, EAnalysisProof::None);
    EXPECT_EQ(r.winner, Colour::Black);
    EXPECT_EQ(r.percent, 100);
    EXPECT_FALSE(r.line.empty());
    EXPECT_FALSE(ProofText(r).isEmpty());
    EXPECT_TRUE(ProofText(r).startsWith("黑方胜: ")) << ProofText(r).toStdString();
}

// A four to stop leaves one move: the master plays it in thought and goes on thinking after it,
// its line leading with the block.
TEST_F(AnalysisTest, TheMasterThinksOnPastAForcedBlock) {
    CMasterAnalysisEngine master;
    Start(GameMode::TwoPlayers, &master);
    ASSERT_TRUE(game->BeginSetUp());
    // White's four on row 3 from (3, 3) to (6, 3), open at (7, 3) only; black's stones near.
    for (int x = 3; x < 7; ++x) {
        game->ClickAt(x, 3, true);
        game->ClickAt(x, 3, true);
    }
    game->ClickAt(2, 3, true);
    for (const BoardPoint p : {BoardPoint{5, 5}, {6, 6}, {8, 5}}) game->ClickAt(p.x, p.y, true);
    game->SetSetUpSide(Colour::Black);
    analysis->SetActive(true);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return analysis->Report() && analysis->Report()->depth >= 3; }, WaitMs));
    const CAnalysisReport r = *analysis->Report();
    analysis->SetActive(false);
    ASSERT_GE(r.line.size(), 3u);
    EXPECT_EQ(r.line[0], (BoardPoint{7, 3}));
    EXPECT_EQ(r.toMove, Colour::Black);
    StoneGrid grid = game->Board().Grid();
    Colour mover = Colour::Black;
    for (const BoardPoint p : r.line) {
        ASSERT_EQ(grid[CellIndex(p.x, p.y)], Stone::Empty);
        grid[CellIndex(p.x, p.y)] = StoneOf(mover);
        mover = Other(mover);
    }
}

// Clicks put stones on, turn them white and take them off; the side to move is chosen; play
// goes on only from a position a game could reach, as practice that counts nothing.
TEST_F(AnalysisTest, APositionSetUpByHandIsPlayedOnAsPractice) {
    engine.script = {Progress(0, 1, {})};
    Start(GameMode::HumanFirst);
    game->ClickAt(7, 7, true);
    ASSERT_TRUE(game->BeginSetUp());
    EXPECT_TRUE(game->SettingUp());
    // The game with a stone of the player's is given up, a loss.
    EXPECT_EQ(game->Session().Losses(), 3);
    EXPECT_EQ(game->Board().At(7, 7), Stone::Black);
    const MoveRecord answer = game->Board().Moves()[1];
    ASSERT_EQ(game->Board().At(answer.x, answer.y), Stone::White);
    EXPECT_EQ(game->ShownSideToMove(), Colour::Black);
    EXPECT_EQ(game->TurnLine(), "摆棋: 黑方走\n点击放子或取子");
    EXPECT_FALSE(game->CanUndo());
    EXPECT_FALSE(game->HintPossible());
    EXPECT_FALSE(game->Running());

    game->ClickAt(3, 3, true);
    EXPECT_EQ(game->Board().At(3, 3), Stone::Black);
    EXPECT_EQ(game->ShownSideToMove(), Colour::Black);
    game->ClickAt(answer.x, answer.y, true);  // white taken off
    EXPECT_EQ(game->Board().At(answer.x, answer.y), Stone::Empty);
    game->ClickAt(3, 3, true);
    EXPECT_EQ(game->Board().At(3, 3), Stone::White);
    EXPECT_EQ(game->Board().MoveCount(), 0);

    analysis->SetActive(true);
    engine.AwaitSent(1);
    game->SetSetUpSide(Colour::White);
    EXPECT_EQ(game->TurnLine(), "摆棋: 白方走\n点击放子或取子");
    engine.AwaitSent(2);
    EXPECT_EQ(engine.Asked()[1].toMove, Colour::White);
    // One black and one white stone with white to move: no game reaches that.
    EXPECT_FALSE(game->PlayOnFromRecord(GameMode::HumanFirst));
    EXPECT_TRUE(game->SettingUp());
    game->SetSetUpSide(Colour::Black);
    ASSERT_TRUE(game->PlayOnFromRecord(GameMode::TwoPlayers));
    EXPECT_FALSE(game->SettingUp());
    EXPECT_TRUE(game->Session().Practice());
    EXPECT_EQ(game->Board().MoveCount(), 2);
    EXPECT_EQ(game->Board().At(7, 7), Stone::Black);
    EXPECT_EQ(game->Board().At(3, 3), Stone::White);
    EXPECT_EQ(game->TurnLine(), "1执黑,2执白!\n该黑子下子了!");
    game->ClickAt(8, 9, true);
    EXPECT_EQ(game->Board().At(8, 9), Stone::Black);
    analysis->SetActive(false);
    game->GiveUp();
    EXPECT_EQ(game->Session().Wins(), 3);
    EXPECT_EQ(game->Session().Losses(), 3);
    EXPECT_EQ(info.Get("fail"), "3");

    // A game begun but not played in ends without a count, its clock stopped.
    game->NewGame();
    ASSERT_TRUE(game->ClockRunning());
    ASSERT_TRUE(game->BeginSetUp());
    EXPECT_FALSE(game->ClockRunning());
    EXPECT_EQ(info.Get("fail"), "3");
    EXPECT_EQ(game->ClickAt(20, 3, false), CGame::EClick::Taken);
    EXPECT_EQ(game->Board().Grid(), StoneGrid{});
}

}  // namespace
