// SPDX-License-Identifier: MIT
#include "app/game_app.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QTimer>
#include <thread>

#include "app/first_paint_stamp.h"
#include "app/quit_signals.h"
#include "app/skin_kit.h"
#include "i18n/translations.h"
#include "session/timer_wait.h"
#include "sound/sound_cue_player.h"
#include "store/info_file.h"
#include "store/program_places.h"
#include "store/settings_schema.h"
#include "store/starting_info.h"
#include "ui/desktop_link_opener.h"
#include "ui/dialog_font.h"
#include "ui/dialog_runner.h"
#include "ui/file_dialogs.h"
#include "ui/game_dlg.h"
#include "ui/message_box.h"
#include "ui/monotonic_clock.h"

int CGameApp::Run(int argc, char** argv) {
    QApplication application(argc, argv);
    // Fontconfig's configuration and Qt's list of the installed faces take several milliseconds,
    // which the window's first measured text would otherwise wait for: read on a thread of their
    // own while the window is made, they are ready by then. The game's own face is registered
    // first, as registering it once the list is read would have the list read again.
    std::thread faceList([] {
        RegisterDialogFace();
        QFontDatabase::families();
    });
    // The desktop's language for the game's texts and for Qt's own buttons.
    m_language = SystemLanguage();
    CTranslations translations;
    translations.Install(m_language);
    StampFirstPaintWhenAsked();
    InitInstance();
    faceList.join();
    return ExitInstance();
}

bool CGameApp::InitInstance() {
    SkinKitStartup();
    SkinKitLoadPackage(QString(), QStringLiteral("DEFAULT"), QStringLiteral("SKINMAGIC"));
    SkinKitUseDialogSkin(QStringLiteral("MainFrame"));

    // The cues and the help text lie beside the program or where it is installed; the settings
    // stay where this player may write them, begun from the starting file.
    const QString directory = DataDirectory();
    const QString settings = SettingsDirectory();
    CInfoFile info(settings);
    const bool firstRun = !settings.isEmpty() && !QFileInfo::exists(info.FilePath());
    PrepareSettings(settings);
    // A new player's name is the starting file's word for a player, in the player's language.
    if (firstRun && m_language == ELanguage::English)
        Settings::WriteUser(info, QCoreApplication::translate("CGameApp", "玩家"));
    CSoundCuePlayer cues(directory);
    CTimerWait wait;
    CMessageBox messages;
    CMonotonicClock clock;
    CModalDialogRunner dialogs;
    CDesktopLinkOpener links;
    CQtFileDialogs files;
    // Message boxes take the windows' face too.
    QApplication::setFont(DialogFont());
    {
        CGameDlg window(CGameServices{info, cues, wait, messages, clock, dialogs, links, directory,
                                      files, settings});
        // The question about a kept game comes over the window, once it is shown.
        QTimer::singleShot(0, &window, &CGameDlg::OfferKeptGame);
        const CQuitSignals quitSignals([&window] { window.KeepAndQuit(); });
        window.exec();
    }
    return false;
}

int CGameApp::ExitInstance() {
    return 0;
}
