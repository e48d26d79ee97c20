// SPDX-License-Identifier: MIT
#include "app/quit_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace {

constexpr std::array QuitSignals = {SIGTERM, SIGHUP, SIGINT};
// The handler's end and the event loop's end of one socket pair; a handler may only write.
int g_fds[2] = {-1, -1};

void OnQuitSignal(int number) {
    const int saved = errno;
    const char byte = static_cast<char>(number);
    // A full socket already holds a signal not yet handled: one more adds nothing.
    [[maybe_unused]] const ssize_t n = ::send(g_fds[0], &byte, 1, MSG_DONTWAIT | MSG_NOSIGNAL);
    errno = saved;
}

}  // namespace

CQuitSignals::CQuitSignals(std::function<void()> quit) : m_quit(std::move(quit)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_fds) != 0) return;
    m_notifier = std::make_unique<QSocketNotifier>(g_fds[1], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, this, &CQuitSignals::OnSignal);
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : QuitSignals) ::sigaction(number, &action, nullptr);
}

CQuitSignals::~CQuitSignals() {
    if (!m_notifier) return;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int number : QuitSignals) ::sigaction(number, &action, nullptr);
    m_notifier.reset();
    ::close(g_fds[0]);
    ::close(g_fds[1]);
    g_fds[0] = g_fds[1] = -1;
}

void CQuitSignals::OnSignal() {
    char bytes[16];
    while (::read(g_fds[1], bytes, sizeof bytes) > 0) {
    }
    if (m_quit) m_quit();
}
