// SPDX-License-Identifier: MIT
// Cue files of one folder played through a sound output, silent whenever one cannot be heard.
#include "sound/sound_cue_player.h"

#include <QFileInfo>

#include "sound/canberra_sound_output.h"
#include "sound/cue_file.h"
#include "sound/wav_length.h"

CSoundCuePlayer::CSoundCuePlayer(QString directory)
    : m_directory(std::move(directory)),
      m_ownOutput(std::make_unique<CCanberraSoundOutput>()),
      m_output(*m_ownOutput) {}

CSoundCuePlayer::CSoundCuePlayer(QString directory, CSoundOutput& output)
    : m_directory(std::move(directory)), m_output(output) {}

CSoundCuePlayer::~CSoundCuePlayer() = default;

QString CSoundCuePlayer::CuePath(const QString& relativePath) const {
    QString path = relativePath;
    path.replace(u'\\', u'/');
    return m_directory + path;
}

bool CSoundCuePlayer::PlayCue(ECue cue) {
    return PlayFile(CueFile(cue));
}

void CSoundCuePlayer::PlayCueToEnd(ECue cue) {
    PlayFileToEnd(CueFile(cue));
}

bool CSoundCuePlayer::PlayFile(const QString& relativePath) {
    const QString path = CuePath(relativePath);
    // The newest cue wins even when it cannot be heard: the one before stops. A folder that
    // could not be told is no folder at all, never the current one.
    if (m_directory.isEmpty() || !QFileInfo(path).isFile() || !m_output.HasDevice()) {
        m_output.Stop();
        return false;
    }
    return m_output.Start(path);
}

void CSoundCuePlayer::PlayFileToEnd(const QString& relativePath) {
    if (!PlayFile(relativePath)) return;
    // The header is not trusted beyond the bytes in the file, and even an honest hour-long file
    // holds the caller no longer than the ceiling; one that cannot be timed plays on its own.
    const int length = WavDurationMs(CuePath(relativePath));
    if (length >= 0) m_output.WaitWhilePlaying(qMin(length + EndMarginMs, MaxHoldMs));
}
