// SPDX-License-Identifier: MIT
// The link label: its colours through hover and clicks, its fonts, its size and how it opens.
#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include <QCursor>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QTimerEvent>

#include "tests/support/fake_link_opener.h"
#include "tests/ui/message_box_catcher.h"
#include "ui/dialog_font.h"
#include "ui/link_label.h"

namespace {

// Drives the link label with synthetic mouse and timer events and checks its look, its size and
// what it opens. The fixture shows a label in a real window; a fake opener answers each open with
// codes that the test queues and logs every call in a trace, which is compared as a whole list. A
// mouse move starts the hover, but only a timer tick that finds the pointer elsewhere ends it, so
// leaving takes MoveAway and then Tick. The plain tests build their own labels, to look at them
// before attaching, after destruction or under another alignment.
const QColor kBlue(0, 0, 238);
const QColor kPurple(85, 26, 139);
const QColor kRed(255, 0, 0);
// The space and both kinds of quote make a target that any splitting or requoting on the way to
// the desktop or the browser would change, and the traces compare it whole.
const QString kTarget = "/home/a b/\"q\" 'r'/help.txt";

// Counts the paint events a widget receives.
class CPaintCounter : public QObject {
  public:
    // Qt drops a filter when its object is destroyed, so the counter may go before the widget
    // does.
    explicit CPaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    // Returning false passes the event on, so the widget still paints while it is being counted.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++m_count;
        return false;
    }
    int m_count = 0;
};

