// SPDX-License-Identifier: MIT
// The rules of one player's sitting at the board: games started and ended, the clock, the result
// of each game and the counts and records kept for it in INFO.INI.
#pragma once

#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/types.h"
#include "store/settings_file.h"

class CCuePlayer;
class CGameClock;
class CInfoStore;

// What a finished game came to, as the window announces it.
enum class EGameOutcome : std::int32_t {
    None = 0,  // no winner yet, already announced, or a mode that knows no result
    HumanWins = 1,
    ComputerWins = 2,
    BlackWins = 3,  // two players
    WhiteWins = 4,  // two players
};

// The settings a new game is played with, read from INFO.INI at its start.
struct CGameSettings {
    GameMode mode = GameMode::HumanFirst;
    AiLevel level = AiLevel::Normal;
    GameRule rule = GameRule::Freestyle;
    QString user;
};

class CGameSession {
  public:
    CGameSession(CInfoStore& info, CCuePlayer& cues, CGameClock& clock);

    // The stored counts and records, read when the window opens.
    void Open();
    // A new game (New game, or a confirmed change of board once a game has been started): the
    // result not yet announced, the clock from zero, the settings read anew.
    // A practice game (played on from a record) changes no count and no record.
    CGameSettings StartGame(bool practice = false);
    // A kept game going on: a new game whose clock already shows the seconds it had. It counts
    // and competes for the records like any other.
    CGameSettings ResumeGame(std::int32_t elapsedSeconds);
    // After every move on the board: the records are read anew, so that a game compares with
    // what is stored now.
    void AfterMove();
    // A hint was shown in this game: it still counts as a win or a loss, but sets no record.
    void UseHint() { m_hintUsed = true; }
    bool HintUsed() const { return m_hintUsed; }
    // The player gives the running game up: it ends as the computer's win and, unless it is
    // practice, counts as a loss when `counts`.
    void GiveUp(bool counts);
    // A game given up before it was resumed: one loss more.
    void CountLoss();
    // The clock tick: the whole span of the game in seconds, kept for the record comparison.
    void Tick();
    // Once a move has left a winner on the board: ends the game once, plays the result cue and
    // stores the count and the records as one update. Steps counts both sides' stones. The
    // update never waits for another game's lock: while that is held, the result is kept here,
    // shown in the counts, and written as soon as the lock is free (tried every RetryPeriod).
    EGameOutcome EndGame(Stone winner, GameMode mode, int steps);
    // Results not yet written, as the window closes: one last try, waiting at most the store's
    // wait. Busy when they are still not written; they are lost then.
    EFileWrite WritePendingResults();
    // A result not yet written, kept for the next try.
    bool ResultPending() const { return m_pending.has_value(); }
    // Called whenever a result kept for later has been written, the counts now those stored.
    void SetResultWrittenHandler(std::function<void()> handler) {
        m_resultWritten = std::move(handler);
    }
    static constexpr int RetryPeriod = 250;

    bool Started() const { return m_started; }
    bool Practice() const { return m_practice; }
    // The game just ended set a record of time or steps.
    bool RecordSet() const { return m_recordSet; }
    bool Over() const { return m_over; }
    // The announced result of the game, None while it runs.
    EGameOutcome Outcome() const { return m_outcome; }
    // A game worth a question before it is thrown away: started, not over, at least one step.
    bool Running(int steps) const { return m_started && !m_over && steps > 0; }
    // The clock ticks from the start of a game to its end.
    bool ClockRunning() const { return m_started && !m_over; }
    std::int32_t Wins() const { return m_wins; }
    std::int32_t Losses() const { return m_losses; }
    std::int32_t RecordTime() const { return m_recordTime; }
    std::int32_t RecordSteps() const { return m_recordSteps; }
    std::int32_t Elapsed() const { return m_elapsed; }

  private:
    // What finished games still have to add to the stored counts and records.
    struct CPendingResult {
        std::int32_t wins = 0;
        std::int32_t losses = 0;
        std::optional<std::int32_t> time;
        std::optional<std::int32_t> steps;
    };

    // Writes the pending results against the values stored now, trying the lock once or
    // waiting for it; the counts and records shown follow what was stored.
    EFileWrite WriteResults(bool wait);
    void RetryResults();
    // The records read from the store, bettered by results not yet written.
    void ReadRecords();

    CInfoStore& m_info;
    CCuePlayer& m_cues;
    CGameClock& m_clock;
    bool m_started = false;
    bool m_over = false;
    bool m_hintUsed = false;
    bool m_practice = false;
    bool m_recordSet = false;
    EGameOutcome m_outcome = EGameOutcome::None;
    std::int32_t m_wins = 0;
    std::int32_t m_losses = 0;
    std::int32_t m_recordTime = 0;
    std::int32_t m_recordSteps = 0;
    std::int32_t m_elapsed = 0;
    std::int64_t m_startTime = 0;
    std::optional<CPendingResult> m_pending;
    QTimer m_retry;
    std::function<void()> m_resultWritten;
};
