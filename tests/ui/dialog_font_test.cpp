// SPDX-License-Identifier: MIT
// The Song face: "宋体" resolves to an installed face that has a glyph for every dialog text.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>

#include "tests/support/fake_cue_player.h"
#include "tests/support/fake_info_store.h"
#include "tests/support/fake_link_opener.h"
#include "ui/about_dlg.h"
#include "ui/dialog_font.h"
#include "ui/settings_dlg.h"

namespace {

TEST(DialogFont, SongFaceIsInstalledAndNinePointsHigh) {
    const QFont font = DialogFont();
    EXPECT_EQ(font.pointSize(), 9);
    EXPECT_EQ(font.family(), QString::fromUtf8("宋体"));
    EXPECT_TRUE(DialogFaceSubstitutes().contains(QFontInfo(font).family()))
        << QFontInfo(font).family().toStdString();
}

TEST(DialogFont, EveryTextOfBothDialogsHasItsGlyphs) {
    CWindowTrace trace;
    CFakeInfoStore store{trace};
    CFakeCuePlayer cue{trace};
    CFakeLinkOpener opener{trace};
    CSettingsDlg settings(store, cue);
    CAboutDlg about(cue, opener, "/opt/pelltar/");
    int texts = 0;
    for (QWidget* dialog : std::initializer_list<QWidget*>{&settings, &about}) {
        QStringList shown{dialog->windowTitle()};
        for (auto* label : dialog->findChildren<QLabel*>()) shown << label->text();
        for (auto* button : dialog->findChildren<QAbstractButton*>()) shown << button->text();
        for (auto* box : dialog->findChildren<QGroupBox*>()) shown << box->title();
        const QFontMetrics metrics(dialog->font());
        for (const QString& text : shown) {
            if (text.isEmpty()) continue;
            ++texts;
            for (char32_t c : text.toUcs4()) {
                if (c == '\n' || c == ' ') continue;
                EXPECT_TRUE(metrics.inFontUcs4(c)) << text.toStdString();
            }
        }
    }
    EXPECT_GE(texts, 20);
}

}  // namespace
