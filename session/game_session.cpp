// SPDX-License-Identifier: MIT
#include "session/game_session.h"

#include <algorithm>
#include <limits>

#include "session/game_clock.h"
#include "sound/cue_player.h"
#include "store/info_store.h"
#include "store/info_value.h"
#include "store/settings_schema.h"

namespace {

// A count that has reached the largest int stays there rather than turning negative.
std::int32_t CountOneMore(std::int32_t count) {
    return count == std::numeric_limits<std::int32_t>::max() ? count : count + 1;
}

// Adds without turning negative past the largest int.
std::int32_t CountMore(std::int32_t count, std::int32_t more) {
    return static_cast<std::int32_t>(std::min<std::int64_t>(
        std::int64_t(count) + more, std::numeric_limits<std::int32_t>::max()));
}

std::optional<std::int32_t> Least(std::optional<std::int32_t> a, std::int32_t b) {
    return a ? std::min(*a, b) : b;
}

}  // namespace

CGameSession::CGameSession(CInfoStore& info, CCuePlayer& cues, CGameClock& clock)
    : m_info(info), m_cues(cues), m_clock(clock) {
    m_retry.setInterval(RetryPeriod);
    QObject::connect(&m_retry, &QTimer::timeout, &m_retry, [this] { RetryResults(); });
}

void CGameSession::Open() {
    m_wins = Settings::ReadNumber(m_info, Settings::Wins);
    m_losses = Settings::ReadNumber(m_info, Settings::Losses);
    ReadRecords();
}

void CGameSession::ReadRecords() {
    m_recordTime = Settings::ReadNumber(m_info, Settings::RecordTime);
    m_recordSteps = Settings::ReadNumber(m_info, Settings::RecordSteps);
    if (!m_pending) return;
    if (m_pending->time) m_recordTime = std::min(m_recordTime, *m_pending->time);
    if (m_pending->steps) m_recordSteps = std::min(m_recordSteps, *m_pending->steps);
}

CGameSettings CGameSession::StartGame(bool practice) {
    m_over = false;
    m_hintUsed = false;
    m_practice = practice;
    m_recordSet = false;
    m_outcome = EGameOutcome::None;
    m_startTime = m_clock.NowMilliseconds();
    m_elapsed = 0;
    CGameSettings settings;
    // Values out of range are kept as they are stored; the board knows what they mean.
    settings.mode = static_cast<GameMode>(Settings::ReadNumber(m_info, Settings::Mode));
    settings.level = static_cast<AiLevel>(Settings::ReadNumber(m_info, Settings::Level));
    settings.rule = static_cast<GameRule>(Settings::ReadRule(m_info));
    settings.user = Settings::ReadUser(m_info);
    m_started = true;
    return settings;
}

CGameSettings CGameSession::ResumeGame(std::int32_t elapsedSeconds) {
    const CGameSettings settings = StartGame();
    m_elapsed = std::max<std::int32_t>(elapsedSeconds, 0);
    m_startTime -= static_cast<std::int64_t>(m_elapsed) * 1000;
    return settings;
}

void CGameSession::AfterMove() {
    ReadRecords();
}

void CGameSession::Tick() {
    if (!m_started) return;
    // The whole span of the game, on a clock that never runs backwards.
    const std::int64_t span = (m_clock.NowMilliseconds() - m_startTime) / 1000;
    m_elapsed = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(span, 0, std::numeric_limits<std::int32_t>::max()));
}

