// SPDX-License-Identifier: MIT
// Cue sounds through Qt Multimedia, played and watched on a thread of their own.
#include "sound/qt_sound_output.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QUrl>

CQtSoundOutput::CQtSoundOutput() {
    // Event loops, and so the sound thread, need the application object.
    if (QCoreApplication::instance() == nullptr) return;
    m_thread.setObjectName(QStringLiteral("cue sound"));
    m_there = new QObject;
    m_there->moveToThread(&m_thread);
    m_thread.start();
}

CQtSoundOutput::~CQtSoundOutput() {
    if (m_there == nullptr) return;
    // The effects and their timer belong to the sound thread and end there.
    if (m_thread.isRunning()) {
        QMetaObject::invokeMethod(
            m_there,
            [this] {
                if (m_current != nullptr) m_current->stop();
                m_current = nullptr;
                m_effects.clear();
                delete m_check;
                m_check = nullptr;
            },
            Qt::BlockingQueuedConnection);
    }
    m_thread.quit();
    m_thread.wait();
    delete m_there;
}

bool CQtSoundOutput::HasDevice() {
    // Qt's sound backends need the application object; without one nothing can be heard.
    if (QCoreApplication::instance() == nullptr || m_there == nullptr) return false;
    return !QMediaDevices::audioOutputs().isEmpty();
}

bool CQtSoundOutput::Start(const QString& fullPath) {
    if (m_there == nullptr) return false;
    const int cue = ++m_started;
    QMetaObject::invokeMethod(m_there, [this, fullPath, cue] { StartThere(fullPath, cue); });
    return true;
}

void CQtSoundOutput::Stop() {
    if (m_there == nullptr) return;
    const int cue = m_started;
    QMetaObject::invokeMethod(m_there, [this, cue] { StopThere(cue); });
}

void CQtSoundOutput::WaitWhilePlaying(int boundMs) {
    // The caller is held, as a synchronous cue holds it; the sound goes on on its own thread.
    const QDeadlineTimer deadline(boundMs);
    while (m_finished.load() < m_started && !deadline.hasExpired()) QThread::msleep(5);
}

void CQtSoundOutput::StartThere(const QString& fullPath, int cue) {
    if (m_current != nullptr) m_current->stop();
    m_current = nullptr;
    std::shared_ptr<QSoundEffect>& effect = m_effects[fullPath];
    if (!effect) {
        effect = std::make_shared<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(fullPath));
    }
    m_currentCue = cue;
    if (effect->status() == QSoundEffect::Error) {
        m_finished = cue;
        return;
    }
    m_current = effect.get();
    // While the file is still loading, the effect starts as soon as it is ready.
    m_current->play();
    if (m_check == nullptr) {
        m_check = new QTimer;
        m_check->setInterval(10);
        QObject::connect(m_check, &QTimer::timeout, m_check, [this] { CheckThere(); });
    }
    m_check->start();
}

void CQtSoundOutput::StopThere(int cue) {
    if (m_current != nullptr) m_current->stop();
    m_current = nullptr;
    m_finished = cue;
    if (m_check != nullptr) m_check->stop();
}

void CQtSoundOutput::CheckThere() {
    if (m_current != nullptr) {
        const QSoundEffect::Status status = m_current->status();
        const bool over = status == QSoundEffect::Error || status == QSoundEffect::Null ||
                          (status == QSoundEffect::Ready && !m_current->isPlaying());
        if (!over) return;
        m_current = nullptr;
    }
    m_finished = m_currentCue;
    m_check->stop();
}
