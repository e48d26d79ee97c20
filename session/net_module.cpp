// SPDX-License-Identifier: MIT
#include "session/net_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

namespace {

struct CLoaded {
    CNetTransport* transport = nullptr;
    QString why;
};

CLoaded Load() {
    CLoaded loaded;
    // Beside the program first, where a game run from a folder of its own keeps its settings and
    // cues too; then the private library folder of the prefix it is installed in.
    const QString programDir = QCoreApplication::applicationDirPath();
    const QStringList places{
        programDir, QDir::cleanPath(programDir + QStringLiteral("/../" PELLTAR_MODULE_DIR))};
    QStringList failures;
    for (const QString& place : places) {
        // Never unloaded: the module's objects live as long as the program.
        QLibrary library(place + QStringLiteral("/pelltar_net"));
        const auto entry =
            reinterpret_cast<NetTransportEntry>(library.resolve(NetTransportEntryName));
        if (entry) {
            loaded.transport = entry();
            return loaded;
        }
        failures << library.errorString();
    }
    loaded.why = failures.join(QLatin1Char('\n'));
    return loaded;
}

}  // namespace

CNetTransport* LoadNetTransport(QString* why) {
    static const CLoaded loaded = Load();
    if (!loaded.transport && why) *why = loaded.why;
    return loaded.transport;
}
