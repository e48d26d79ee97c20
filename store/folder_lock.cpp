// SPDX-License-Identifier: MIT
#include "store/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

struct CWaitState {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool locked = false;
};

// The system's flock cannot wait for a limited time, so a helper thread waits in it on a second
// descriptor of the same open folder (one lock for both) while the caller waits for the helper.
// Given up, the lock the helper gets goes with its descriptor, the last one left.
bool WaitForLock(int fd, int waitMs) {
    const int helperFd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (helperFd < 0) return false;
    auto state = std::make_shared<CWaitState>();
    std::thread([state, helperFd] {
        int result;
        do {
            result = ::flock(helperFd, LOCK_EX);
        } while (result != 0 && errno == EINTR);
        const std::lock_guard<std::mutex> lock(state->mutex);
        ::close(helperFd);
        state->finished = true;
        state->locked = result == 0;
        state->done.notify_all();
    }).detach();
    std::unique_lock<std::mutex> lock(state->mutex);
    return state->done.wait_for(lock, std::chrono::milliseconds(waitMs), [&] {
        return state->finished;
    }) && state->locked;
}

}  // namespace

CFolderLock::CFolderLock(const QString& folder, int waitMs) {
    m_fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0) return;
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
        m_locked = true;
    } else if (errno == EWOULDBLOCK) {
        m_locked = waitMs > 0 && WaitForLock(m_fd, waitMs);
        m_busy = !m_locked;
    }
}

CFolderLock::~CFolderLock() {
    if (m_fd >= 0) ::close(m_fd);
}
