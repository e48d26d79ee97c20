// SPDX-License-Identifier: MIT
#include "session/game_session.h"

#include <algorithm>
#include <limits>

#include "session/game_clock.h"
#include "sound/cue_player.h"
#include "store/info_store.h"
#include "store/info_value.h"

namespace {

const QString Section = QStringLiteral("PLT");

// A count that has reached the largest int stays there rather than turning negative.
std::int32_t CountOneMore(std::int32_t count) {
    return count == std::numeric_limits<std::int32_t>::max() ? count : count + 1;
}

}  // namespace

CGameSession::CGameSession(CInfoStore& info, CCuePlayer& cues, CGameClock& clock)
    : m_info(info), m_cues(cues), m_clock(clock) {}

std::int32_t CGameSession::ReadNumber(const char* key) {
    return InfoToInt(m_info.ReadInfoValue(Section, QString::fromLatin1(key)));
}

void CGameSession::Open() {
    m_wins = ReadNumber("win");
    m_losses = ReadNumber("fail");
    m_recordTime = ReadNumber("recordtime");
    m_recordSteps = ReadNumber("recordstep");
}

CGameSettings CGameSession::StartGame() {
    m_over = false;
    m_outcome = EGameOutcome::None;
    m_startTime = m_clock.NowMilliseconds();
    m_elapsed = 0;
    CGameSettings settings;
    // Values out of range are kept as they are stored; the board knows what they mean.
    settings.mode = static_cast<GameMode>(ReadNumber("model"));
    settings.level = static_cast<AiLevel>(ReadNumber("ai"));
    settings.user = m_info.ReadInfoValue(Section, QStringLiteral("user"));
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
    m_recordTime = ReadNumber("recordtime");
    m_recordSteps = ReadNumber("recordstep");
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
    // The stored counts, not the copies, are incremented, and the count goes with its records in
    // one update: another game sharing the file loses nothing, and a win is never stored without
    // them.
    m_info.UpdateInfoValues(Section, [&](const InfoReader& read) {
        m_losses = InfoToInt(read(QStringLiteral("fail")));
        m_wins = InfoToInt(read(QStringLiteral("win")));
        InfoValueList update;
        if (!humanWon) {
            m_losses = CountOneMore(m_losses);
            update.append({QStringLiteral("fail"), QString::number(m_losses)});
            return update;
        }
        m_wins = CountOneMore(m_wins);
        update.append({QStringLiteral("win"), QString::number(m_wins)});
        // The records as stored now, should another game have set one meanwhile. Both
        // comparisons are strict: an equal time or step count is no record.
        m_recordTime = InfoToInt(read(QStringLiteral("recordtime")));
        m_recordSteps = InfoToInt(read(QStringLiteral("recordstep")));
        if (m_elapsed < m_recordTime) {
            m_recordTime = m_elapsed;
            update.append({QStringLiteral("recordtime"), QString::number(m_recordTime)});
        }
        if (m_recordSteps > steps) {
            m_recordSteps = steps;
            update.append({QStringLiteral("recordstep"), QString::number(m_recordSteps)});
        }
        return update;
    });
    m_outcome = humanWon ? EGameOutcome::HumanWins : EGameOutcome::ComputerWins;
    return m_outcome;
}
