// SPDX-License-Identifier: MIT
// Cue sounds through Qt Multimedia; waits run a local event loop that takes no user input.
#include "store/qt_sound_output.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>
#include <QUrl>

CQtSoundOutput::CQtSoundOutput() = default;

CQtSoundOutput::~CQtSoundOutput() {
    Stop();
}

bool CQtSoundOutput::HasDevice() {
    // Qt's sound backends need the application object; without one nothing can be heard.
    if (QCoreApplication::instance() == nullptr) return false;
    return !QMediaDevices::audioOutputs().isEmpty();
}

bool CQtSoundOutput::Start(const QString& fullPath) {
    Stop();
    std::shared_ptr<QSoundEffect>& effect = m_effects[fullPath];
    if (!effect) {
        effect = std::make_shared<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(fullPath));
    }
    if (effect->status() == QSoundEffect::Error) return false;
    m_current = effect.get();
    // While the file is still loading, the effect starts as soon as it is ready.
    m_current->play();
    return true;
}

void CQtSoundOutput::Stop() {
    if (m_current != nullptr) m_current->stop();
    m_current = nullptr;
}

bool CQtSoundOutput::IsSounding() const {
    if (m_current == nullptr) return false;
    const QSoundEffect::Status status = m_current->status();
    if (status == QSoundEffect::Error || status == QSoundEffect::Null) return false;
    return status == QSoundEffect::Loading || m_current->isPlaying();
}

void CQtSoundOutput::WaitWhilePlaying(int boundMs) {
    if (!IsSounding()) return;
    const QDeadlineTimer deadline(boundMs);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!IsSounding() || deadline.hasExpired()) loop.quit();
    });
    poll.start(10);
    // The sound goes on in the background; clicks and keys wait until the cue is over.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
