// SPDX-License-Identifier: MIT
// The settings dialog: player name, boss key, sound, game mode and computer level, saved by
// "确定".
#pragma once

#include <QDialog>
#include <QString>

class CCuePlayer;
class CFileDialogs;
class CInfoStore;
class CMessageService;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CSettingsDlg : public QDialog {
    Q_OBJECT

  public:
    // The longest name stored, in UTF-8 bytes.
    static constexpr int kNameMaxBytes = 254;

    // Reads the settings from store at once; nothing is written unless "确定" is pressed. While a
    // game is in play the dialog says that the changes apply from the next game.
    // The engine's file is chosen through `files`, and a store that cannot be written is told
    // through `messages`; none: the toolkit's own dialogs.
    CSettingsDlg(CInfoStore& store, CCuePlayer& cue, QWidget* parent = nullptr,
                 bool gameInPlay = false, CFileDialogs* files = nullptr,
                 CMessageService* messages = nullptr);
    ~CSettingsDlg() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // Fields to controls, or with save set controls to fields.
    void FitTexts(QGroupBox* modeBox, QGroupBox* levelBox);
    // The rule's row below the two groups.
    void AddRuleChoice();
    void DoDataExchange(bool save);
    void OnModeHumanFirst();
    void OnModeComputerFirst();
    void OnModeTwoPlayers();
    void OnModeNetwork();
    void OnLevelWeak();
    void OnLevelNormal();
    void OnLevelSmart();
    void OnLevelMaster();
    void OnLevelHosted();
    // The hosted engine's file: chosen, checked and shown by its name.
    bool ChooseEngine();
    void ShowEngine(const QString& fault = {});
    void OnBossKeyToggle();
    void OnConfirm();
    void OnDefaults();

    CInfoStore& m_store;
    CCuePlayer& m_cue;
    QString m_playerName;
    int m_bossKey = 0;
    int m_sound = 1;
    int m_mode = 0;
    int m_level = 0;
    QString m_enginePath;
    CFileDialogs* m_files;
    CMessageService* m_messages;
    // GameRule's number.
    int m_rule = 0;

    QLineEdit* m_nameEdit;
    QCheckBox* m_bossKeyCheck;
    QCheckBox* m_soundCheck;
    QButtonGroup* m_modeGroup;
    QButtonGroup* m_levelGroup;
    QComboBox* m_ruleCombo = nullptr;
    QPushButton* m_confirmButton;
    QPushButton* m_defaultsButton;
    QLabel* m_engineLabel;
    QPushButton* m_engineButton;
};
