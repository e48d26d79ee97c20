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

}  // namespace

CGameSession::CGameSession(CInfoStore& info, CCuePlayer& cues, CGameClock& clock)
    : m_info(info), m_cues(cues), m_clock(clock) {}

void CGameSession::Open() {
    m_wins = Settings::ReadNumber(m_info, Settings::Wins);
    m_losses = Settings::ReadNumber(m_info, Settings::Losses);
    m_recordTime = Settings::ReadNumber(m_info, Settings::RecordTime);
    m_recordSteps = Settings::ReadNumber(m_info, Settings::RecordSteps);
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
    m_recordTime = Settings::ReadNumber(m_info, Settings::RecordTime);
    m_recordSteps = Settings::ReadNumber(m_info, Settings::RecordSteps);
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
    // The stored counts, not the copies, are incremented, and the count goes with its records in
    // one update: another game sharing the file loses nothing, and a win is never stored without
    // them.
    m_info.UpdateInfoValues(Settings::Section, [&](const InfoReader& read) {
        m_losses = InfoToInt(read(Settings::Key(Settings::Losses)));
        m_wins = InfoToInt(read(Settings::Key(Settings::Wins)));
        InfoValueList update;
        if (!humanWon) {
            m_losses = CountOneMore(m_losses);
            update.append({Settings::Key(Settings::Losses), QString::number(m_losses)});
            return update;
        }
        m_wins = CountOneMore(m_wins);
        update.append({Settings::Key(Settings::Wins), QString::number(m_wins)});
        if (m_hintUsed) return update;
        // The records as stored now, should another game have set one meanwhile. Both
        // comparisons are strict: an equal time or step count is no record.
        m_recordTime = InfoToInt(read(Settings::Key(Settings::RecordTime)));
        m_recordSteps = InfoToInt(read(Settings::Key(Settings::RecordSteps)));
        if (m_elapsed < m_recordTime) {
            m_recordSet = true;
            m_recordTime = m_elapsed;
            update.append({Settings::Key(Settings::RecordTime), QString::number(m_recordTime)});
        }
        if (m_recordSteps > steps) {
            m_recordSet = true;
            m_recordSteps = steps;
            update.append({Settings::Key(Settings::RecordSteps), QString::number(m_recordSteps)});
        }
        return update;
    });
    return m_outcome;
}

void CGameSession::GiveUp(bool counts) {
    if (!m_started || m_over) return;
    m_over = true;
    m_outcome = EGameOutcome::ComputerWins;
    if (counts && !m_practice) CountLoss();
}

void CGameSession::CountLoss() {
    m_info.UpdateInfoValues(Settings::Section, [&](const InfoReader& read) {
        m_losses = CountOneMore(InfoToInt(read(Settings::Key(Settings::Losses))));
        InfoValueList update;
        update.append({Settings::Key(Settings::Losses), QString::number(m_losses)});
        return update;
    });
}
