// SPDX-License-Identifier: MIT
#include "ui/open_link.h"

#include <QObject>
#include <QPointer>
#include <optional>

#include "ui/fallback_command.h"

void OpenLink(CLinkOpener& opener, const QString& target, QObject* context,
              CLinkOpener::CFinished finished) {
    QPointer<QObject> alive(context);
    opener.OpenWithDesktop(target, context, [&opener, target, alive, finished](int result) {
        if (!alive) return;
        if (result > 32) {
            finished(result);
            return;
        }
        // Any failure of the desktop, a missing file included, gets one more try with the
        // browser.
        const QString command = opener.BrowserCommand();
        std::optional<CFallbackCommand> fallback;
        if (!command.isEmpty()) fallback = BuildFallbackCommand(command, target);
        finished(fallback ? opener.StartProgram(fallback->program, fallback->arguments) : result);
    });
}
