// SPDX-License-Identifier: MIT
#include "ui/about_dlg.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

#include "i18n/game_texts.h"
#include "sound/cue_player.h"
#include "ui/dialog_buttons.h"
#include "ui/dialog_font.h"
#include "ui/dialog_units.h"
#include "ui/link_label.h"
#include "ui/text_room.h"

#ifndef PELLTAR_CONTACT_MAIL
#define PELLTAR_CONTACT_MAIL "pelltar@example.org"
#endif

namespace {

QLabel* AddText(QWidget* parent, const QString& text, QRect place) {
    auto* label = new QLabel(text, parent);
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

    auto* okButton = new QPushButton(tr("确定"), this);
    okButton->setObjectName("okButton");
    // Inside the box's sunken edge, clear of the text above it, with a margin to the corner.
    okButton->setGeometry(DluRect(201, 103, 47, 14));
    AddPicture(this, ":/pictures/about.png", DluRect(0, 0, 80, 121));
    // The name and version take two lines: one line of the width the box gives cannot hold it.
    QLabel* title = AddText(this, tr("PelltarV1.20 单机版 Linux通用版"), DluRect(123, 11, 91, 16));
    title->setWordWrap(true);
    AddPicture(this, ":/pictures/icon.png", DluRect(97, 5, 21, 21));
    QLabel* lines[] = {
        AddText(this, tr("本版由 Pelltar 开发组以 Qt 重写"), DluRect(88, 32, 153, 8)),
        AddText(this, tr("Pelltar 单机版/网络版  Linux通用版"), DluRect(86, 49, 157, 8)),
        AddText(this, tr("敬请大家观注!"), DluRect(140, 64, 53, 8)),
        nullptr,
    };
    QLabel* question = AddText(this, tr("如有任何问题和意见，"), DluRect(102, 78, 81, 8));
    m_mailLink = new CLinkLabel(opener, tr("请写信给我!"), this);
    m_mailLink->setObjectName("mailLink");
    m_mailLink->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_mailLink->setGeometry(DluRect(183, 77, 45, 8));
    lines[3] = AddText(this, tr("请支持我的其它作品！"), DluRect(123, 93, 81, 8));
    m_helpLink = new CLinkLabel(m_helpOpener, tr("帮助"), this);
    m_helpLink->setObjectName("helpLink");
    m_helpLink->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_helpLink->setGeometry(DluRect(222, 11, 17, 8));

    m_mailLink->SetTarget(QStringLiteral("mailto:") + ContactMail());
    m_helpLink->SetTarget(appDirectory + HelpFileName());
    m_mailLink->Attach();
    m_helpLink->Attach();
    FitTexts(title, lines, question);

    // "确定" is the box's one default button, by choice and not by Qt's auto-default.
    ClearAutoDefault(*this);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &CAboutDlg::OnOK);
    okButton->setFocus();
}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::CHelpOpener::OpenWithDesktop(const QString&, QObject*, CFinished finished) {
    emit m_dialog.HelpWanted();
    finished(kOpened);
}

// Room for the texts of the language shown, within the box beside its picture: a line longer than
// its place widens about its centre, the name and version wraps over a wider place before the help
// link, and the question with the mail link after it stays one row, centred where it was. The
// game's own texts fit the box as it is laid out.
void CAboutDlg::FitTexts(QLabel* title, const std::span<QLabel* const> lines, QLabel* question) {
    const int left = DluX(80) + DluX(4);
    const int right = width() - DluX(4);
    for (QLabel* line : lines) Widen(*line, WidthForText(*line), EAnchor::Centre, left, right);
    WidenToWrap(*title, m_helpLink->x() - DluX(2));
    const int needed = WidthForText(*question);
    if (needed <= question->width()) return;
    // The Chinese question ends in a wide comma; any other keeps a blank's room before the link.
    const int gap = std::max(m_mailLink->x() - question->geometry().right() - 1,
                             question->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    const int row = needed + gap + m_mailLink->width();
    const int centre = (question->x() + m_mailLink->geometry().right()) / 2;
    const int start = std::clamp(centre - row / 2, left, std::max(left, right - row));
    question->setGeometry(start, question->y(), needed, question->height());
    m_mailLink->move(start + needed + gap, m_mailLink->y());
}

QString CAboutDlg::ContactMail() {
    return QStringLiteral(PELLTAR_CONTACT_MAIL);
}

void CAboutDlg::OnOK() {
    m_cue.PlayCue(ECue::Set);
    accept();
}
