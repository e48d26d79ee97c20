// SPDX-License-Identifier: MIT
// Opens the settings dialog or the About box on its own, for looking at it or a screenshot.
#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QMap>
#include <QTimer>

#include "store/cue_player.h"
#include "store/info_store.h"
#include "ui/about_dlg.h"
#include "ui/desktop_link_opener.h"
#include "ui/settings_dlg.h"

namespace {

// Keeps the settings in memory, so a preview never touches a real INFO.INI.
class CMemoryStore : public CInfoStore {
  public:
    QString ReadInfoValue(const QString& section, const QString& key) override {
        return m_values.value(section + '/' + key, QStringLiteral("1"));
    }
    void WriteInfoValue(const QString& section, const QString& key, const QString& value) override {
        m_values[section + '/' + key] = value;
    }

  private:
    QMap<QString, QString> m_values;
};

class CSilentCuePlayer : public CCuePlayer {
  public:
    bool PlayCue(const QString&) override { return true; }
    void PlayCueToEnd(const QString&) override {}
};

}  // namespace

// pelltar_dialog_preview settings|about [seconds]: shows the dialog, closing it after the
// given time when one is given.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || (args[1] != "settings" && args[1] != "about")) {
        std::fprintf(stderr, "usage: %s settings|about [seconds]\n", argv[0]);
        return 2;
    }
    CMemoryStore store;
    CSilentCuePlayer cue;
    CDesktopLinkOpener opener;
    std::unique_ptr<QDialog> dialog;
    if (args[1] == "settings") {
        dialog = std::make_unique<CSettingsDlg>(store, cue);
    } else {
        dialog =
            std::make_unique<CAboutDlg>(cue, opener, QCoreApplication::applicationDirPath() + '/');
    }
    if (args.size() > 2) QTimer::singleShot(args[2].toInt() * 1000, dialog.get(), &QDialog::reject);
    dialog->exec();
    return 0;
}
