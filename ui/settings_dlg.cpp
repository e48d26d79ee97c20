// SPDX-License-Identifier: MIT
#include "ui/settings_dlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <limits>

#include <QFileInfo>

#include "core/types.h"
#include "session/rule_texts.h"
#include "sound/cue_player.h"
#include "store/info_store.h"
#include "store/settings_schema.h"
#include "ui/dialog_buttons.h"
#include "ui/dialog_font.h"
#include "ui/dialog_units.h"
#include "ui/file_dialogs.h"
#include "ui/message_box.h"
#include "ui/text_room.h"

namespace {

// At most maxBytes of UTF-8, never ending inside a character.
QString CutToBytes(const QString& text, int maxBytes) {
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() <= maxBytes) return text;
    qsizetype end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80) --end;
    return QString::fromUtf8(bytes.left(end));
}

// A style's indicator may be taller than the template's row: the button then grows about the
// row's centre instead of being clipped.
void FitIndicator(QAbstractButton* button) {
    const int needed = button->sizeHint().height();
    if (needed <= button->height()) return;
    QRect place = button->geometry();
    place.translate(0, -(needed - place.height()) / 2);
    place.setHeight(needed);
    button->setGeometry(place);
}

QRadioButton* AddRadio(QWidget* parent, QButtonGroup* group, int index, const char* name,
                       const QString& text, QRect place) {
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(QString::fromLatin1(name));
    radio->setGeometry(place);
    FitIndicator(radio);
    // Radio buttons are reached by clicking, not by Tab.
    radio->setFocusPolicy(Qt::ClickFocus);
    group->addButton(radio, index);
    return radio;
}

// Selects the button of index, or none when index is outside the group.
void SelectInGroup(QButtonGroup* group, int index) {
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons()) button->setChecked(group->id(button) == index);
    group->setExclusive(true);
}

}  // namespace

