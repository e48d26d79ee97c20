// SPDX-License-Identifier: MIT
// Opens links through the desktop: xdg-open first, then the default web browser's own command.
#include "ui/desktop_link_opener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

const char* const kWebPageType = "text/html";

// The value of key in [group] of an INI-style desktop file; empty when absent.
QString ReadGroupValue(const QString& path, const QString& group, const QString& key) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    const QString header = QLatin1Char('[') + group + QLatin1Char(']');
    bool inGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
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

}  // namespace

CDesktopLinkOpener::CDesktopLinkOpener()
    : CDesktopLinkOpener(QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation),
                         QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {}

CDesktopLinkOpener::CDesktopLinkOpener(QStringList configDirs, QStringList applicationDirs)
    : m_configDirs(std::move(configDirs)), m_applicationDirs(std::move(applicationDirs)) {}

int CDesktopLinkOpener::OpenWithDesktop(const QString& target) {
    const QUrl asUrl(target);
    const bool isUrl = asUrl.scheme().size() > 1 && !target.startsWith(QLatin1Char('/'));
    const QUrl url = isUrl ? asUrl : QUrl::fromLocalFile(target);
    if (url.isLocalFile()) {
        const QFileInfo file(url.toLocalFile());
        if (!file.exists()) return file.dir().exists() ? 2 : 3;
        if (!file.isReadable()) return 5;
    }
    return QDesktopServices::openUrl(url) ? kOpened : 31;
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