EGameOutcome CGameSession::EndGame(Stone winner, GameMode mode, int steps) {
    if (m_over || (winner != Stone::White && winner != Stone::Black)) return EGameOutcome::None;
    m_over = true;
    const bool blackWon = winner == Stone::Black;
    if (mode == GameMode::TwoPlayers) {
        m_outcome = blackWon ? EGameOutcome::BlackWins : EGameOutcome::WhiteWins;
        return m_outcome;
    }
    if (mode != GameMode::HumanFirst && mode != GameMode::ComputerFirst) return EGameOutcome::None;

    const bool humanWon = blackWon == (mode == GameMode::HumanFirst);
    m_cues.PlayCue(humanWon ? ECue::Win : ECue::Error);
    m_outcome = humanWon ? EGameOutcome::HumanWins : EGameOutcome::ComputerWins;
    if (m_practice) return m_outcome;
    // The result joins any not yet written, and the counts shown take it at once. Both record
    // comparisons are strict: an equal time or step count is no record.
    CPendingResult& pending = m_pending ? *m_pending : m_pending.emplace();
    if (!humanWon) {
        pending.losses = CountOneMore(pending.losses);
        m_losses = CountOneMore(m_losses);
    } else {
        pending.wins = CountOneMore(pending.wins);
        m_wins = CountOneMore(m_wins);
        if (!m_hintUsed) {
            m_recordSet = m_elapsed < m_recordTime || steps < m_recordSteps;
            pending.time = Least(pending.time, m_elapsed);
            pending.steps = Least(pending.steps, steps);
            m_recordTime = std::min(m_recordTime, m_elapsed);
            m_recordSteps = std::min(m_recordSteps, steps);
        }
    }
    if (WriteResults(false) == EFileWrite::Busy) m_retry.start();
    return m_outcome;
}

void CGameSession::GiveUp(bool counts) {
    if (!m_started || m_over) return;
    m_over = true;
    m_outcome = EGameOutcome::ComputerWins;
    if (counts && !m_practice) CountLoss();
}

void CGameSession::CountLoss() {
    CPendingResult& pending = m_pending ? *m_pending : m_pending.emplace();
    pending.losses = CountOneMore(pending.losses);
    m_losses = CountOneMore(m_losses);
    if (WriteResults(false) == EFileWrite::Busy) m_retry.start();
}

EFileWrite CGameSession::WriteResults(bool wait) {
    if (!m_pending) return EFileWrite::Written;
    const CPendingResult pending = *m_pending;
    // The stored counts, not the copies, are added to, and the counts go with their records in
    // one update: another game sharing the file loses nothing, and a win is never stored without
    // them.
    const auto change = [&](const InfoReader& read) {
        InfoValueList update;
        const auto add = [&](const CNumberSetting& key, std::int32_t more, std::int32_t& shown) {
            shown = CountMore(InfoToInt(read(Settings::Key(key))), more);
            if (more > 0) update.append({Settings::Key(key), QString::number(shown)});
        };
        add(Settings::Losses, pending.losses, m_losses);
        add(Settings::Wins, pending.wins, m_wins);
        // The records as stored now, should another game have set one meanwhile.
        const auto better = [&](const CNumberSetting& key, std::optional<std::int32_t> value,
                                std::int32_t& shown) {
            if (!value) return;
            shown = InfoToInt(read(Settings::Key(key)));
            if (*value >= shown) return;
            shown = *value;
            update.append({Settings::Key(key), QString::number(shown)});
        };
        better(Settings::RecordTime, pending.time, m_recordTime);
        better(Settings::RecordSteps, pending.steps, m_recordSteps);
        return update;
    };
    const EFileWrite written = wait ? m_info.UpdateInfoValues(Settings::Section, change)
                                    : m_info.TryUpdateInfoValues(Settings::Section, change);
    // A store that refuses the update (a file marked read-only) will refuse it next time too.
    if (written != EFileWrite::Busy) {
        m_pending.reset();
        m_retry.stop();
    }
    return written;
}

void CGameSession::RetryResults() {
    if (WriteResults(false) == EFileWrite::Written && m_resultWritten) m_resultWritten();
}

EFileWrite CGameSession::WritePendingResults() {
    m_retry.stop();
    const EFileWrite written = WriteResults(true);
    if (written == EFileWrite::Busy) m_pending.reset();
    return written;
}
