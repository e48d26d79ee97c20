// SPDX-License-Identifier: MIT
// The service through which a link label opens its target: the desktop, its browser, a program.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QObject;

// Result codes follow the link label's convention: above 32 means success; 2 a missing file,
// 3 a missing folder, 5 access denied, 31 no application for the target, 0 out of resources.
class CLinkOpener {
  public:
    static constexpr int kOpened = 33;
    using CFinished = std::function<void(int result)>;

    virtual ~CLinkOpener() = default;
    // Opens a URL ("mailto:...") or a local file path with the desktop's handler for it, without
    // holding the caller: finished gets the result once the handler has told it, at once or
    // later on this thread, and never once context is gone.
    virtual void OpenWithDesktop(const QString& target, QObject* context, CFinished finished) = 0;
    // The desktop's default command for web pages, with "%1" where the target goes; empty when
    // there is none.
    virtual QString BrowserCommand() = 0;
    // Starts program with these arguments, each passed as it is, never through a shell.
    virtual int StartProgram(const QString& program, const QStringList& arguments) = 0;
};
