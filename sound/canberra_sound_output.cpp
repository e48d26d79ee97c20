// SPDX-License-Identifier: MIT
// Cue sounds played from PulseAudio's sample cache through libcanberra, on a thread of their own.
#include "sound/canberra_sound_output.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {

// Waiting so long after the server was found missing before it is tried again.
constexpr std::chrono::seconds RetryAfter{2};

// The name the server caches the file's sound under: a new name whenever the file changes, so a
// server that outlives the game never plays an old sound for a new file.
QByteArray SampleName(const QString& fullPath) {
    const QFileInfo file(fullPath);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(fullPath.toUtf8());
    hash.addData(QByteArray::number(file.size()));
    hash.addData(QByteArray::number(file.lastModified().toMSecsSinceEpoch()));
    return "pelltar-" + file.completeBaseName().toUtf8() + '-' + hash.result().toHex().left(16);
}

}  // namespace

CCanberraSoundOutput::CCanberraSoundOutput() : m_thread([this] { Run(); }) {}

CCanberraSoundOutput::~CCanberraSoundOutput() {
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

bool CCanberraSoundOutput::HasDevice() {
    const std::lock_guard lock(m_mutex);
    if (m_server != EServer::Unreachable) return true;
    if (std::chrono::steady_clock::now() - m_failedAt >= RetryAfter && !m_retry) {
        m_retry = true;
        m_wake.notify_one();
    }
    return false;
}

bool CCanberraSoundOutput::Start(const QString& fullPath) {
    {
        const std::lock_guard lock(m_mutex);
        // A cue still waiting for the thread is dropped: this one would cut it off at once.
        m_request = true;
        m_requestPath = fullPath;
        ++m_asked;
    }
    m_wake.notify_one();
    return true;
}

void CCanberraSoundOutput::Stop() {
    {
        const std::lock_guard lock(m_mutex);
        m_request = true;
        m_requestPath.reset();
        m_finished = m_asked;
    }
    m_wake.notify_one();
    m_over.notify_all();
}

void CCanberraSoundOutput::WaitWhilePlaying(int boundMs) {
    std::unique_lock lock(m_mutex);
    m_over.wait_for(lock, std::chrono::milliseconds(boundMs),
                    [this] { return m_finished >= m_asked || m_server == EServer::Unreachable; });
}

void CCanberraSoundOutput::Run() {
    Open();
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_quit || m_request || m_retry; });
        if (m_quit) break;
        if (m_retry) {
            m_retry = false;
            lock.unlock();
            Open();
            lock.lock();
            continue;
        }
        m_request = false;
        const std::optional<QString> path = m_requestPath;
        const std::uint32_t cue = m_asked;
        lock.unlock();
        if (m_playing != 0 && m_context != nullptr) ca_context_cancel(m_context, m_playing);
        m_playing = 0;
        if (path) Play(*path, cue);
        lock.lock();
    }
    lock.unlock();
    if (m_playing != 0 && m_context != nullptr) ca_context_cancel(m_context, m_playing);
    Close();
}

void CCanberraSoundOutput::Open() {
    Close();
    ca_context* context = nullptr;
    bool open = ca_context_create(&context) == CA_SUCCESS;
    // PulseAudio alone has the sample cache, and ALSA would hold a device the desktop shares.
    open = open && ca_context_set_driver(context, "pulse") == CA_SUCCESS &&
           ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "Pelltar",
                                   CA_PROP_APPLICATION_ID, "org.pelltar.Pelltar",
                                   nullptr) == CA_SUCCESS &&
           ca_context_open(context) == CA_SUCCESS;
    if (!open && context != nullptr) ca_context_destroy(context);
    {
        const std::lock_guard lock(m_mutex);
        m_context = open ? context : nullptr;
        m_server = open ? EServer::Open : EServer::Unreachable;
        if (!open) {
            m_failedAt = std::chrono::steady_clock::now();
            m_finished = m_asked;
        }
    }
    m_over.notify_all();
}

void CCanberraSoundOutput::Close() {
    if (m_context != nullptr) ca_context_destroy(m_context);
    m_context = nullptr;
    m_playing = 0;
}

void CCanberraSoundOutput::Play(const QString& fullPath, std::uint32_t cue) {
    int result = CA_ERROR_STATE;
    if (m_context != nullptr) {
        ca_proplist* props = nullptr;
        if (ca_proplist_create(&props) == CA_SUCCESS) {
            ca_proplist_sets(props, CA_PROP_MEDIA_FILENAME,
                             QFile::encodeName(fullPath).constData());
            ca_proplist_sets(props, CA_PROP_EVENT_ID, SampleName(fullPath).constData());
            // Uploaded at the first play and kept by the server for every later one.
            ca_proplist_sets(props, CA_PROP_CANBERRA_CACHE_CONTROL, "permanent");
            result = ca_context_play_full(m_context, cue, props, &Finished, this);
            ca_proplist_destroy(props);
        }
    }
    if (result == CA_SUCCESS) {
        m_playing = cue;
        return;
    }
    MarkOver(cue);
    // A server gone away is found again, if it comes back, on a later cue.
    if (result == CA_ERROR_DISCONNECTED || result == CA_ERROR_STATE) {
        Close();
        const std::lock_guard lock(m_mutex);
        m_server = EServer::Unreachable;
        m_failedAt = std::chrono::steady_clock::now();
    }
}

void CCanberraSoundOutput::Finished(ca_context*, std::uint32_t cue, int, void* self) {
    // Called on libcanberra's own thread, when the cue ended, failed or was cancelled.
    static_cast<CCanberraSoundOutput*>(self)->MarkOver(cue);
}

void CCanberraSoundOutput::MarkOver(std::uint32_t cue) {
    {
        const std::lock_guard lock(m_mutex);
        if (cue > m_finished) m_finished = cue;
    }
    m_over.notify_all();
}