CSettingsDlg::CSettingsDlg(CInfoStore& store, CCuePlayer& cue, QWidget* parent, bool gameInPlay,
                           CFileDialogs* files, CMessageService* messages)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_store(store),
      m_cue(cue),
      m_files(files),
      m_messages(messages) {
    m_playerName = Settings::ReadUser(m_store);
    m_bossKey = Settings::ReadNumber(m_store, Settings::BossKey);
    m_mode = Settings::ReadNumber(m_store, Settings::Mode);
    m_level = Settings::ReadNumber(m_store, Settings::Level);
    m_sound = Settings::ReadChoice(m_store, Settings::Sound);
    m_enginePath = Settings::ReadEnginePath(m_store);
    m_rule = Settings::ReadRule(m_store);

    setWindowTitle(tr("功能设置"));
    setFont(DialogFont());
    setFixedSize(DluX(163), DluY(174));

    // Created in the order of the tab chain; the group boxes come last so they lie beneath.
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName("nameEdit");
    m_nameEdit->setGeometry(DluRect(44, 13, 86, 12));
    m_bossKeyCheck = new QCheckBox(tr(" 启用老板键(SHIFT)"), this);
    m_bossKeyCheck->setObjectName("bossKeyCheck");
    m_bossKeyCheck->setGeometry(DluRect(43, 29, 83, 8));
    FitIndicator(m_bossKeyCheck);
    m_soundCheck = new QCheckBox(tr(" 音效"), this);
    m_soundCheck->setObjectName("soundCheck");
    m_soundCheck->setGeometry(DluRect(12, 155, 52, 8));
    FitIndicator(m_soundCheck);
    m_modeGroup = new QButtonGroup(this);
    AddRadio(this, m_modeGroup, 0, "modeHumanFirst", tr("人先机后"), DluRect(18, 60, 48, 10));
    AddRadio(this, m_modeGroup, 1, "modeComputerFirst", tr("机先人后"), DluRect(18, 78, 48, 10));
    AddRadio(this, m_modeGroup, 2, "modeTwoPlayers", tr("双人对弈"), DluRect(18, 96, 44, 10));
    AddRadio(this, m_modeGroup, 3, "modeNetwork", tr("网络对弈"), DluRect(18, 114, 44, 10));
    m_levelGroup = new QButtonGroup(this);
    AddRadio(this, m_levelGroup, 0, "levelWeak", tr("弱智"), DluRect(92, 59, 32, 10));
    AddRadio(this, m_levelGroup, 1, "levelNormal", tr("一般"), DluRect(92, 73, 32, 10));
    AddRadio(this, m_levelGroup, 2, "levelSmart", tr("聪明"), DluRect(92, 87, 32, 10));
    AddRadio(this, m_levelGroup, 3, "levelMaster", tr("大师"), DluRect(92, 101, 32, 10));
    AddRadio(this, m_levelGroup, static_cast<int>(AiLevel::Hosted), "levelHosted", tr("其他引擎"),
             DluRect(92, 115, 40, 10));
    m_engineButton = new QPushButton(tr("选择..."), this);
    m_engineButton->setObjectName("engineButton");
    m_engineButton->setGeometry(DluRect(116, 135, 35, 12));
    m_engineLabel = new QLabel(this);
    m_engineLabel->setObjectName("engineLabel");
    m_engineLabel->setTextFormat(Qt::PlainText);
    m_engineLabel->setGeometry(DluRect(12, 137, 100, 8));
    m_confirmButton = new QPushButton(tr("确定"), this);
    m_confirmButton->setObjectName("confirmButton");
    m_confirmButton->setGeometry(DluRect(71, 154, 37, 11));
    m_defaultsButton = new QPushButton(tr("默认"), this);
    m_defaultsButton->setObjectName("defaultsButton");
    m_defaultsButton->setGeometry(DluRect(114, 153, 35, 12));
    auto* nameLabel = new QLabel(tr("玩家名:"), this);
    nameLabel->setGeometry(DluRect(12, 15, 28, 8));
    auto* modeBox = new QGroupBox(tr("模式选择"), this);
    modeBox->setGeometry(DluRect(12, 47, 57, 83));
    auto* levelBox = new QGroupBox(tr("电脑智商"), this);
    levelBox->setGeometry(DluRect(82, 47, 55, 83));
    AddRuleChoice();
    FitTexts(modeBox, levelBox);
    if (gameInPlay) {
        // Below the buttons, as wide as the dialog within its margins.
        auto* note = new QLabel(tr("这一局还在进行: 改动从下一局开始生效。"), this);
        note->setObjectName("nextGameNote");
        note->setWordWrap(true);
        const int margin = DluX(12);
        note->setGeometry(margin, height() - DluY(4), width() - 2 * margin,
                          note->heightForWidth(width() - 2 * margin));
        setFixedSize(width(), note->geometry().bottom() + 1 + DluY(6));
    }
    modeBox->lower();
    levelBox->lower();
    // Enter is handled by the dialog itself, as "确定", which shows it as the default.
    ClearAutoDefault(*this);
    m_confirmButton->setDefault(true);
    setTabOrder(m_nameEdit, m_bossKeyCheck);
    setTabOrder(m_bossKeyCheck, m_soundCheck);
    setTabOrder(m_soundCheck, m_engineButton);
    setTabOrder(m_engineButton, m_confirmButton);
    setTabOrder(m_confirmButton, m_defaultsButton);

    // One handler per control.
    auto onClick = [this](QAbstractButton* button, void (CSettingsDlg::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, handler);
    };
    onClick(m_modeGroup->button(0), &CSettingsDlg::OnModeHumanFirst);
    onClick(m_modeGroup->button(1), &CSettingsDlg::OnModeComputerFirst);
    onClick(m_modeGroup->button(2), &CSettingsDlg::OnModeTwoPlayers);
    onClick(m_modeGroup->button(3), &CSettingsDlg::OnModeNetwork);
    onClick(m_levelGroup->button(0), &CSettingsDlg::OnLevelWeak);
    onClick(m_levelGroup->button(1), &CSettingsDlg::OnLevelNormal);
    onClick(m_levelGroup->button(2), &CSettingsDlg::OnLevelSmart);
    onClick(m_levelGroup->button(3), &CSettingsDlg::OnLevelMaster);
    onClick(m_levelGroup->button(static_cast<int>(AiLevel::Hosted)), &CSettingsDlg::OnLevelHosted);
    connect(m_engineButton, &QAbstractButton::clicked, this, [this] {
        if (ChooseEngine()) {
            m_level = static_cast<int>(AiLevel::Hosted);
            SelectInGroup(m_levelGroup, m_level);
        }
    });
    onClick(m_bossKeyCheck, &CSettingsDlg::OnBossKeyToggle);
    connect(m_soundCheck, &QAbstractButton::clicked, this,
            [this](bool on) { m_sound = on ? 1 : 0; });
    onClick(m_confirmButton, &CSettingsDlg::OnConfirm);
    onClick(m_defaultsButton, &CSettingsDlg::OnDefaults);

    DoDataExchange(false);
    ShowEngine();
    m_nameEdit->setFocus();
}

CSettingsDlg::~CSettingsDlg() = default;

