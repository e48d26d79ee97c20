// SPDX-License-Identifier: MIT
// The About box: its two link targets, its close paths and a fresh start at every opening.
#include <memory>

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "tests/support/fake_cue_player.h"
#include "tests/support/fake_link_opener.h"
#include "tests/ui/message_box_catcher.h"
#include "ui/about_dlg.h"
#include "ui/link_label.h"

namespace {

// The help link's target is expected to be this string with "help.txt" put straight after it, so
// it has to end in a slash. The space shows that the target is the plain path, not one with %20 in
// it.
const QString kAppDirectory = "/opt/pelltar game/";

class AboutDlgTest : public testing::Test {
  protected:
    // Builds the new box before the one from an earlier call is destroyed. A reference returned by
    // an earlier call dangles after the next one.
    CAboutDlg& Open() {
        m_dialog = std::make_unique<CAboutDlg>(m_cue, m_opener, kAppDirectory);
        m_dialog->show();
        return *m_dialog;
    }

    // Members are built in this order and destroyed in reverse: the trace has to exist before the
    // two doubles made from it, and the box goes first, while the doubles it was given still live.
    CWindowTrace m_trace;
    CFakeCuePlayer m_cue{m_trace};
    CFakeLinkOpener m_opener{m_trace};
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
    // Opening the box and reading its links records nothing: no cue is played and no link is
    // opened.
    EXPECT_TRUE(m_trace.Lines().isEmpty());
}

TEST_F(AboutDlgTest, OkAndEnterPlayTheCueAndEscapeDoesNot) {
    struct Case {
        const char* name;
        std::function<void(CAboutDlg&)> close;
        int result;
        QStringList cues;
    };
    // A row gives a way to close the box, the dialog result it must leave and the cues it must
    // record. Escape is the row with an empty cue list.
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
        {"keypad enter",
         [](CAboutDlg& d) { QTest::keyClick(&d, Qt::Key_Enter, Qt::KeypadModifier); },
         QDialog::Accepted,
         {"cue dat\\set.wav"}},
        {"escape",
         [](CAboutDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); },
         QDialog::Rejected,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied before Open(), so a cue recorded by the opening itself would count against the
        // row too.
        m_trace.Take();
        c.close(Open());
        EXPECT_FALSE(m_dialog->isVisible());
        // The result can still be read because closing only hides the box; m_dialog owns it until
        // the next Open().
        EXPECT_EQ(m_dialog->result(), c.result);
        EXPECT_EQ(m_trace.Take(), c.cues);
    }
}

// The help link asks the game for its help window; the desktop is never asked, the link turns
// visited, and the next opening starts unvisited again.
TEST_F(AboutDlgTest, HelpLinkAsksForTheHelpWindowAndTheNextBoxStartsUnvisited) {
    CMessageBoxCatcher catcher;
    CAboutDlg& dialog = Open();
    int asked = 0;
    QObject::connect(&dialog, &CAboutDlg::HelpWanted, [&] { ++asked; });
    QTest::mouseClick(&dialog.HelpLink(), Qt::LeftButton, {}, dialog.HelpLink().rect().center());
    EXPECT_EQ(asked, 1);
    // The link opener double writes to this same trace, so an empty one shows that the click
    // neither opened a link nor played a cue.
    EXPECT_TRUE(m_trace.Take().isEmpty());
    EXPECT_TRUE(dialog.HelpLink().IsVisited());
    EXPECT_TRUE(catcher.m_boxes.empty());
    EXPECT_TRUE(dialog.isVisible());
    // This destroys the first box, so `dialog` must not be used from here on.
    CAboutDlg& reopened = Open();
    EXPECT_FALSE(reopened.HelpLink().IsVisited());
    EXPECT_EQ(reopened.HelpLink().TextColor(), QColor(0, 0, 238));
}

// A Linux program says so; its one button lies whole inside the box, clear of its edge and of
// every text, and is the box's default by choice, never by Qt's auto-default.
TEST_F(AboutDlgTest, SaysLinuxAndItsButtonIsWholeInsideTheBox) {
    CAboutDlg& dialog = Open();
    QStringList texts;
    for (auto* label : dialog.findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains(QString::fromUtf8("PelltarV1.20 单机版 Linux通用版")));
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Pelltar 单机版/网络版  Linux通用版")));
    EXPECT_FALSE(texts.join("").contains("Windows"));

    auto* ok = dialog.findChild<QPushButton*>("okButton");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(ok->autoDefault());
    // Two pixels off each side: a box 300 wide leaves x from 2 to 297 for the button. Geometry is
    // relative to a widget's parent, so the check holds for a button that is a direct child of the
    // box.
    const QRect inner = dialog.rect().adjusted(2, 2, -2, -2);
    EXPECT_TRUE(inner.contains(ok->geometry())) << "the button reaches the edge";
    EXPECT_GE(ok->height(), ok->sizeHint().height());
    // The caption needs its own width and 8 pixels more: a caption 30 pixels wide asks for a
    // button of at least 38.
    EXPECT_GE(ok->width(), ok->fontMetrics().horizontalAdvance(ok->text()) + 8);
    for (auto* label : dialog.findChildren<QLabel*>()) {
        // Labels that show a picture or no text are left out, since they may lie under the button
        // without hiding anything to read.
        if (label->pixmap().isNull() && !label->text().isEmpty()) {
            EXPECT_FALSE(label->geometry().intersects(ok->geometry())) << label->text();
        }
    }
}

}  // namespace
