// SPDX-License-Identifier: MIT
// The game's message boxes: Qt's Chinese button texts, and every text and title shown whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <utility>

#include "i18n/translations.h"
#include "ui/dialog_font.h"
#include "ui/link_label.h"
#include "ui/message_box.h"
#include "ui/sized_message_box.h"

namespace {

// Runs check on the box once it is up, then answers it with its default button.
class CBoxInspector {
  public:
    explicit CBoxInspector(std::function<void(CSizedMessageBox&)> check) : m_check(check) {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<CSizedMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) return;
            ++m_seen;
            m_check(*box);
            box->defaultButton()->click();
        });
        m_timer.start();
    }
    int m_seen = 0;

  private:
    std::function<void(CSizedMessageBox&)> m_check;
    QTimer m_timer;
};

// Nothing in the box is cut: each label holds its text, each button its caption, and the box is
// as wide as its title needs.
void ExpectWhole(CSizedMessageBox& box) {
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;
        const QSize needed = label->wordWrap()
                                 ? QSize(label->width(), label->heightForWidth(label->width()))
                                 : label->sizeHint();
        EXPECT_GE(label->width(), needed.width()) << label->text().toStdString();
        EXPECT_GE(label->height(), needed.height()) << label->text().toStdString();
        EXPECT_TRUE(box.rect().contains(label->geometry())) << label->text().toStdString();
    }
    for (QPushButton* button : box.findChildren<QPushButton*>()) {
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()) + 8)
            << button->text().toStdString();
        EXPECT_GE(button->height(), button->fontMetrics().height());
        EXPECT_FALSE(button->autoDefault()) << button->text().toStdString();
        EXPECT_TRUE(box.rect().contains(button->geometry())) << button->text().toStdString();
    }
    EXPECT_GE(box.width(), box.TitleWidth()) << box.windowTitle().toStdString();
}

class MessageBoxTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        QApplication::setFont(DialogFont());
        // Qt's Chinese texts stay for every box of the suite.
        static CTranslations translations;
        ASSERT_TRUE(translations.Install(ELanguage::Chinese)) << "qt6-translations-l10n is missing";
    }
};

TEST_F(MessageBoxTest, StandardButtonsSpeakChinese) {
    QStringList buttons;
    CBoxInspector inspector([&](CSizedMessageBox& box) {
        for (QPushButton* button : box.findChildren<QPushButton*>()) buttons << button->text();
        EXPECT_EQ(box.defaultButton()->text(), QString::fromUtf8("取消"));
        // The default button has the focus, so Enter and Space both keep the game.
        EXPECT_EQ(box.focusWidget(), box.defaultButton());
    });
    CMessageBox messages;
    EXPECT_FALSE(messages.Show(nullptr, QString::fromUtf8("真的不玩了吗?"),
                               QString::fromUtf8("提示"), MessageIcon::Question,
                               MessageButtons::OkCancel));
    buttons.sort();
    QStringList expected{QString::fromUtf8("确定"), QString::fromUtf8("取消")};
    expected.sort();
    EXPECT_EQ(buttons, expected);
}

// The safe answer of each question is what Enter, the keypad's Enter and Space give, and its
// button is shown as the default: keeping the game, whether that means staying ("真的不玩了吗?")
// or going on with the kept one ("继续上一局吗?").
TEST_F(MessageBoxTest, EnterAndSpaceGiveTheSafeAnswerShownAsTheDefault) {
    struct Case {
        const char* text;
        MessageButtons buttons;
        const char* safe;
    };
    const Case cases[] = {
        {"真的不玩了吗?", MessageButtons::OkCancel, "取消"},
        {"继续上一局吗?", MessageButtons::OkDefaultCancel, "确定"},
    };
    for (const Case& c : cases) {
        for (const auto& [key, modifiers] : {std::pair{Qt::Key_Return, Qt::NoModifier},
                                             std::pair{Qt::Key_Enter, Qt::KeypadModifier},
                                             std::pair{Qt::Key_Space, Qt::NoModifier}}) {
            SCOPED_TRACE(std::string(c.text) + " key " + std::to_string(key));
            int seen = 0;
            QTimer timer;
            QObject::connect(&timer, &QTimer::timeout, [&] {
                auto* box = qobject_cast<CSizedMessageBox*>(QApplication::activeModalWidget());
                if (box == nullptr || !box->isVisible() || seen++ > 0) return;
                QPushButton* button = box->defaultButton();
                ASSERT_NE(button, nullptr);
                EXPECT_EQ(button->text(), QString::fromUtf8(c.safe));
                EXPECT_TRUE(button->isDefault());
                EXPECT_EQ(box->focusWidget(), button);
                QWidget* focused = box->focusWidget() != nullptr ? box->focusWidget() : box;
                QTest::keyClick(focused, key, modifiers);
            });
            timer.start(0);
            CMessageBox messages;
            const bool ok =
                messages.Show(nullptr, QString::fromUtf8(c.text), QString::fromUtf8("提示"),
                              MessageIcon::Question, c.buttons);
            EXPECT_EQ(seen, 1);
            EXPECT_EQ(ok, c.buttons == MessageButtons::OkDefaultCancel);
        }
    }
}

// Every box the game shows, with the longest texts it puts in them.
TEST_F(MessageBoxTest, EveryBoxShowsItsTextsAndTitleWhole) {
    struct Case {
        const char* caption;
        const char* text;
        MessageIcon icon;
        MessageButtons buttons;
    };
    const Case cases[] = {
        {"提示!", "请开始新游戏!", MessageIcon::Exclamation, MessageButtons::Ok},
        {"提示!", "正在游戏中进行换棋盘操作\n会刷新游戏进入新游戏\n继续吗?",
         MessageIcon::Exclamation, MessageButtons::OkCancel},
        {"提示", "真的不玩了吗?", MessageIcon::Question, MessageButtons::OkCancel},
        {"提示", "继续上一局吗?", MessageIcon::Question, MessageButtons::OkDefaultCancel},
        {"战局胜负!", "玩家获胜!厉害哟!\n请开始新游戏!", MessageIcon::Information,
         MessageButtons::Ok},
        {"战局胜负!", "电脑获胜,努力!请开始新游戏!", MessageIcon::Information, MessageButtons::Ok},
        {"战局胜负!", "电脑获胜!再接再厉哟!\n请开始新游戏!", MessageIcon::Information,
         MessageButtons::Ok},
        {"战局胜负!", "白棋获胜!\n请开始新游戏!", MessageIcon::Information, MessageButtons::Ok},
        {"战局胜负!", "黑棋获胜!\n请开始新游戏!", MessageIcon::Information, MessageButtons::Ok},
    };
    CBoxInspector inspector(ExpectWhole);
    CMessageBox messages;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        messages.Show(nullptr, QString::fromUtf8(c.text), QString::fromUtf8(c.caption), c.icon,
                      c.buttons);
    }
    EXPECT_EQ(inspector.m_seen, std::size(cases));
}

TEST_F(MessageBoxTest, LinkErrorBoxIsShownWhole) {
    CBoxInspector inspector(ExpectWhole);
    for (int code : {30, 11, 2}) CLinkLabel::ShowOpenError(code, nullptr);
    EXPECT_EQ(inspector.m_seen, 3);
}

}  // namespace