// A row of its own under the groups, the sound switch and the buttons moved down to make room;
// the list is as wide as its longest choice.
void CSettingsDlg::AddRuleChoice() {
    const int top = DluY(134);
    const int row = DluY(16);
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->y() >= top) child->move(child->x(), child->y() + row);
    auto* label = new QLabel(tr("规则:"), this);
    label->setGeometry(DluRect(12, 137, 28, 8));
    Widen(*label, WidthForText(*label), EAnchor::Left, 0, std::numeric_limits<int>::max());
    m_ruleCombo = new QComboBox(this);
    m_ruleCombo->setObjectName("ruleCombo");
    // Like the radio buttons, reached by clicking, not by Tab.
    m_ruleCombo->setFocusPolicy(Qt::ClickFocus);
    for (GameRule rule : RuleChoices)
        m_ruleCombo->addItem(RuleChoiceText(rule), static_cast<int>(rule));
    // The skin's padding counts in the width the list asks for.
    m_ruleCombo->ensurePolished();
    const int left = std::max(DluX(44), label->geometry().right() + 1 + DluX(4));
    m_ruleCombo->setGeometry(left, DluY(134), std::max(DluX(93), m_ruleCombo->sizeHint().width()),
                             std::max(DluY(12), m_ruleCombo->sizeHint().height()));
    connect(m_ruleCombo, &QComboBox::activated, this,
            [this](int index) { m_rule = m_ruleCombo->itemData(index).toInt(); });
    setFixedSize(width(), height() + row);
}

// Room for the texts of the language shown: the check box and the buttons take the widths of
// their texts, each group box holds its widest button and its title, the level column moves right
// by what the mode column grew, and the dialog grows to hold them with its left margin on the
// right. The game's own texts fit the dialog as it is laid out.
void CSettingsDlg::FitTexts(QGroupBox* modeBox, QGroupBox* levelBox) {
    const int anywhere = std::numeric_limits<int>::max();
    Widen(*m_bossKeyCheck, WidthForText(*m_bossKeyCheck), EAnchor::Left, 0, anywhere);
    Widen(*m_soundCheck, WidthForText(*m_soundCheck), EAnchor::Left, 0, anywhere);
    const auto fitColumn = [&](QGroupBox* box, QButtonGroup* group) {
        int needed = std::max(box->width(), WidthForText(*box));
        for (QAbstractButton* button : group->buttons()) {
            const int indent = button->x() - box->x();
            Widen(*button, WidthForText(*button), EAnchor::Left, 0, anywhere);
            needed = std::max(needed, 2 * indent + WidthForText(*button));
        }
        const int growth = needed - box->width();
        box->resize(needed, box->height());
        return growth;
    };
    const int modeGrowth = fitColumn(modeBox, m_modeGroup);
    levelBox->move(levelBox->x() + modeGrowth, levelBox->y());
    for (QAbstractButton* button : m_levelGroup->buttons())
        button->move(button->x() + modeGrowth, button->y());
    fitColumn(levelBox, m_levelGroup);
    const int confirmGrowth =
        Widen(*m_confirmButton, WidthForText(*m_confirmButton), EAnchor::Left, 0, anywhere);
    m_defaultsButton->move(m_defaultsButton->x() + confirmGrowth, m_defaultsButton->y());
    Widen(*m_defaultsButton, WidthForText(*m_defaultsButton), EAnchor::Left, 0, anywhere);
    Widen(*m_engineButton, WidthForText(*m_engineButton), EAnchor::Left, 0, anywhere);

    const int margin = DluX(12);
    int right = width() - margin;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        right = std::max(right, child->geometry().right() + 1);
    setFixedSize(right + margin, height());
    // The engine's button at the right margin, its line taking the room before it.
    m_engineButton->move(width() - margin - m_engineButton->width(), m_engineButton->y());
    m_engineLabel->resize(m_engineButton->x() - DluX(4) - m_engineLabel->x(),
                          m_engineLabel->height());
}

