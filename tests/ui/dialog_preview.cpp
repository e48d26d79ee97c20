// SPDX-License-Identifier: MIT
// Opens the settings dialog, the About box or one message box on its own, for looking at it or a
// screenshot.
#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QTimer>

#include "app/skin_kit.h"
#include "i18n/translations.h"
#include "tests/support/fake_cue_player.h"
#include "tests/support/fake_info_store.h"
#include "ui/about_dlg.h"
#include "ui/desktop_link_opener.h"
#include "ui/dialog_font.h"
#include "ui/settings_dlg.h"
#include "ui/sized_message_box.h"

// pelltar_dialog_preview settings|about|box CAPTION TEXT [skin] [seconds]: shows the dialog or
// the message box (with OK and Cancel), in the game's skin when asked, and closes it after the
// given time when one is given.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    CTranslations translations;
    translations.Install(SystemLanguage());
    QApplication::setFont(DialogFont());
    QStringList args = app.arguments().mid(1);
    const QString which = args.isEmpty() ? QString() : args.takeFirst();
    if ((which != "settings" && which != "about" && which != "box") ||
        (which == "box" && args.size() < 2)) {
        std::fprintf(stderr, "usage: %s settings|about|box CAPTION TEXT [skin] [seconds]\n",
                     argv[0]);
        return 2;
    }
    QString caption, text;
    if (which == "box") {
        caption = args.takeFirst();
        text = args.takeFirst().replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    }
    if (!args.isEmpty() && args.first() == "skin") {
        args.removeFirst();
        SkinKitStartup();
        SkinKitLoadPackage(QString(), QStringLiteral("DEFAULT"), QStringLiteral("SKINMAGIC"));
        SkinKitUseDialogSkin(QStringLiteral("MainFrame"));
    }
    // The settings stay in memory, so a preview never touches a real INFO.INI, and no cue sounds.
    CWindowTrace trace;
    CFakeInfoStore store(trace);
    CFakeCuePlayer cue(trace);
    CDesktopLinkOpener opener;
    std::unique_ptr<QDialog> dialog;
    if (which == "settings") {
        dialog = std::make_unique<CSettingsDlg>(store, cue);
    } else if (which == "box") {
        auto box =
            std::make_unique<CSizedMessageBox>(QMessageBox::Information, caption, text, nullptr);
        box->addButton(QMessageBox::Ok);
        box->setDefaultButton(box->addButton(QMessageBox::Cancel));
        dialog = std::move(box);
    } else {
        const QString directory = QCoreApplication::applicationDirPath() + '/';
        dialog = std::make_unique<CAboutDlg>(cue, opener, directory);
    }
    if (!args.isEmpty())
        QTimer::singleShot(args.first().toInt() * 1000, dialog.get(), &QDialog::reject);
    dialog->exec();
    return 0;
}
