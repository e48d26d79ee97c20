// SPDX-License-Identifier: MIT
#include "ui/net_dlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>
#include <random>

#include "session/net_match.h"
#include "session/net_texts.h"
#include "ui/dialog_buttons.h"
#include "ui/dialog_font.h"

namespace {

// Offers hosting and joining side by side and turns the buttons into calls on the match, whose
// signals bring the outcome back: Joined closes the dialog, while Lost and Refused write to the
// state line. The dialog owns no connection, so the match must outlive it, and closing the dialog
// does not stop a hosting. Both port boxes share one range, which fits a quint16, so the casts
// made when hosting or joining lose nothing.
QSpinBox* PortBox(QWidget* parent, const char* name) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(1024, 65535);
    box->setValue(CNetDlg::DefaultPort);
    return box;
}

}  // namespace

CNetDlg::CNetDlg(CNetMatch& match, QWidget* parent) : QDialog(parent), m_match(match) {
    setWindowTitle(tr("网络对弈"));
    setFont(DialogFont());

    auto* hostBox = new QGroupBox(tr("主持一局"), this);
    auto* hostForm = new QFormLayout(hostBox);
    m_hostPort = PortBox(hostBox, "hostPort");
    hostForm->addRow(tr("端口:"), m_hostPort);
    m_black = new QComboBox(hostBox);
    m_black->setObjectName("blackChoice");
    // The position of each entry is cast to ENetBlack in OnHost, so the order here must stay that
    // of the enum.
    m_black->addItems({tr("我执黑"), tr("对方执黑"), tr("随机")});
    hostForm->addRow(tr("第一局:"), m_black);
    auto* host = new QPushButton(tr("开始主持"), hostBox);
    host->setObjectName("hostButton");
    hostForm->addRow(host);
    m_hostInfo = new QLabel(hostBox);
    m_hostInfo->setObjectName("hostInfo");
    m_hostInfo->setTextFormat(Qt::PlainText);
    // The address and the code can be copied, by mouse or from the keyboard (Tab reaches them
    // while they show), to be passed on.
    m_hostInfo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_hostInfo->setFocusPolicy(Qt::StrongFocus);
    m_hostInfo->hide();
    hostForm->addRow(m_hostInfo);

    auto* joinBox = new QGroupBox(tr("加入一局"), this);
    auto* joinForm = new QFormLayout(joinBox);
    m_address = new QLineEdit(QStringLiteral("127.0.0.1"), joinBox);
    m_address->setObjectName("joinAddress");
    m_address->setMaxLength(255);
    joinForm->addRow(tr("地址:"), m_address);
    m_joinPort = PortBox(joinBox, "joinPort");
    joinForm->addRow(tr("端口:"), m_joinPort);
    m_code = new QLineEdit(joinBox);
    m_code->setObjectName("joinCode");
    // The validator keeps out everything but digits, yet lets a shorter code stand while it is
    // being typed; OnJoin therefore checks the length itself.
    m_code->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{4}")), m_code));
    joinForm->addRow(tr("加入码:"), m_code);
    auto* join = new QPushButton(tr("加入"), joinBox);
    join->setObjectName("joinButton");
    joinForm->addRow(join);

    m_state = new QLabel(this);
    m_state->setObjectName("netState");
    m_state->setTextFormat(Qt::PlainText);
    m_state->setWordWrap(true);
    m_stop = new QPushButton(tr("停止"), this);
    m_stop->setObjectName("stopButton");
    auto* close = new QPushButton(tr("关闭"), this);
    close->setObjectName("closeButton");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_stop);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(hostBox);
    boxes->addWidget(joinBox);
    layout->addLayout(boxes);
    layout->addWidget(m_state);
    layout->addLayout(buttons);
    ClearAutoDefault(*this);

    connect(host, &QPushButton::clicked, this, &CNetDlg::OnHost);
    connect(join, &QPushButton::clicked, this, &CNetDlg::OnJoin);
    connect(m_stop, &QPushButton::clicked, this, &CNetDlg::OnStop);
    // Only hides the dialog; the match goes on as it was, and only the stop button ends it.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(&m_match, &CNetMatch::Joined, this, [this] { accept(); });
    connect(&m_match, &CNetMatch::Lost, this, [this](ENetFault fault) {
        ShowState(NetFaultText(fault));
        // A joiner that did not get through has nothing left to stop.
        m_stop->setEnabled(m_match.Hosting());
    });
    // A joiner turned away leaves the host waiting for the right one, and the host is told so.
    connect(&m_match, &CNetMatch::Refused, this, [this](ENetFault fault) {
        QString text = NetRefusedText(fault);
        // The waiting line is added only while nobody is connected; a joiner refused during a
        // running game must not make it look as if the host were still waiting.
        if (!m_match.Connected()) text += u'\n' + tr("等待对方加入...");
        ShowState(text);
    });
    // A hosting may have begun before this dialog was made, and it must be possible to stop it
    // from here.
    m_stop->setEnabled(m_match.Hosting());
}

