// SPDX-License-Identifier: MIT
#include "ui/about_dlg.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "store/cue_player.h"
#include "ui/dialog_buttons.h"
#include "ui/dialog_font.h"
#include "ui/dialog_units.h"
#include "ui/link_label.h"

#ifndef PELLTAR_CONTACT_MAIL
#define PELLTAR_CONTACT_MAIL "pelltar@example.org"
#endif

namespace {

QLabel* AddText(QWidget* parent, const char* text, QRect place) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place);
    return label;
}

QLabel* AddPicture(QWidget* parent, const char* resource, QRect place) {
    auto* label = new QLabel(parent);
    // A missing picture leaves an empty place rather than stopping the box.
    label->setPixmap(QPixmap(QString::fromLatin1(resource)));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place);
    return label;
}

}  // namespace

CAboutDlg::CAboutDlg(CCuePlayer& cue, CLinkOpener& opener, const QString& appDirectory,
                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint), m_cue(cue) {
    setFont(DialogFont());
    setFixedSize(DluX(252), DluY(121));

    // The thin sunken edge around the whole box, beneath every other control.
    auto* edge = new QFrame(this);
    edge->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    edge->setLineWidth(1);
    edge->setGeometry(rect());

    auto* okButton = new QPushButton(QString::fromUtf8("确定"), this);
    okButton->setObjectName("okButton");
    // Inside the box's sunken edge, clear of the text above it, with a margin to the corner.
    okButton->setGeometry(DluRect(201, 103, 47, 14));
    AddPicture(this, ":/pictures/about.png", DluRect(0, 0, 80, 121));
    // The name and version take two lines: one line of the width the box gives cannot hold it.
    AddText(this, "PelltarV1.20 单机版 Linux通用版", DluRect(123, 11, 91, 16))->setWordWrap(true);
    AddPicture(this, ":/pictures/icon.png", DluRect(97, 5, 21, 21));
    AddText(this, "本版由 Pelltar 开发组以 Qt 重写", DluRect(88, 32, 153, 8));
    AddText(this, "Pelltar 单机版/网络版  Linux通用版", DluRect(86, 49, 157, 8));
    AddText(this, "敬请大家观注!", DluRect(140, 64, 53, 8));
    AddText(this, "如有任何问题和意见，", DluRect(102, 78, 81, 8));
    m_mailLink = new CLinkLabel(opener, QString::fromUtf8("请写信给我!"), this);
    m_mailLink->setObjectName("mailLink");
    m_mailLink->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_mailLink->setGeometry(DluRect(183, 77, 45, 8));
    AddText(this, "请支持我的其它作品！", DluRect(123, 93, 81, 8));
    m_helpLink = new CLinkLabel(opener, QString::fromUtf8("帮助"), this);
    m_helpLink->setObjectName("helpLink");
    m_helpLink->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_helpLink->setGeometry(DluRect(222, 11, 17, 8));

    m_mailLink->SetTarget(QStringLiteral("mailto:") + ContactMail());
    m_helpLink->SetTarget(appDirectory + QStringLiteral("help.txt"));
    m_mailLink->Attach();
    m_helpLink->Attach();

    // "确定" is the box's one default button, by choice and not by Qt's auto-default.
    ClearAutoDefault(*this);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &CAboutDlg::OnOK);
    okButton->setFocus();
}

CAboutDlg::~CAboutDlg() = default;

QString CAboutDlg::ContactMail() {
    return QStringLiteral(PELLTAR_CONTACT_MAIL);
}

void CAboutDlg::OnOK() {
    m_cue.PlayCue(ECue::Set);
    accept();
}
