// SPDX-License-Identifier: MIT
// CFolderLock: an advisory lock (flock) on a folder, shared by every game that writes a file in it.
#pragma once

#include <QString>

// Taken on construction, waiting at most the given time (none at all for 0), and held until
// destruction.
class CFolderLock {
  public:
    CFolderLock(const QString& folder, int waitMs);
    ~CFolderLock();
    CFolderLock(const CFolderLock&) = delete;
    CFolderLock& operator=(const CFolderLock&) = delete;

    bool Locked() const { return m_locked; }
    // Not taken because another holder kept it for the whole wait.
    bool Busy() const { return m_busy; }

  private:
    int m_fd = -1;
    bool m_locked = false;
    bool m_busy = false;
};
