// SPDX-License-Identifier: MIT
// CQtSoundOutput: cue sounds through Qt Multimedia on a thread of their own.
#pragma once

#include <QHash>
#include <QObject>
#include <QSoundEffect>
#include <QString>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>

#include "sound/sound_output.h"

// The sound effects live on their own thread and are fed there, so a caller that holds its
// thread (the board's pause for a stone, the wait for the exit cue) never starves a cue.
class CQtSoundOutput : public CSoundOutput {
  public:
    CQtSoundOutput();
    ~CQtSoundOutput() override;

    bool HasDevice() override;
    bool Start(const QString& fullPath) override;
    void Stop() override;
    void WaitWhilePlaying(int boundMs) override;

  private:
    // Run on the sound thread only.
    void StartThere(const QString& fullPath, int cue);
    void StopThere(int cue);
    void CheckThere();

    QThread m_thread;
    QObject* m_there = nullptr;      // lives on the sound thread: the context of queued calls
    int m_started = 0;               // cues asked for, counted on the caller's thread
    std::atomic<int> m_finished{0};  // the newest cue known to be over, set on the sound thread

    // Owned by the sound thread.
    QHash<QString, std::shared_ptr<QSoundEffect>> m_effects;
    QSoundEffect* m_current = nullptr;
    int m_currentCue = 0;
    QTimer* m_check = nullptr;
};