class LinkLabelTest : public testing::Test {
  protected:
    // The window gets its font before Attach, because attaching measures the text in the font that
    // the label inherits. The 25 by 13 size is only a start: with the left top alignment Attach
    // keeps the corner at (20, 30) and fits the size to the text.
    LinkLabelTest() : m_label(m_opener, QString::fromUtf8("帮助"), &m_window) {
        m_window.setFont(DialogFont());
        m_window.resize(200, 100);
        m_label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_label.setGeometry(20, 30, 25, 13);
        m_label.SetTarget(kTarget);
        m_label.Attach();
        m_window.show();
        // Paints reach only a window on the screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    // Moves the real cursor as well as sending the event: the event starts the hover, and the
    // cursor is what a later Tick goes by, since a timer event carries no position. sendEvent
    // returns after the label has handled the move, so its state can be read at once.
    void MoveOver() {
        const QPoint inside = m_label.rect().center();
        QCursor::setPos(m_label.mapToGlobal(inside));
        QMouseEvent move(QEvent::MouseMove, inside, m_label.mapToGlobal(inside), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&m_label, &move);
    }
    // A tick of the hover timer, with the pointer where it is.
    void Tick() {
        QTimerEvent tick(0);
        QApplication::sendEvent(&m_label, &tick);
    }
    // No event goes to the label, so it still counts as hovered until the next Tick. The label's
    // corner is at (20, 30), so the pointer lands at (-30, -20) of the window, outside both.
    void MoveAway() { QCursor::setPos(m_label.mapToGlobal(QPoint(-50, -50))); }
    void Click() { QTest::mouseClick(&m_label, Qt::LeftButton, {}, m_label.rect().center()); }
    bool Underlined() const { return m_label.font().underline(); }

    // The order matters: the opener refers to the trace and the label to the opener and the
    // window. Members are destroyed from the last up, so the label leaves its parent before the
    // window would try to delete it as a child.
    CWindowTrace m_trace;
    CFakeLinkOpener m_opener{m_trace};
    QWidget m_window;
    CLinkLabel m_label;
};

TEST_F(LinkLabelTest, HoverTurnsRedAndUnderlinedUntilATickFindsThePointerGone) {
    EXPECT_EQ(m_label.TextColor(), kBlue);
    EXPECT_FALSE(Underlined());
    EXPECT_FALSE(m_label.IsTracking());
    // With no underline in play the font stays the same, so the counts show that the colour change
    // alone repaints: one paint on entering, a second on leaving. Both are read with no event loop
    // run in between, so a repaint merely scheduled for later would not be counted.
    m_label.SetUnderlineMode(CLinkLabel::UnderlineNever);
    CPaintCounter paints(m_label);
    MoveOver();
    EXPECT_EQ(paints.m_count, 1);
    EXPECT_EQ(m_label.TextColor(), kRed);
    MoveAway();
    Tick();
    EXPECT_EQ(paints.m_count, 2);
    m_label.SetUnderlineMode(CLinkLabel::UnderlineOnHover);
    MoveOver();
    EXPECT_TRUE(m_label.IsHovering());
    EXPECT_TRUE(m_label.IsTracking());
    EXPECT_EQ(m_label.TextColor(), kRed);
    EXPECT_TRUE(Underlined());
    // A tick with the pointer still inside must leave the hover as it is.
    Tick();
    EXPECT_EQ(m_label.TextColor(), kRed);
    MoveAway();
    Tick();
    EXPECT_FALSE(m_label.IsHovering());
    EXPECT_FALSE(m_label.IsTracking());
    EXPECT_EQ(m_label.TextColor(), kBlue);
    EXPECT_FALSE(Underlined());

    // Being visited changes only the resting colour: red still wins during the hover, and purple
    // shows after it.
    m_label.SetVisited(true);
    MoveOver();
    EXPECT_EQ(m_label.TextColor(), kRed);
    MoveAway();
    Tick();
    EXPECT_EQ(m_label.TextColor(), kPurple);
}

TEST_F(LinkLabelTest, UnderlineFollowsItsMode) {
    struct Case {
        CLinkLabel::UnderlineMode mode;
        // Whether the font is underlined before the hover, during it, and after the tick that
        // finds the pointer gone.
        bool idle, hovering, left;
    };
    const Case cases[] = {
        {CLinkLabel::UnderlineNever, false, false, false},
        {CLinkLabel::UnderlineAlways, true, true, true},
        {CLinkLabel::UnderlineOnHover, false, true, false},
    };
    // One label goes through all the modes; each round ends with MoveAway and Tick, so the next
    // one starts without a hover.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        m_label.SetUnderlineMode(c.mode);
        EXPECT_EQ(Underlined(), c.idle);
        MoveOver();
        EXPECT_EQ(Underlined(), c.hovering);
        MoveAway();
        Tick();
        EXPECT_EQ(Underlined(), c.left);
    }
}

TEST_F(LinkLabelTest, SuccessfulClickPaintsPurpleAtOnceAndHoverComesBackOnTheNextMove) {
    CPaintCounter paints(m_label);
    MoveOver();
    // Taken after the hover's own repaint, so that only paints caused by the click can raise the
    // count.
    const int beforeClick = paints.m_count;
    Click();
    EXPECT_GT(paints.m_count, beforeClick);
    EXPECT_EQ(m_trace.Take(), QStringList{"desktop " + kTarget});
    EXPECT_TRUE(m_label.IsVisited());
    // The pointer is still on the label, yet the colour is purple and not red: the click ends the
    // hover colour until another move arrives.
    EXPECT_EQ(m_label.TextColor(), kPurple);
    MoveOver();
    EXPECT_EQ(m_label.TextColor(), kRed);
    // The timer still runs after the click: leaving without a move is still noticed.
    Click();
    EXPECT_TRUE(m_label.IsTracking());
    MoveAway();
    Tick();
    EXPECT_FALSE(Underlined());
    EXPECT_FALSE(m_label.IsTracking());
    EXPECT_EQ(m_label.TextColor(), kPurple);
}

