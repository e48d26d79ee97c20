// SPDX-License-Identifier: MIT
// Runs the info probe as a process of its own from any folder, named by raw bytes, so that folder
// names that are not UTF-8 reach the system exactly as they are.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <string>
#include <vector>

struct CProbeRun {
    int exitCode = -1;  // -1 when it did not exit normally (killed, aborted)
    QByteArray out;
};

// Copies the built probe to path (bytes), runnable.
inline bool CopyProbe(const QByteArray& path) {
    QFile source(QStringLiteral(PELLTAR_INFO_PROBE));
    if (!source.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = source.readAll();
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0755);
    if (fd < 0) return false;
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && written;
}

// A probe started and not yet waited for.
struct CProbeProcess {
    pid_t pid = -1;
    int outFd = -1;
};

// Starts the probe at exe in the folder cwd with HOME and XDG_CONFIG_HOME below home, optionally
// under an address-space limit (ulimit -v).
inline CProbeProcess SpawnProbe(const QByteArray& exe, const std::vector<std::string>& args,
                                const QByteArray& cwd, const QByteArray& home,
                                rlim_t addressLimit = 0) {
    std::vector<std::string> words{exe.toStdString()};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::string homeVar = "HOME=" + home.toStdString();
    std::string configVar = "XDG_CONFIG_HOME=" + home.toStdString() + "/.config";
    std::string pathVar = "PATH=/usr/bin:/bin";
    char* envp[] = {homeVar.data(), configVar.data(), pathVar.data(), nullptr};
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        if (addressLimit > 0) {
            const rlimit limit{addressLimit, addressLimit};
            ::setrlimit(RLIMIT_AS, &limit);
        }
        if (::chdir(cwd.constData()) != 0) ::_exit(126);
        ::execve(argv[0], argv.data(), envp);
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    return {pid, pipeFds[0]};
}

// Collects what the probe printed and how it ended.
inline CProbeRun WaitProbe(const CProbeProcess& process) {
    CProbeRun run;
    char buffer[4096];
    for (ssize_t n; (n = ::read(process.outFd, buffer, sizeof buffer)) > 0;)
        run.out.append(buffer, n);
    ::close(process.outFd);
    int status = 0;
    if (process.pid > 0 && ::waitpid(process.pid, &status, 0) == process.pid && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    return run;
}

inline CProbeRun RunProbe(const QByteArray& exe, const std::vector<std::string>& args,
                          const QByteArray& cwd, const QByteArray& home, rlim_t addressLimit = 0) {
    return WaitProbe(SpawnProbe(exe, args, cwd, home, addressLimit));
}

// The bytes of a file named by raw bytes, or "<missing>".
inline QByteArray ReadBytesAt(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "<missing>";
    QByteArray bytes;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, n);
    ::close(fd);
    return bytes;
}
