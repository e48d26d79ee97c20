// SPDX-License-Identifier: MIT
#include "ui/desktop_link_opener.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

const char* const kWebPageType = "text/html";
// Far more than any real mimeapps.list, desktop entry or cache holds.
constexpr qint64 kDesktopFileMaxBytes = 4 * 1024 * 1024;
constexpr qint64 kDesktopLineMaxBytes = 64 * 1024;

// The value of key in [group] of an INI-style desktop file; empty when absent. Only a regular
// file is read: the open never waits and what was opened is looked at after it, so a FIFO or a
// device in its place, even one swapped in meanwhile, can never hold the window. No more than
// its first megabytes are read.
QString ReadGroupValue(const QString& path, const QString& group, const QString& key) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return {};
    struct stat st {};
    QFile file;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly | QIODevice::Text, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    const QString header = QLatin1Char('[') + group + QLatin1Char(']');
    bool inGroup = false;
    while (!file.atEnd() && file.pos() < kDesktopFileMaxBytes) {
        const QString line = QString::fromUtf8(file.readLine(kDesktopLineMaxBytes)).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == header;
            continue;
        }
        if (!inGroup) continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0 && line.left(equals).trimmed() == key) return line.mid(equals + 1).trimmed();
    }
    return {};
}

QStringList ReadEntryList(const QString& path, const QString& group) {
    return ReadGroupValue(path, group, QString::fromLatin1(kWebPageType))
        .split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// A desktop entry's Exec line written the way the fallback expects it: the first file or URL
// field code becomes "%1", the other field codes go, "%%" is a percent sign and "\s" a blank.
QString ExecToCommand(const QString& exec) {
    QString command;
    bool placed = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        const QChar next = i + 1 < exec.size() ? exec[i + 1] : QChar();
        if (c == QLatin1Char('\\') && next == QLatin1Char('s')) {
            command += QLatin1Char(' ');
            ++i;
        } else if (c == QLatin1Char('%') && !next.isNull()) {
            ++i;
            if (next == QLatin1Char('%')) {
                command += QLatin1Char('%');
            } else if (QStringLiteral("uUfF").contains(next) && !placed) {
                command += QStringLiteral("%1");
                placed = true;
            }
        } else {
            command += c;
        }
    }
    return command.trimmed();
}

// xdg-open's exit status as a link's reason code: 2 the file is missing, 3 and 4 no handler
// could be found or the handler failed.
int DesktopFailure(int status) {
    return status == 2 ? 2 : 31;
}

}  // namespace

CDesktopLinkOpener::CDesktopLinkOpener()
    : CDesktopLinkOpener(QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation),
                         QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {}

CDesktopLinkOpener::CDesktopLinkOpener(QStringList configDirs, QStringList applicationDirs,
                                       QString desktopOpener)
    : m_configDirs(std::move(configDirs)),
      m_applicationDirs(std::move(applicationDirs)),
      m_desktopOpener(std::move(desktopOpener)) {}

void CDesktopLinkOpener::OpenWithDesktop(const QString& target, QObject* context,
                                         CFinished finished) {
    const QUrl asUrl(target);
    const bool isUrl = asUrl.scheme().size() > 1 && !target.startsWith(QLatin1Char('/'));
    const QUrl url = isUrl ? asUrl : QUrl::fromLocalFile(target);
    if (url.isLocalFile()) {
        const QFileInfo file(url.toLocalFile());
        if (!file.exists()) return finished(file.dir().exists() ? 2 : 3);
        if (!file.isReadable()) return finished(5);
    }
    // xdg-open reports only by its exit status whether a handler took the target, so the game
    // waits for it, in the event loop, and the window goes on meanwhile.
    auto* process = new QProcess;
    process->setProgram(m_desktopOpener);
    process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString()});
    process->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(
        process, &QProcess::finished, context, [finished](int code, QProcess::ExitStatus status) {
            finished(status == QProcess::NormalExit && code == 0 ? kOpened : DesktopFailure(code));
        });
    QObject::connect(process, &QProcess::errorOccurred, context,
                     [finished](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) finished(31);
                     });
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) process->deleteLater();
                     });
    process->start();
}

QString CDesktopLinkOpener::BrowserCommand() {
    const QString defaults = QStringLiteral("Default Applications");
    QStringList lists;
    for (const QString& dir : m_configDirs) lists << dir + QStringLiteral("/mimeapps.list");
    for (const QString& dir : m_applicationDirs) lists << dir + QStringLiteral("/mimeapps.list");
    for (const QString& list : lists) {
        for (const QString& id : ReadEntryList(list, defaults)) {
            const QString command = EntryCommand(id);
            if (!command.isEmpty()) return command;
        }
    }
    for (const QString& dir : m_applicationDirs) {
        const QString cache = dir + QStringLiteral("/mimeinfo.cache");
        for (const QString& id : ReadEntryList(cache, QStringLiteral("MIME Cache"))) {
            const QString command = EntryCommand(id);
            if (!command.isEmpty()) return command;
        }
    }
    return {};
}

int CDesktopLinkOpener::StartProgram(const QString& program, const QStringList& arguments) {
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        const QFileInfo file(program);
        if (program.contains(QLatin1Char('/')) && !file.dir().exists()) return 3;
        return file.exists() ? 5 : 2;
    }
    return QProcess::startDetached(path, arguments) ? kOpened : 0;
}

QString CDesktopLinkOpener::EntryCommand(const QString& entryId) const {
    // An entry id is a file name; anything that walks out of the folder is not one.
    if (entryId.contains(QLatin1Char('/')) || !entryId.endsWith(QStringLiteral(".desktop"))) {
        return {};
    }
    for (const QString& dir : m_applicationDirs) {
        const QString path = dir + QLatin1Char('/') + entryId;
        if (!QFileInfo::exists(path)) continue;
        const QString exec =
            ReadGroupValue(path, QStringLiteral("Desktop Entry"), QStringLiteral("Exec"));
        return ExecToCommand(exec);
    }
    return {};
}
