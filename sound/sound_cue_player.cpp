// SPDX-License-Identifier: MIT
// Cue files of one folder played through a sound output, silent whenever one cannot be heard.
#include "sound/sound_cue_player.h"

#include <QFileInfo>

#include "sound/cue_file.h"
#include "sound/qt_sound_output.h"
#include "sound/wav_length.h"

CSoundCuePlayer::CSoundCuePlayer(QString directory)
    : m_directory(std::move(directory)),
      m_ownOutput(std::make_unique<CQtSoundOutput>()),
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
    // The newest cue wins even when it cannot be heard: the one before stops.
    if (!QFileInfo(path).isFile() || !m_output.HasDevice()) {
        m_output.Stop();
        return false;
    }
    return m_output.Start(path);
}

void CSoundCuePlayer::PlayFileToEnd(const QString& relativePath) {
    const QString path = CuePath(relativePath);
    const int length = QFileInfo(path).isFile() ? WavDurationMs(path) : -1;
    if (length < 0 || !m_output.HasDevice()) {
        m_output.Stop();
        return;
    }
    if (!m_output.Start(path)) return;
    m_output.WaitWhilePlaying(length + EndMarginMs);
}
