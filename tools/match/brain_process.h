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
    // What becomes of the brain's standard error: dropped in a match of many games, shown in a
    // test, where a sanitizer's report must reach the log.
    enum class EErrors { Dropped, Shown };

    // Starts the brain at `path` with these arguments.
    CBrainProcess(const std::string& path, const std::vector<std::string>& args,
                  EErrors errors = EErrors::Dropped);
    // Sends END and gives the brain two seconds to leave on its own before it is killed.
    ~CBrainProcess();
    CBrainProcess(const CBrainProcess&) = delete;
    CBrainProcess& operator=(const CBrainProcess&) = delete;

    bool Running() const { return m_pid > 0; }
    bool Send(std::string_view text);
    bool SendLine(std::string_view line) { return Send(std::string(line) + "\n"); }
    // The next line of output without its end; none at the end of output or after the timeout,
    // which is there so that a hung brain fails a test or loses a game instead of stalling it.
    std::optional<std::string> ReadLine(int timeoutMs = 10000);
    // The next reply line that is not a MESSAGE or DEBUG line, without its end and a '\r'.
    std::optional<std::string> ReadReply(int timeoutMs);
    void CloseInput();
    // The exit status once the brain has ended, -1 when it was killed or did not end in time.
    int Wait(int timeoutMs = 10000);
    // The brain's peak resident memory in KiB, known after Wait.
    long PeakKiB() const { return m_peakKiB; }

  private:
    pid_t m_pid = -1;
    int m_input = -1;
    int m_output = -1;
    std::string m_pending;
    long m_peakKiB = 0;
};