QString CNetDlg::Code() const {
    // Pads with zeros to four digits, so 42 shows as 0042, the length OnJoin asks for.
    return QStringLiteral("%1").arg(m_hostCode, 4, 10, QLatin1Char('0'));
}

void CNetDlg::ShowState(const QString& text) {
    m_state->setText(text);
}

void CNetDlg::ShowHostInfo(const QString& text) {
    m_hostInfo->setText(text);
    // A hidden label also drops out of the Tab chain, so the keyboard never stops at an empty one.
    m_hostInfo->setVisible(!text.isEmpty());
}

void CNetDlg::OnHost() {
    // Gives 0 to 9999, every value that four digits can write. It is drawn before Host is called,
    // so a failed attempt replaces the code as well.
    m_hostCode = static_cast<int>(std::random_device{}() % 10000);
    const ENetBlack black = static_cast<ENetBlack>(m_black->currentIndex());
    if (!m_match.Host(m_match.ListenAddress(), static_cast<quint16>(m_hostPort->value()),
                      m_hostCode, black)) {
        // Clears the address and code of an earlier hosting, since the code shown there is no
        // longer the one in m_hostCode.
        ShowHostInfo(QString());
        ShowState(tr("端口 %1 用不了,请换一个。").arg(m_hostPort->value()));
        return;
    }
    // The port is read back from the match, not from the box. Further addresses go on lines of
    // their own, indented by the spaces in the separator.
    ShowHostInfo(tr("地址: %1\n端口: %2\n加入码: %3")
                     .arg(m_match.Addresses().join(QStringLiteral("\n      ")))
                     .arg(m_match.Port())
                     .arg(Code()));
    ShowState(tr("等待对方加入..."));
    m_stop->setEnabled(true);
}

void CNetDlg::OnJoin() {
    const QString address = m_address->text().trimmed();
    // Nothing has been changed yet at this point, so an incomplete form leaves a running hosting
    // and its details as they are.
    if (address.isEmpty() || m_code->text().size() != 4) {
        ShowState(tr("请填写地址和四位加入码。"));
        return;
    }
    ShowHostInfo(QString());
    // The code travels as a number: "0042" becomes 42, the same value a host showing 0042 holds.
    // Whether the join worked is learned later, through the match's signals.
    m_match.Join(address, static_cast<quint16>(m_joinPort->value()), m_code->text().toInt());
    ShowState(tr("连接中..."));
    m_stop->setEnabled(true);
}

void CNetDlg::OnStop() {
    // The match is stopped before the texts are set, so the closing message replaces whatever a
    // signal raised during the call may have written.
    m_match.Stop();
    ShowHostInfo(QString());
    ShowState(tr("网络对弈已结束。"));
    m_stop->setEnabled(false);
}