void CSettingsDlg::keyPressEvent(QKeyEvent* event) {
    // Enter anywhere saves, as "确定" does: a name typed and confirmed with Enter is never lost.
    if (IsEnterKey(*event)) {
        OnConfirm();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CSettingsDlg::DoDataExchange(bool save) {
    if (save) {
        m_playerName = m_nameEdit->text();
        m_bossKey = m_bossKeyCheck->isChecked() ? 1 : 0;
        m_sound = m_soundCheck->isChecked() ? 1 : 0;
        m_mode = m_modeGroup->checkedId();
        m_level = m_levelGroup->checkedId();
        m_rule = m_ruleCombo->currentData().toInt();
        return;
    }
    m_nameEdit->setText(m_playerName);
    if (m_bossKey < 0 || m_bossKey > 2) m_bossKey = 0;
    m_bossKeyCheck->setChecked(m_bossKey != 0);
    m_soundCheck->setChecked(m_sound != 0);
    SelectInGroup(m_modeGroup, m_mode);
    SelectInGroup(m_levelGroup, m_level);
    m_ruleCombo->setCurrentIndex(std::max(0, m_ruleCombo->findData(m_rule)));
}

void CSettingsDlg::OnModeHumanFirst() {
    m_mode = 0;
}
void CSettingsDlg::OnModeComputerFirst() {
    m_mode = 1;
}
void CSettingsDlg::OnModeTwoPlayers() {
    m_mode = 2;
}
void CSettingsDlg::OnModeNetwork() {
    m_mode = static_cast<int>(GameMode::Network);
}
void CSettingsDlg::OnLevelWeak() {
    m_level = 0;
}
void CSettingsDlg::OnLevelNormal() {
    m_level = 1;
}
void CSettingsDlg::OnLevelSmart() {
    m_level = 2;
}
void CSettingsDlg::OnLevelMaster() {
    m_level = static_cast<int>(AiLevel::Master);
}
// The engine is taken only when it can be run and its path kept whole; picking the choice with
// none chosen yet asks for one, and a cancelled choice leaves the level as it was.
void CSettingsDlg::OnLevelHosted() {
    const int before = m_level;
    if (m_enginePath.isEmpty() && !ChooseEngine()) {
        m_level = before;
        SelectInGroup(m_levelGroup, m_level);
        return;
    }
    m_level = static_cast<int>(AiLevel::Hosted);
}

bool CSettingsDlg::ChooseEngine() {
    CQtFileDialogs own;
    const QString path =
        (m_files ? *m_files : static_cast<CFileDialogs&>(own)).OpenEnginePath(this);
    if (path.isEmpty()) return false;
    const QFileInfo file(path);
    if (!file.isFile() || !file.isExecutable() || path.toUtf8().size() > 254) {
        m_cue.PlayCue(ECue::Error);
        ShowEngine(tr("不能作为引擎运行: %1").arg(file.fileName()));
        return false;
    }
    m_enginePath = file.absoluteFilePath();
    ShowEngine();
    return true;
}

void CSettingsDlg::ShowEngine(const QString& fault) {
    const QString text = !fault.isEmpty() ? fault
                         : m_enginePath.isEmpty()
                             ? tr("引擎: 未选择")
                             : tr("引擎: %1").arg(QFileInfo(m_enginePath).fileName());
    m_engineLabel->setText(
        m_engineLabel->fontMetrics().elidedText(text, Qt::ElideMiddle, m_engineLabel->width()));
    m_engineLabel->setToolTip(m_enginePath.isEmpty()
                                  ? QString()
                                  : QStringLiteral("<p>%1</p>").arg(m_enginePath.toHtmlEscaped()));
}

void CSettingsDlg::OnBossKeyToggle() {
    m_bossKey = m_bossKey == 0 ? 1 : 0;
}

void CSettingsDlg::OnDefaults() {
    m_level = 2;
    m_bossKey = 1;
    m_sound = 1;
    m_mode = 0;
    m_rule = static_cast<int>(GameRule::Freestyle);
    m_playerName = QStringLiteral("player");
    DoDataExchange(false);
    m_cue.PlayCue(ECue::Set);
}

void CSettingsDlg::OnConfirm() {
    // The fifth choice needs an engine to play.
    if (m_levelGroup->checkedId() == static_cast<int>(AiLevel::Hosted) && m_enginePath.isEmpty() &&
        !ChooseEngine())
        return;
    m_playerName = CutToBytes(m_nameEdit->text(), kNameMaxBytes);
    const EFileWrite written = Settings::WriteDialogChoices(
        m_store, {m_mode, m_level, m_bossKey, m_sound, m_rule, m_playerName, m_enginePath});
    // The dialog stays with every choice in it, to be confirmed again or cancelled.
    if (written != EFileWrite::Written) {
        m_cue.PlayCue(ECue::Error);
        CMessageBox own;
        (m_messages ? *m_messages : static_cast<CMessageService&>(own))
            .Show(this,
                  written == EFileWrite::Busy
                      ? tr("另一个游戏正在写 INFO.INI，设置还没有保存。\n请稍后再按确定。")
                      : tr("INFO.INI 不能写入，设置没有保存。"),
                  tr("功能设置"), MessageIcon::Exclamation, MessageButtons::Ok);
        return;
    }
    m_cue.PlayCue(ECue::Set);
    DoDataExchange(true);
    accept();
}
