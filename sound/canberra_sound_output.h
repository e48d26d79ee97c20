// SPDX-License-Identifier: MIT
// CCanberraSoundOutput: cue sounds through libcanberra, from the sound server's sample cache.
#pragma once

#include <canberra.h>

#include <QString>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

#include "sound/sound_output.h"

// The server keeps each cue file once and plays a fresh copy for every cue, so no player is
// reused and none can fall silent. All calls into libcanberra, which wait on the server, run on
// a thread of this output's own: a caller never waits for the server, however slow or absent.
class CCanberraSoundOutput : public CSoundOutput {
  public:
    CCanberraSoundOutput();
    ~CCanberraSoundOutput() override;

    // False once the server is known to be out of reach; asking again later tries once more.
    bool HasDevice() override;
    bool Start(const QString& fullPath) override;
    void Stop() override;
    void WaitWhilePlaying(int boundMs) override;

  private:
    enum class EServer { Opening, Open, Unreachable };

    void Run();
    // Run on the sound thread only.
    void Open();
    void Close();
    void Play(const QString& fullPath, std::uint32_t cue);
    static void Finished(ca_context* context, std::uint32_t cue, int error, void* self);
    void MarkOver(std::uint32_t cue);

    std::mutex m_mutex;
    std::condition_variable m_wake;  // the sound thread: a request or the end
    std::condition_variable m_over;  // a waiting caller: a cue is over
    EServer m_server = EServer::Opening;
    std::chrono::steady_clock::time_point m_failedAt;
    bool m_retry = false;
    bool m_quit = false;
    bool m_request = false;                // a cue to start, or silence, is waiting
    std::optional<QString> m_requestPath;  // the cue to start; none asks for silence
    std::uint32_t m_asked = 0;             // the newest cue asked for
    std::uint32_t m_finished = 0;          // the newest cue known to be over

    // Owned by the sound thread.
    ca_context* m_context = nullptr;
    std::uint32_t m_playing = 0;  // the cue the server may still be playing, 0 for none

    std::thread m_thread;  // last, so that it starts after everything it uses
};
