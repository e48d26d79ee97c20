// SPDX-License-Identifier: MIT
#include "ui/net_chat_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "session/net_match.h"
#include "ui/dialog_buttons.h"
#include "ui/dialog_font.h"

namespace {

// What fits a chat line on the wire even in three-byte characters.
constexpr int MaxTyped = 40;

}  // namespace

// The match is held by reference and must outlive the dialog, which asks it for the connection
// state and the other player's name when needed.
CNetChatDlg::CNetChatDlg(CNetMatch& match, QWidget* parent) : QDialog(parent), m_match(match) {
    setWindowTitle(tr("聊天"));
    setFont(DialogFont());
    m_lines = new QPlainTextEdit(this);
    m_lines->setObjectName("chatLines");
    m_lines->setReadOnly(true);
    m_lines->setMaximumBlockCount(KeptLines);
    m_lines->setMinimumSize(320, 140);
    // The lines can be selected with the mouse; the keys go to the line being typed.
    m_lines->setFocusPolicy(Qt::ClickFocus);
    m_line = new QLineEdit(this);
    m_line->setObjectName("chatLine");
    m_line->setMaxLength(MaxTyped);
    m_send = new QPushButton(tr("发送"), this);
    m_send->setObjectName("sendButton");
    m_state = new QLabel(this);
    m_state->setObjectName("chatState");
    m_state->setTextFormat(Qt::PlainText);
    auto* typed = new QHBoxLayout;
    typed->addWidget(m_line, 1);
    typed->addWidget(m_send);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lines, 1);
    layout->addLayout(typed);
    layout->addWidget(m_state);
    ClearAutoDefault(*this);
    m_line->setFocus();

    connect(m_line, &QLineEdit::returnPressed, this, &CNetChatDlg::OnSend);
    connect(m_send, &QPushButton::clicked, this, &CNetChatDlg::OnSend);
    connect(&m_match, &CNetMatch::Joined, this, &CNetChatDlg::ShowConnected);
    connect(&m_match, &CNetMatch::Lost, this, &CNetChatDlg::ShowConnected);
    // The match may already be joined or lost by now, and no signal would come to tell it.
    ShowConnected();
}

void CNetChatDlg::Heard(const QString& text) {
    // Both values go into one arg call, so a "%2" inside the name stays as it is instead of being
    // replaced by the text.
    m_lines->appendPlainText(tr("%1: %2").arg(m_match.RemoteName(), text));
}

void CNetChatDlg::OnSend() {
    const QString text = m_line->text();
    // Only the test for a blank line trims; the text goes out as typed. When Say refuses it, the
    // line stays in the edit to be sent again.
    if (text.trimmed().isEmpty() || !m_match.Say(text)) return;
    m_lines->appendPlainText(tr("我: %1").arg(text));
    m_line->clear();
}

void CNetChatDlg::PlaceBeside(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect screen = window.screen()->availableGeometry();
    const QSize size = sizeHint();
    constexpr int Gap = 8;
    // With a window from x 100 to 899 the dialog starts at 907. If it is 340 wide and the screen
    // ends at 1199, 1247 is too far, and the left side gives 100 - 8 - 340 = -248, off a screen
    // starting at 0, so it goes below.
    QPoint at(frame.right() + Gap, frame.top());
    if (at.x() + size.width() > screen.right()) at.setX(frame.left() - Gap - size.width());
    if (at.x() < screen.left()) at = QPoint(frame.left(), frame.bottom() + Gap);
    // The inner max keeps the upper bound from falling under the lower one when the dialog is
    // larger than the screen, which std::clamp does not allow; the left and top edges then win.
    at.setX(
        std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() - size.width())));
    at.setY(
        std::clamp(at.y(), screen.top(), std::max(screen.top(), screen.bottom() - size.height())));
    move(at);
}

void CNetChatDlg::ShowConnected() {
    const bool connected = m_match.Connected();
    m_line->setEnabled(connected);
    m_send->setEnabled(connected);
    // The label is hidden while connected, so it takes no room in the layout.
    m_state->setText(connected ? QString() : tr("对方不在线,发不出消息。"));
    m_state->setVisible(!connected);
}