// Glyphs are antialiased against the background, so the most inked pixel is judged by its hue.
TEST_F(LinkLabelTest, DrawsItsTextInTheColourOfItsState) {
    // Gives the hue of the text as drawn: the commonest colour of the grabbed image is taken as
    // the background, and the colour furthest from it as the ink.
    const auto inkHue = [this] {
        const QImage image = m_label.grab().toImage();
        std::map<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
        }
        const QColor background(
            std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                return a.second < b.second;
            })->first);
        // Starting from the background means a distance of 0, so the first different colour
        // replaces it.
        QColor ink = background;
        const auto distance = [&background](const QColor& c) {
            return std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                   std::abs(c.blue() - background.blue());
        };
        for (const auto& [rgb, count] : counts) {
            if (distance(QColor(rgb)) > distance(ink)) ink = QColor(rgb);
        }
        // Without a pixel clearly apart from the background there is no text to judge, and the hue
        // would mean nothing.
        EXPECT_GT(distance(ink), 200);
        return ink.hsvHue();
    };
    const auto near = [](int hue, const QColor& colour) {
        // The hues are 240 for the blue, 0 for the red and about 271 for the purple, so a
        // tolerance of 8 allows for antialiasing without mixing up two states.
        return std::abs(hue - colour.hsvHue()) <= 8;
    };
    EXPECT_PRED2(near, inkHue(), kBlue);
    MoveOver();
    EXPECT_PRED2(near, inkHue(), kRed);
    MoveAway();
    Tick();
    m_label.SetVisited(true);
    EXPECT_PRED2(near, inkHue(), kPurple);
}

TEST_F(LinkLabelTest, FailedClickShowsTheReasonAndLeavesTheLinkUnvisited) {
    // Must exist before the click that fails: the box runs its own event loop, and the catcher's
    // timer closes it from inside that loop. Without it the test would wait for a user.
    CMessageBoxCatcher catcher;
    Click();
    // The first click succeeds, so the failure below has a visited mark to take back.
    ASSERT_TRUE(m_label.IsVisited());
    m_opener.desktopResults = {2};
    m_trace.Take();
    MoveOver();
    Click();
    // The browser command is asked for but nothing is started, so the code shown in the box is the
    // desktop's own 2.
    EXPECT_EQ(m_trace.Take(), (QStringList{"desktop " + kTarget, "browser command"}));
    EXPECT_FALSE(m_label.IsVisited());
    MoveAway();
    Tick();
    EXPECT_EQ(m_label.TextColor(), kBlue);
    ASSERT_EQ(catcher.m_boxes.size(), 1u);
    EXPECT_EQ(catcher.m_boxes[0].text, CLinkLabel::OpenErrorText(2));
    EXPECT_EQ(catcher.m_boxes[0].icon, QMessageBox::Warning);
    EXPECT_EQ(catcher.m_boxes[0].caption, QString::fromUtf8("提示"));
}

// The link waits for the desktop's answer without holding the window: it turns visited only
// once the desktop has reported success, shows the box only on its failure, and a click while
// it waits starts nothing more.
TEST_F(LinkLabelTest, LinkWaitsForTheDesktopsAnswer) {
    CMessageBoxCatcher catcher;
    // Holds the desktop's answer back until FinishDesktop, which lets the test look at the label
    // while it waits.
    m_opener.deferDesktop = true;
    Click();
    EXPECT_TRUE(m_label.IsOpening());
    EXPECT_FALSE(m_label.IsVisited());
    Click();
    EXPECT_EQ(m_trace.Take(), QStringList{"desktop " + kTarget});
    // One answer was held, so the second click queued no request of its own.
    EXPECT_EQ(m_opener.FinishDesktop(), 1);
    EXPECT_FALSE(m_label.IsOpening());
    EXPECT_TRUE(m_label.IsVisited());
    EXPECT_TRUE(catcher.m_boxes.empty());

    // A failure, with no browser to fall back on: the box comes once the answer does.
    m_opener.desktopResults = {31};
    Click();
    EXPECT_TRUE(m_label.IsVisited()) << "nothing is decided before the answer";
    EXPECT_TRUE(catcher.m_boxes.empty());
    m_opener.FinishDesktop();
    EXPECT_FALSE(m_label.IsVisited());
    EXPECT_EQ(m_trace.Take(), (QStringList{"desktop " + kTarget, "browser command"}));
    ASSERT_EQ(catcher.m_boxes.size(), 1u);
    EXPECT_EQ(catcher.m_boxes[0].text, CLinkLabel::OpenErrorText(31));
}

