// SPDX-License-Identifier: MIT
// CSoundCuePlayer: plays the cue files of one folder, the newest cue cutting off the one before.
#pragma once

#include <QString>
#include <memory>

#include "sound/cue_player.h"
#include "sound/sound_output.h"

class CSoundCuePlayer : public CCuePlayer {
  public:
    // The folder ends with '/', and an empty one plays nothing; sound goes to the system's
    // default audio output.
    explicit CSoundCuePlayer(QString directory);
    // Plays through the given output, which the player does not own.
    CSoundCuePlayer(QString directory, CSoundOutput& output);
    ~CSoundCuePlayer() override;

    bool PlayCue(ECue cue) override;
    void PlayCueToEnd(ECue cue) override;
    // The same for a file named relative to the folder ("dat\\set.wav").
    bool PlayFile(const QString& relativePath);
    void PlayFileToEnd(const QString& relativePath);

    // The full path of a cue: the folder, then the relative path with '\\' turned into '/'.
    QString CuePath(const QString& relativePath) const;

    // What PlayCueToEnd allows beyond the cue's own length, for the output to start and drain.
    static constexpr int EndMarginMs = 400;
    // The longest PlayCueToEnd ever holds its caller, whatever the file says of itself.
    static constexpr int MaxHoldMs = 3000;

  private:
    QString m_directory;
    std::unique_ptr<CSoundOutput> m_ownOutput;
    CSoundOutput& m_output;
};
