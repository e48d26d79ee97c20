// SPDX-License-Identifier: MIT
// CBrainProcess: one Gomocup brain process driven through pipes, as a manager drives it.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CBrainProcess {
  public:
    // Starts the brain at `path` with these arguments; its standard error is dropped.
    CBrainProcess(const std::string& path, const std::vector<std::string>& args);
    ~CBrainProcess();
    CBrainProcess(const CBrainProcess&) = delete;
    CBrainProcess& operator=(const CBrainProcess&) = delete;

    bool Running() const { return m_pid > 0; }
    bool SendLine(std::string_view line);
    // The next reply line that is not a MESSAGE or DEBUG line, without its end; none at the end
    // of output or after the timeout.
    std::optional<std::string> ReadReply(int timeoutMs);

  private:
    pid_t m_pid = -1;
    int m_input = -1;
    int m_output = -1;
    std::string m_pending;
};
