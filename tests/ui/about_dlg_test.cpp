// SPDX-License-Identifier: MIT
// The About box: its two link targets, its close paths and a fresh start at every opening.
#include <memory>

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "tests/ui/fake_ui_services.h"
#include "tests/ui/message_box_catcher.h"
#include "ui/about_dlg.h"
#include "ui/link_label.h"

namespace {

const QString kAppDirectory = "/opt/pelltar game/";

class AboutDlgTest : public testing::Test {
  protected:
    CAboutDlg& Open() {
        m_dialog = std::make_unique<CAboutDlg>(m_cue, m_opener, kAppDirectory);
        m_dialog->show();
        return *m_dialog;
    }

    CFakeCuePlayer m_cue;
    CFakeLinkOpener m_opener;
    std::unique_ptr<CAboutDlg> m_dialog;
};

TEST_F(AboutDlgTest, LinksPointAtTheMailAddressAndTheHelpFile) {
    CAboutDlg& dialog = Open();
    EXPECT_TRUE(CAboutDlg::ContactMail().contains('@'));
    EXPECT_EQ(dialog.MailLink().Target(), "mailto:" + CAboutDlg::ContactMail());
    EXPECT_EQ(dialog.HelpLink().Target(), kAppDirectory + "help.txt");
    for (CLinkLabel* link : {&dialog.MailLink(), &dialog.HelpLink()}) {
        EXPECT_TRUE(link->IsAttached());
        EXPECT_EQ(link->toolTip(), link->Target());
        EXPECT_EQ(link->TextColor(), QColor(0, 0, 238));
    }
    EXPECT_EQ(dialog.MailLink().text(), QString::fromUtf8("请写信给我!"));
    EXPECT_EQ(dialog.HelpLink().text(), QString::fromUtf8("帮助"));
    EXPECT_TRUE(m_cue.m_trace.isEmpty());
    EXPECT_TRUE(m_opener.m_trace.isEmpty());
}

TEST_F(AboutDlgTest, OkAndEnterPlayTheCueAndEscapeDoesNot) {
    struct Case {
        const char* name;
        std::function<void(CAboutDlg&)> close;
        int result;
        QStringList cues;
    };
    const Case cases[] = {
        {"ok button",
         [](CAboutDlg& d) {
             QTest::mouseClick(d.findChild<QPushButton*>("okButton"), Qt::LeftButton);
         },
         QDialog::Accepted,
         {"cue dat\\set.wav"}},
        {"enter",
         [](CAboutDlg& d) { QTest::keyClick(&d, Qt::Key_Return); },
         QDialog::Accepted,
         {"cue dat\\set.wav"}},
        {"escape",
         [](CAboutDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); },
         QDialog::Rejected,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_cue.m_trace.clear();
        c.close(Open());
        EXPECT_FALSE(m_dialog->isVisible());
        EXPECT_EQ(m_dialog->result(), c.result);
        EXPECT_EQ(m_cue.m_trace, c.cues);
    }
}

// help.txt missing: the desktop fails with 2 and the browser gets the path; it starts, so the
// link counts as visited and no box comes up. The next opening starts unvisited again.
TEST_F(AboutDlgTest, MissingHelpFileOpensInTheBrowserAndTheNextBoxStartsUnvisited) {
    CMessageBoxCatcher catcher;
    m_opener.m_desktopResults = {2};
    m_opener.m_browserCommand = "browse --new-tab \"%1\"";
    CAboutDlg& dialog = Open();
    QTest::mouseClick(&dialog.HelpLink(), Qt::LeftButton, {}, dialog.HelpLink().rect().center());
    EXPECT_EQ(m_opener.m_trace,
              (QStringList{"desktop " + kAppDirectory + "help.txt", "browser command",
                           "start browse|--new-tab|" + kAppDirectory + "help.txt"}));
    EXPECT_TRUE(dialog.HelpLink().IsVisited());
    EXPECT_TRUE(catcher.m_boxes.empty());
    EXPECT_TRUE(dialog.isVisible());
    CAboutDlg& reopened = Open();
    EXPECT_FALSE(reopened.HelpLink().IsVisited());
    EXPECT_EQ(reopened.HelpLink().TextColor(), QColor(0, 0, 238));
}

}  // namespace