// A link whose box closed before the desktop answered is not touched by the answer.
TEST(LinkLabelLifetime, AnswerAfterTheLabelIsGoneIsDropped) {
    CWindowTrace trace;
    CFakeLinkOpener opener{trace};
    opener.deferDesktop = true;
    {
        QWidget window;
        CLinkLabel label(opener, "link", &window);
        label.Attach();
        // The callback fails the test if it runs at all. The label dies at the end of this block
        // with its request still open, while the opener lives on.
        label.OpenTarget("/x/help.txt", [](int) { ADD_FAILURE() << "answered a dead label"; });
    }
    EXPECT_EQ(opener.FinishDesktop(), 1);
    EXPECT_EQ(trace.Take(), QStringList{"desktop /x/help.txt"});
}

TEST_F(LinkLabelTest, OpenTargetFallsBackToTheBrowserOnAnyDesktopFailure) {
    struct Case {
        const char* name;
        // The queued codes of the desktop, and below those of the browser's start; an empty start
        // queue belongs to a case that must not reach a start.
        std::deque<int> desktop;
        QString command;
        std::deque<int> start;
        QStringList trace;
        int result;
    };
    const QString desktop = "desktop " + kTarget;
    const QString longCommand = "browse " + QString(600, 'x');
    // The result is the desktop's code unless a browser start was tried, and then it is the
    // start's: 2 followed by 33 gives 33, and 31 followed by 2 gives 2. In the trace a bar
    // separates program and arguments: the quotes around %1 are gone, while the target keeps its
    // own quotes and its space as one argument.
    const Case cases[] = {
        {"desktop opens", {42}, "browse %1", {}, {desktop}, 42},
        {"missing file, browser starts",
         {2},
         "browse --new \"%1\"",
         {33},
         {desktop, "browser command", "start browse|--new|" + kTarget},
         33},
        {"browser fails to start",
         {31},
         "browse %1",
         {2},
         {desktop, "browser command", "start browse|" + kTarget},
         2},
        {"no browser", {31}, "", {}, {desktop, "browser command"}, 31},
        {"browser command too long", {2}, longCommand, {}, {desktop, "browser command"}, 2},
        {"browser command names no program", {5}, "\"%1\"", {}, {desktop, "browser command"}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_opener.desktopResults = c.desktop;
        m_opener.browserCommand = c.command;
        m_opener.startResults = c.start;
        m_trace.Take();
        // No case expects -1, so a callback that never ran shows as a failure. The fake answers
        // before OpenTarget returns, so the result can be read right after it.
        int result = -1;
        m_label.OpenTarget(kTarget, [&](int code) { result = code; });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(m_trace.Take(), c.trace);
    }
}

TEST(LinkLabelErrorText, EveryCodeHasItsOwnReason) {
    // The codes 7, 33 and -1 have no reason of their own and get the general one, which names the
    // number.
    const std::pair<int, const char*> cases[] = {
        {0, "系统资源不足。"},     {2, "找不到指定的文件。"},      {3, "找不到指定的文件夹。"},
        {5, "没有打开它的权限。"}, {31, "没有可以打开它的程序。"}, {7, "未知错误 (7)。"},
        {33, "未知错误 (33)。"},   {-1, "未知错误 (-1)。"},
    };
    for (const auto& [code, reason] : cases) {
        EXPECT_EQ(CLinkLabel::OpenErrorText(code),
                  QString::fromUtf8("无法打开链接:\n\n") + QString::fromUtf8(reason))
            << code;
    }
}

// Before it is attached a label only stores its target; attaching measures it and gives the
// tooltip, and fills in whichever of text and target is missing from the other.
TEST(LinkLabelAttach, FillsTextAndTargetFromEachOtherAndFitsTheText) {
    CWindowTrace trace;
    CFakeLinkOpener opener{trace};
    QWidget window;
    window.setFont(DialogFont());
    struct Case {
        QString text, target, shownText, storedTarget;
    };
    const Case cases[] = {
        {"帮助", "", "帮助", "帮助"},
        {"", "mailto:a@b.c", "mailto:a@b.c", "mailto:a@b.c"},
        {"请写信给我!", "mailto:a@b.c", "请写信给我!", "mailto:a@b.c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        CLinkLabel label(opener, c.text, &window);
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label.setGeometry(5, 6, 300, 40);
        label.SetTarget(c.target);
        // The target alone changes neither size nor tooltip; both wait for Attach.
        EXPECT_EQ(label.size(), QSize(300, 40));
        EXPECT_TRUE(label.toolTip().isEmpty());
        label.Attach();
        EXPECT_EQ(label.text(), c.shownText);
        EXPECT_EQ(label.Target(), c.storedTarget);
        EXPECT_EQ(label.toolTip(), c.storedTarget);
        // The text is measured underlined even when the label is not, so the size also holds the
        // hovered look.
        QFont underlined = label.font();
        underlined.setUnderline(true);
        const QSize text = QFontMetrics(underlined).size(Qt::TextSingleLine, c.shownText);
        EXPECT_EQ(label.geometry(), QRect(QPoint(5, 6), text));
        EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
        label.SetTarget("/new/target");
        EXPECT_EQ(label.toolTip(), "/new/target");
    }
}

TEST(LinkLabelFit, KeepsTheEdgeItsAlignmentNames) {
    CWindowTrace trace;
    CFakeLinkOpener opener{trace};
    QWidget window;
    window.setFont(DialogFont());
    // Odd sizes make the rounding of the centred case visible: a text 30 wide gives halfWidth (101
    // - 30) / 2 = 35, so the label starts at 45 and is 101 - 70 = 31 wide, one more than its text.
    const QRect place(10, 20, 101, 41);
    struct Case {
        Qt::Alignment alignment;
        const char* name;
    };
    const Case cases[] = {{Qt::AlignLeft | Qt::AlignTop, "left top"},
                          {Qt::AlignRight | Qt::AlignTop, "right top"},
                          {Qt::AlignHCenter | Qt::AlignVCenter, "centred"},
                          {Qt::AlignLeft | Qt::AlignBottom, "left bottom"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CLinkLabel label(opener, "link", &window);
        label.setAlignment(c.alignment);
        label.setGeometry(place);
        label.Attach();
        QFont underlined = label.font();
        underlined.setUnderline(true);
        const QSize text = QFontMetrics(underlined).size(Qt::TextSingleLine, "link");
        const int halfWidth = (place.width() - text.width()) / 2;
        const int halfHeight = (place.height() - text.height()) / 2;
        // This is already the answer for left top, and for left bottom too: no branch below moves
        // the rectangle for AlignBottom, so the label keeps the top edge.
        QRect expected(place.topLeft(), text);
        if (c.alignment & Qt::AlignRight)
            expected.moveLeft(place.x() + place.width() - text.width());
        if (c.alignment & Qt::AlignHCenter) {
            // setLeft moves only the left edge and so changes the width, which is why the width is
            // set after it. The vertical case below works the same way.
            expected.setLeft(place.left() + halfWidth);
            expected.setWidth(place.width() - 2 * halfWidth);
        }
        if (c.alignment & Qt::AlignVCenter) {
            expected.setTop(place.top() + halfHeight);
            expected.setHeight(place.height() - 2 * halfHeight);
        }
        EXPECT_EQ(label.geometry(), expected);
    }
}

}  // namespace
