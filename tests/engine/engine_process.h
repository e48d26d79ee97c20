// SPDX-License-Identifier: MIT
// One pbrain-pelltar process driven through pipes, as a Gomocup manager drives it.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CEngineProcess {
  public:
    // Starts the engine built with the tests, with these command-line arguments.
    explicit CEngineProcess(const std::vector<std::string>& args = {});
    ~CEngineProcess();
    CEngineProcess(const CEngineProcess&) = delete;
    CEngineProcess& operator=(const CEngineProcess&) = delete;

    bool Send(std::string_view text);
    bool SendLine(std::string_view line) { return Send(std::string(line) + "\n"); }
    // The next reply line without its end; nothing at the end of output or after the timeout,
    // which is there only so that a hung engine fails the test instead of stalling it.
    std::optional<std::string> ReadLine(int timeoutMs = 10000);
    void CloseInput();
    // The exit status once the engine has ended, -1 when it was killed or did not end in time.
    int Wait(int timeoutMs = 10000);
    // The engine's peak resident memory in KiB, known after Wait.
    long PeakKiB() const { return m_peakKiB; }

  private:
    pid_t m_pid = -1;
    int m_input = -1;
    int m_output = -1;
    std::string m_pending;
    long m_peakKiB = 0;
};
