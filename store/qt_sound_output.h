// SPDX-License-Identifier: MIT
// CQtSoundOutput: cue sounds through Qt Multimedia, one sound effect kept per file.
#pragma once

#include <QHash>
#include <QSoundEffect>
#include <QString>
#include <memory>

#include "store/sound_output.h"

class CQtSoundOutput : public CSoundOutput {
  public:
    CQtSoundOutput();
    ~CQtSoundOutput() override;

    bool HasDevice() override;
    bool Start(const QString& fullPath) override;
    void Stop() override;
    void WaitWhilePlaying(int boundMs) override;

  private:
    bool IsSounding() const;

    QHash<QString, std::shared_ptr<QSoundEffect>> m_effects;
    QSoundEffect* m_current = nullptr;
};
