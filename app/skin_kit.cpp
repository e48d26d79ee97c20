// SPDX-License-Identifier: MIT
// The skin layer: the current package and the dialog skin, applied to the whole application.
#include "app/skin_kit.h"

#include <QApplication>
#include <QFile>
#include <QStyleFactory>
#include <optional>

#include "app/skin_package.h"

namespace {

constexpr int NameLimit = 49;

struct CSkinKit {
    bool started = false;
    std::optional<CSkinPackage> package;
    QString dialogSkin;
};

CSkinKit& Kit() {
    static CSkinKit kit;
    return kit;
}

// Every window the program creates is a dialog or a message box, so the dialog skin is the
// application's style sheet, on Qt's Fusion style so that it looks the same on every desktop.
void Apply() {
    CSkinKit& kit = Kit();
    if (!kit.package || !kit.package->HasObject(kit.dialogSkin)) return;
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    qApp->setStyleSheet(kit.package->StyleSheet(kit.dialogSkin));
}

}  // namespace

bool SkinKitStartup() {
    Kit().started = true;
    return true;
}

int SkinKitLoadPackage(const QString& module, const QString& name, const QString& type) {
    const QString root = module.isEmpty() ? QStringLiteral(":") : module;
    QFile file(root + QLatin1Char('/') + type + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    std::optional<CSkinPackage> package = CSkinPackage::Parse(file.readAll());
    if (!package) return 0;
    Kit().package = std::move(package);
    if (!Kit().dialogSkin.isEmpty()) Apply();
    return 1;
}

int SkinKitUseDialogSkin(const QString& objectName) {
    Kit().dialogSkin = objectName.left(NameLimit);
    Apply();
    return 1;
}
