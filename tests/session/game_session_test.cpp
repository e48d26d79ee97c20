// SPDX-License-Identifier: MIT
// The game session without a window: when a game runs, its clock, its result, counts and records.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <climits>
#include <vector>

#include "core/types.h"
#include "session/game_session.h"
#include "tests/support/fake_cue_player.h"
#include "tests/support/fake_game_clock.h"
#include "tests/support/fake_info_store.h"

namespace {

class GameSessionTest : public testing::Test {
  protected:
    CWindowTrace trace;
    CFakeInfoStore info{trace};
    CFakeCuePlayer cues{trace};
    CFakeClock clock;
    CGameSession session{info, cues, clock};

    // Opened and a game started, forgetting what that read.
    void Start() {
        session.Open();
        session.StartGame();
        trace.Take();
    }
    void Tick(int seconds) {
        clock.now += seconds * 1000;
        session.Tick();
    }
};

TEST_F(GameSessionTest, OpeningReadsTheCountsAndRecords) {
    info.Set("win", "3");
    info.Set("fail", "x");
    info.Set("recordtime", "42");
    session.Open();
    EXPECT_EQ(trace.Take(),
              (QStringList{"read win", "read fail", "read recordtime", "read recordstep"}));
    EXPECT_EQ(session.Wins(), 3);
    EXPECT_EQ(session.Losses(), 0);
    EXPECT_EQ(session.RecordTime(), 42);
    EXPECT_EQ(session.RecordSteps(), 1);
    EXPECT_FALSE(session.Started());
    EXPECT_FALSE(session.ClockRunning());
}

TEST_F(GameSessionTest, StartGameReadsTheSettingsAnew) {
    info.Set("model", "2");
    info.Set("ai", "0");
    info.Set("user", "Li");
    const CGameSettings settings = session.StartGame();
    EXPECT_EQ(trace.Take(), (QStringList{"read model", "read ai", "read rule", "read user"}));
    EXPECT_EQ(settings.mode, GameMode::TwoPlayers);
    EXPECT_EQ(settings.level, AiLevel::Weak);
    EXPECT_EQ(settings.user, "Li");
    EXPECT_TRUE(session.Started());
    EXPECT_FALSE(session.Over());
    EXPECT_TRUE(session.ClockRunning());
}

// Only a game that could be lost is worth a question before it is thrown away.
TEST_F(GameSessionTest, RunningNeedsAStartAStepAndNoEnd) {
    EXPECT_FALSE(session.Running(5));
    session.StartGame();
    EXPECT_FALSE(session.Running(0));
    EXPECT_TRUE(session.Running(1));
    session.EndGame(Stone::Black, GameMode::TwoPlayers, 9);
    EXPECT_FALSE(session.Running(9));
    EXPECT_FALSE(session.ClockRunning());
    session.StartGame();
    EXPECT_TRUE(session.Running(1));
}

TEST_F(GameSessionTest, ClockMeasuresTheWholeSpanFromTheStart) {
    Tick(30);
    EXPECT_EQ(session.Elapsed(), 0) << "no game, no clock";
    session.StartGame();
    Tick(3725);
    EXPECT_EQ(session.Elapsed(), 3725);
    // A new game starts from zero, not from the old game's time.
    session.StartGame();
    EXPECT_EQ(session.Elapsed(), 0);
    Tick(2);
    EXPECT_EQ(session.Elapsed(), 2);
    // A clock that somehow went back shows no negative time.
    clock.now -= 10000;
    session.Tick();
    EXPECT_EQ(session.Elapsed(), 0);
}

// One finished game: the stored values before it, the game, and what follows.
struct CEndCase {
    const char* name;
    Stone winner;
    GameMode mode;
    int steps;
    int elapsed;
    QString win, fail, recordTime, recordStep;  // stored before the end
    EGameOutcome outcome;
    QStringList trace;
    int wins, losses, shownTime, shownSteps;  // the session's values afterwards
};

void PrintTo(const CEndCase& c, std::ostream* os) {
    *os << c.name;
}

class GameSessionEndTest : public GameSessionTest, public testing::WithParamInterface<CEndCase> {};

TEST_P(GameSessionEndTest, ResultIsCountedAndRecordedInOneUpdate) {
    const CEndCase& c = GetParam();
    info.Set("win", "5");
    info.Set("fail", "7");
    info.Set("recordtime", c.recordTime);
    info.Set("recordstep", c.recordStep);
    Start();
    Tick(c.elapsed);
    // Changed behind the session's back: the stored counts are the ones incremented.
    info.Set("win", c.win);
    info.Set("fail", c.fail);
    session.AfterMove();
    EXPECT_EQ(session.EndGame(c.winner, c.mode, c.steps), c.outcome);
    const QStringList records{"read recordtime", "read recordstep"};
    EXPECT_EQ(trace.Take(), records + c.trace);
    EXPECT_EQ(session.Wins(), c.wins);
    EXPECT_EQ(session.Losses(), c.losses);
    EXPECT_EQ(session.RecordTime(), c.shownTime);
    EXPECT_EQ(session.RecordSteps(), c.shownSteps);
    EXPECT_TRUE(session.Over());
    // Announced once: a later end changes nothing.
    EXPECT_EQ(session.EndGame(c.winner, c.mode, c.steps), EGameOutcome::None);
    EXPECT_TRUE(trace.Take().isEmpty());
}

const QStringList Counts{"update", "read fail", "read win"};
const QStringList WinCounts{"update", "read fail", "read win", "read recordtime",
                            "read recordstep"};

INSTANTIATE_TEST_SUITE_P(
    Rows, GameSessionEndTest,
    testing::Values(
        CEndCase{"HumanBlackWinsBothRecords", Stone::Black, GameMode::HumanFirst, 9, 99, "6", "8",
                 "100", "10", EGameOutcome::HumanWins,
                 QStringList{"cue dat\\win.wav"} + WinCounts +
                     QStringList{"write win=7, recordtime=99, recordstep=9"},
                 7, 8, 99, 9},
        // Equal time and equal steps are no records.
        CEndCase{"HumanWhiteWinsWithoutRecords", Stone::White, GameMode::ComputerFirst, 10, 100,
                 "6", "8", "100", "10", EGameOutcome::HumanWins,
                 QStringList{"cue dat\\win.wav"} + WinCounts + QStringList{"write win=7"}, 7, 8,
                 100, 10},
        CEndCase{"ComputerWhiteWins", Stone::White, GameMode::HumanFirst, 6, 5, "6", "8", "100",
                 "2", EGameOutcome::ComputerWins,
                 QStringList{"cue dat\\error.wav"} + Counts + QStringList{"write fail=9"}, 6, 9,
                 100, 2},
        CEndCase{"ComputerBlackWins", Stone::Black, GameMode::ComputerFirst, 9, 5, "6", "8", "100",
                 "2", EGameOutcome::ComputerWins,
                 QStringList{"cue dat\\error.wav"} + Counts + QStringList{"write fail=9"}, 6, 9,
                 100, 2},
        // The largest int is as far as a count goes.
        CEndCase{"WinsStopAtTheLargestInt", Stone::Black, GameMode::HumanFirst, 9, 50, "2147483647",
                 "8", "10", "5", EGameOutcome::HumanWins,
                 QStringList{"cue dat\\win.wav"} + WinCounts + QStringList{"write win=2147483647"},
                 INT_MAX, 8, 10, 5},
        CEndCase{"LossesStopAtTheLargestInt", Stone::White, GameMode::HumanFirst, 9, 50, "6",
                 "99999999999", "10", "5", EGameOutcome::ComputerWins,
                 QStringList{"cue dat\\error.wav"} + Counts + QStringList{"write fail=2147483647"},
                 6, INT_MAX, 10, 5},
        // Two players: no cue, no count, no record.
        CEndCase{"BlackWinsTwoPlayers",
                 Stone::Black,
                 GameMode::TwoPlayers,
                 9,
                 5,
                 "6",
                 "8",
                 "100",
                 "20",
                 EGameOutcome::BlackWins,
                 {},
                 5,
                 7,
                 100,
                 20},
        CEndCase{"WhiteWinsTwoPlayers",
                 Stone::White,
                 GameMode::TwoPlayers,
                 10,
                 5,
                 "6",
                 "8",
                 "100",
                 "20",
                 EGameOutcome::WhiteWins,
                 {},
                 5,
                 7,
                 100,
                 20},
        // A mode the game does not know ends the game and announces nothing.
        CEndCase{"UnknownModeEndsSilently",
                 Stone::Black,
                 static_cast<GameMode>(3),
                 9,
                 5,
                 "6",
                 "8",
                 "100",
                 "20",
                 EGameOutcome::None,
                 {},
                 5,
                 7,
                 100,
                 20}),
    [](const testing::TestParamInfo<CEndCase>& info) { return std::string(info.param.name); });

TEST_F(GameSessionTest, NoWinnerEndsNothing) {
    Start();
    EXPECT_EQ(session.EndGame(Stone::Empty, GameMode::HumanFirst, 4), EGameOutcome::None);
    EXPECT_FALSE(session.Over());
    EXPECT_TRUE(trace.Take().isEmpty());
}

// A game restarted from a board change competes with its own time, not the abandoned game's.
TEST_F(GameSessionTest, RestartedGameCompetesWithItsOwnTime) {
    info.Set("recordtime", "100");
    info.Set("recordstep", "9999");
    Start();
    Tick(500);
    session.StartGame();
    Tick(40);
    session.AfterMove();
    trace.Take();
    session.EndGame(Stone::Black, GameMode::HumanFirst, 9);
    EXPECT_EQ(trace.Take().last(), "write win=2, recordtime=40, recordstep=9");
}

// A game that showed a hint counts as a win or a loss but sets no record; the next game may.
TEST_F(GameSessionTest, HintCountsTheGameButSetsNoRecord) {
    info.Set("recordtime", "100");
    info.Set("recordstep", "9999");
    Start();
    session.UseHint();
    Tick(40);
    session.EndGame(Stone::Black, GameMode::HumanFirst, 9);
    EXPECT_EQ(trace.Take(),
              (QStringList{"cue dat\\win.wav", "update", "read fail", "read win", "write win=2"}));
    EXPECT_EQ(session.RecordTime(), 100);
    EXPECT_EQ(session.RecordSteps(), 9999);

    session.StartGame();
    EXPECT_FALSE(session.HintUsed());
    session.UseHint();
    session.EndGame(Stone::White, GameMode::HumanFirst, 9);
    EXPECT_EQ(trace.Take().last(), "write fail=2");

    session.StartGame();
    Tick(40);
    trace.Take();
    session.EndGame(Stone::Black, GameMode::HumanFirst, 9);
    EXPECT_EQ(trace.Take().last(), "write win=3, recordtime=40, recordstep=9");
}

// A record set by another game between the last move and the end is not overwritten by a
// worse one: the records are compared as they are stored when the result is written.
TEST_F(GameSessionTest, RecordsAreComparedAsStoredAtTheEnd) {
    info.Set("recordtime", "100");
    info.Set("recordstep", "50");
    Start();
    Tick(60);
    session.AfterMove();
    info.Set("recordtime", "30");
    info.Set("recordstep", "20");
    trace.Take();
    session.EndGame(Stone::Black, GameMode::HumanFirst, 25);
    EXPECT_EQ(trace.Take().last(), "write win=2");
    EXPECT_EQ(session.RecordTime(), 30);
    EXPECT_EQ(session.RecordSteps(), 20);
}

// A kept game goes on with the clock it had, counts, and competes with its whole time.
TEST_F(GameSessionTest, ResumedGameCountsWithTheTimeItAlreadyHad) {
    info.Set("recordtime", "100");
    info.Set("recordstep", "9999");
    session.Open();
    session.ResumeGame(90);
    EXPECT_TRUE(session.Started());
    EXPECT_EQ(session.Elapsed(), 90);
    Tick(15);
    EXPECT_EQ(session.Elapsed(), 105);
    session.AfterMove();
    trace.Take();
    EXPECT_EQ(session.EndGame(Stone::Black, GameMode::HumanFirst, 9), EGameOutcome::HumanWins);
    EXPECT_EQ(trace.Take().last(), "write win=2, recordstep=9");
}

// Another game holds the settings folder's lock: the win is not waited for and not lost. It
// shows in the counts at once, the next result joins it, and both are written as one update as
// soon as the lock is free, against what is stored then.
TEST_F(GameSessionTest, AResultWaitsForAHeldLockWithoutBeingLost) {
    info.Set("win", "4");
    info.Set("fail", "2");
    info.Set("recordtime", "100");
    info.Set("recordstep", "30");
    Start();
    int written = 0;
    session.SetResultWrittenHandler([&] { ++written; });
    info.locked = true;
    Tick(40);
    EXPECT_EQ(session.EndGame(Stone::Black, GameMode::HumanFirst, 11), EGameOutcome::HumanWins);
    EXPECT_EQ(trace.Take(), (QStringList{"cue dat\\win.wav", "update busy"}));
    EXPECT_TRUE(session.ResultPending());
    EXPECT_EQ(session.Wins(), 5);
    EXPECT_EQ(session.RecordTime(), 40);
    EXPECT_EQ(session.RecordSteps(), 11);
    // The shown records stay bettered by the result not yet written.
    session.StartGame();
    session.AfterMove();
    EXPECT_EQ(session.RecordTime(), 40);
    session.EndGame(Stone::White, GameMode::HumanFirst, 9);
    EXPECT_EQ(session.Losses(), 3);
    trace.Take();

    // Meanwhile the other game added a win of its own.
    info.Set("win", "10");
    info.locked = false;
    QElapsedTimer bound;
    bound.start();
    while (session.ResultPending() && bound.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_FALSE(session.ResultPending());
    EXPECT_EQ(written, 1);
    EXPECT_EQ(trace.Take(),
              (QStringList{"update", "read fail", "read win", "read recordtime", "read recordstep",
                           "write fail=3, win=11, recordtime=40, recordstep=11"}));
    EXPECT_EQ(session.Wins(), 11);
    EXPECT_EQ(session.WritePendingResults(), EFileWrite::Written);
    EXPECT_TRUE(trace.Take().isEmpty());
}

// At the window's close a result not yet written gets one last, bounded wait; still locked out,
// the close is told so.
TEST_F(GameSessionTest, AResultNotYetWrittenIsWrittenAtTheClose) {
    Start();
    info.locked = true;
    session.EndGame(Stone::White, GameMode::HumanFirst, 9);
    info.locked = false;
    trace.Take();
    EXPECT_EQ(session.WritePendingResults(), EFileWrite::Written);
    EXPECT_EQ(trace.Take(),
              (QStringList{"update waiting", "read fail", "read win", "write fail=2"}));

    session.StartGame();
    info.locked = true;
    session.EndGame(Stone::White, GameMode::HumanFirst, 9);
    trace.Take();
    EXPECT_EQ(session.WritePendingResults(), EFileWrite::Busy);
    EXPECT_EQ(trace.Take(), QStringList{"update waiting busy"});
    EXPECT_FALSE(session.ResultPending());
}

}  // namespace
