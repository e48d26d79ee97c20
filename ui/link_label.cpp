// SPDX-License-Identifier: MIT
#include "ui/link_label.h"

#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

#include "ui/open_link.h"
#include "ui/sized_message_box.h"

// Shows a line of text as a link and hands its target to the opener when clicked. Attach has to
// run first: it sets up the fonts, the cursor and the mouse tracking, and until then the setters
// only store their values. A mouse move starts the hover look and a timer that ends it once the
// cursor has left. A click goes through OnClicked and OpenTarget to OnOpened, which marks the link
// visited or reports the error; m_opening lets one opening run at a time.
CLinkLabel::CLinkLabel(CLinkOpener& opener, const QString& text, QWidget* parent)
    : QLabel(text, parent), m_opener(opener) {
    setTextFormat(Qt::PlainText);
}

CLinkLabel::~CLinkLabel() = default;

void CLinkLabel::Attach() {
    if (m_attached) return;
    // Mouse moves without a pressed button are what start the hover tracking.
    setMouseTracking(true);
    // Text and target stand in for each other, so a label given just one of them still works.
    if (m_target.isEmpty()) m_target = text();
    if (text().isEmpty()) setText(m_target);
    // Both fonts are copied from the label's font at this moment; one set later is replaced at the
    // next hover.
    m_plainFont = font();
    m_underlineFont = font();
    m_underlineFont.setUnderline(true);
    // Set before the calls below, since FitToText returns at once while this is false.
    m_attached = true;
    FitToText();
    setCursor(Qt::PointingHandCursor);
    // This replaces a mode chosen before Attach, so a link that is to stay underlined needs its
    // SetUnderlineMode call afterwards.
    SetUnderlineMode(UnderlineOnHover);
    setToolTip(m_target);
}

void CLinkLabel::SetTarget(const QString& target) {
    m_target = target;
    if (!m_attached) return;
    FitToText();
    setToolTip(target);
}

void CLinkLabel::SetVisited(bool visited) {
    m_visited = visited;
    if (m_attached) repaint();
}

void CLinkLabel::SetUnderlineMode(UnderlineMode mode) {
    if (mode == m_underlineMode) return;
    if (m_attached) {
        setFont(mode == UnderlineAlways ? m_underlineFont : m_plainFont);
        repaint();
    }
    m_underlineMode = mode;
}

QColor CLinkLabel::TextColor() const {
    if (m_hovering) return m_hoverColor;
    return m_visited ? m_visitedColor : m_linkColor;
}

void CLinkLabel::OpenTarget(const QString& target, CLinkOpener::CFinished finished) {
    OpenLink(m_opener, target, this, std::move(finished));
}

QString CLinkLabel::OpenErrorText(int code) {
    QString reason;
    switch (code) {
        case 0:
            reason = tr("系统资源不足。");
            break;
        case 2:
            reason = tr("找不到指定的文件。");
            break;
        case 3:
            reason = tr("找不到指定的文件夹。");
            break;
        case 5:
            reason = tr("没有打开它的权限。");
            break;
        case 31:
            reason = tr("没有可以打开它的程序。");
            break;
        default:
            reason = tr("未知错误 (%1)。").arg(code);
            break;
    }
    return tr("无法打开链接:\n\n%1").arg(reason);
}

void CLinkLabel::ShowOpenError(int code, QWidget* over) {
    // Centred on the window the link was in, titled as the game's boxes are.
    CSizedMessageBox box(QMessageBox::Warning, tr("提示"), OpenErrorText(code),
                         over != nullptr ? over->window() : QApplication::activeWindow());
    box.setDefaultButton(box.addButton(QMessageBox::Ok));
    box.exec();
}

// Shrinks or grows the label to its text, so that only the text reacts to the mouse, keeping the
// side or centre that the alignment names in place. It measures with the underlined font, so
// hovering needs no new size.
void CLinkLabel::FitToText() {
    if (!m_attached || !m_fitToText) return;
    const QSize border = size() - contentsRect().size();
    const QSize text = QFontMetrics(m_underlineFont).size(Qt::TextSingleLine, this->text());
    const int wantedWidth = text.width() + border.width();
    const int wantedHeight = text.height() + border.height();
    QRect place = geometry();
    if (alignment() & Qt::AlignVCenter) {
        const int half = (place.height() - wantedHeight) / 2;
        place.adjust(0, half, 0, -half);
    } else {
        place.setHeight(wantedHeight);
    }
    if (alignment() & Qt::AlignHCenter) {
        // A label 100 wide with a text of 60 moves each side in by 20. A text wider than the label
        // makes the half negative, and the sides move out instead.
        const int half = (place.width() - wantedWidth) / 2;
        place.adjust(half, 0, -half, 0);
    } else if (alignment() & Qt::AlignRight) {
        // Moving the left edge alone keeps the right one: from x 0, width 100, a text of 60 puts
        // the left at 40.
        place.setLeft(place.left() + place.width() - wantedWidth);
    } else {
        place.setWidth(wantedWidth);
    }
    setGeometry(place);
}

void CLinkLabel::paintEvent(QPaintEvent*) {
    // The background is left to the window beneath, so the link sits on the skin's own colour.
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(TextColor());
    painter.drawText(contentsRect(), static_cast<int>(alignment()) | Qt::TextSingleLine, text());
}

void CLinkLabel::mouseMoveEvent(QMouseEvent* event) {
    if (!m_hovering) {
        m_hovering = true;
        if (m_underlineMode == UnderlineOnHover) setFont(m_underlineFont);
        repaint();
        // Started by the first move only; from then on the timer watches the cursor, so no leave
        // event is needed to end the hover.
        m_hoverTimer.start(kHoverTickMs, this);
    }
    QLabel::mouseMoveEvent(event);
}

void CLinkLabel::timerEvent(QTimerEvent* event) {
    // Also after a click, which leaves the timer running with the link already idle.
    if (!rect().contains(mapFromGlobal(QCursor::pos()))) {
        m_hoverTimer.stop();
        m_hovering = false;
        if (m_underlineMode != UnderlineAlways) setFont(m_plainFont);
        repaint();
    }
    QLabel::timerEvent(event);
}

void CLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A press dragged off the link and let go outside opens nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        OnClicked();
    }
}

void CLinkLabel::OnClicked() {
    // The timer and the font are left as they are: the next move or tick sets them right.
    m_hovering = false;
    if (m_opening) return;
    // Set before the call, because an answer given within it would clear the flag too early and
    // leave the link deaf to later clicks.
    m_opening = true;
    OpenTarget(m_target, [this](int result) { OnOpened(result); });
}

void CLinkLabel::OnOpened(int result) {
    // The link turns visited only once the desktop has said that it opened.
    m_opening = false;
    // Results follow the convention of Windows' ShellExecute: 33 and up is success, 32 and below
    // an error code. A failure also takes back an earlier visited mark.
    m_visited = result > 32;
    if (m_visited) {
        SetVisited(true);
    } else {
        QApplication::beep();
        ShowOpenError(result, this);
    }
}
