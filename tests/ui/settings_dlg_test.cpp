// SPDX-License-Identifier: MIT
// The settings dialog: what it reads on opening, what each button changes and what "确定" writes.
#include <cstdlib>
#include <memory>
#include <tuple>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>

#include "tests/support/fake_cue_player.h"
#include "tests/support/fake_file_dialogs.h"
#include "tests/support/fake_info_store.h"
#include "tests/support/fake_message_service.h"
#include "ui/settings_dlg.h"

namespace {

// Works the settings dialog with clicks and keys against fakes that log to one shared trace, then
// compares that trace with what should be read, written, played or shown. Open builds and shows a
// dialog, which reads its keys at once; confirming makes one update, which Trace splits into a
// line for each key, so the order of the keys is checked along with their values. Reset removes
// the dialog and empties the store and the trace, which lets one test run many cases.
const QStringList kOpeningReads = {"read user",  "read esc",    "read model", "read ai",
                                   "read sound", "read engine", "read rule"};
// Played when the defaults are set and again after a save that worked.
const QString kSetCue = "cue dat\\set.wav";
// In the order of the stored numbers: model 0, 1 and 2. A value outside them checks no button.
const QStringList kModeButtons = {"modeHumanFirst", "modeComputerFirst", "modeTwoPlayers"};
// Also in stored order, ai 0 to 3. The fifth level, levelHosted, is stored as 4 and is added by
// the tests that need it.
const QStringList kLevelButtons = {"levelWeak", "levelNormal", "levelSmart", "levelMaster"};

class SettingsDlgTest : public testing::Test {
  protected:
    // The dialog is shown and not executed, so the test keeps control and reads the outcome from
    // result(). The reference is good until the next Open or Reset, since both destroy this
    // dialog.
    CSettingsDlg& Open(bool gameInPlay = false) {
        m_dialog = std::make_unique<CSettingsDlg>(m_store, m_cue, nullptr, gameInPlay, &m_files,
                                                  &m_messages);
        m_dialog->show();
        return *m_dialog;
    }
    // Looks a child up by its object name; the default type covers push buttons, check boxes and
    // radio buttons alike. A missing child is recorded with EXPECT, because a fatal assertion
    // cannot be used in a function that returns a value.
    template <class T = QAbstractButton>
    T* Child(const QString& name) {
        T* child = m_dialog->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }
    void Click(const QString& name) { QTest::mouseClick(Child(name), Qt::LeftButton); }
    // The names of the checked buttons among names, so a test sees "none" and "two" as well.
    QStringList Checked(const QStringList& names) {
        QStringList checked;
        for (const QString& name : names) {
            if (Child(name)->isChecked()) checked << name;
        }
        return checked;
    }
    QString Name() { return Child<QLineEdit>("nameEdit")->text(); }
    // The pattern is anchored at the start and ends in a space, so the kind is matched as the
    // whole first word and not somewhere inside a text.
    QStringList Lines(const char* kind) const {
        return m_trace.Lines().filter(QRegularExpression(QStringLiteral("^") + kind + " "));
    }
    // The trace with the one update that "确定" makes shown key by key.
    QStringList Trace() const {
        QStringList lines;
        for (const QString& line : m_trace.Lines()) {
            if (!line.startsWith("write ")) {
                lines << line;
                continue;
            }
            // The first 6 characters are the word write and its space. A line "write model=1,
            // ai=3" becomes "write model=1" and "write ai=3". A value that itself held a comma and
            // a space would be split too, so the tests must not store one.
            for (const QString& pair : line.mid(6).split(", ")) lines << "write " + pair;
        }
        return lines;
    }
    QStringList Writes() const { return Trace().filter(QRegularExpression("^write ")); }
    QStringList Cues() const { return Lines("cue"); }
    // A fresh file and a fresh trace.
    void Reset() {
        // The dialog goes first, because it refers to the store and because the trace is emptied
        // only after it has gone.
        m_dialog.reset();
        m_store.Clear();
        m_trace.Take();
    }

    // The fakes refer to the trace and the dialog to the fakes, so the dialog stands last and is
    // destroyed first.
    CWindowTrace m_trace;
    CFakeInfoStore m_store{m_trace};
    CFakeCuePlayer m_cue{m_trace};
    CFakeFileDialogs m_files{m_trace};
    CFakeMessages m_messages{m_trace};
    std::unique_ptr<CSettingsDlg> m_dialog;
};

TEST_F(SettingsDlgTest, FirstRunShowsEveryMissingKeyAsOne) {
    CSettingsDlg& dialog = Open();
    EXPECT_EQ(m_trace.Lines(), kOpeningReads);
    // The missing name is shown as the text 1, just as the missing numbers count as 1: computer
    // first, normal level, boss key on.
    EXPECT_EQ(Name(), "1");
    EXPECT_TRUE(Child("bossKeyCheck")->isChecked());
    EXPECT_EQ(Checked(kModeButtons), QStringList{"modeComputerFirst"});
    EXPECT_EQ(Checked(kLevelButtons), QStringList{"levelNormal"});
    EXPECT_EQ(dialog.focusWidget(), Child<QLineEdit>("nameEdit"));
    EXPECT_TRUE(Cues().isEmpty());
}

// Stored values are shown as they are and, with no click, written back by "确定" as they are;
// only a boss-key value outside 0 to 2 is put right, to 0.
TEST_F(SettingsDlgTest, StoredValuesAreShownAndWrittenBackUnchanged) {
    struct Case {
        QString model, ai, esc;
        QStringList modeShown, levelShown;
        bool ticked;
        QStringList written;  // model, ai, esc
    };
    // The first row shows the difference between the keys: model 7 checks no button and is written
    // back as 7, while the unreadable ai x counts as 0, checks levelWeak and is written as 0. A
    // leading space is dropped, so " 1" becomes 1. For esc both 1 and 2 show a tick and are kept,
    // but 5 and -1 become 0.
    const Case cases[] = {
        {"7", "x", "0", {}, {"levelWeak"}, false, {"7", "0", "0"}},
        {"2", "2", "2", {"modeTwoPlayers"}, {"levelSmart"}, true, {"2", "2", "2"}},
        {"0", "-1", "5", {"modeHumanFirst"}, {}, false, {"0", "-1", "0"}},
        {" 1", "3", "-1", {"modeComputerFirst"}, {"levelMaster"}, false, {"1", "3", "0"}},
        {"1", "5", "1", {"modeComputerFirst"}, {}, true, {"1", "5", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(("model=" + c.model + " ai=" + c.ai + " esc=" + c.esc).toStdString());
        Reset();
        m_store.Set("user", "甲");
        m_store.Set("model", c.model);
        m_store.Set("ai", c.ai);
        m_store.Set("esc", c.esc);
        Open();
        EXPECT_EQ(Checked(kModeButtons), c.modeShown);
        EXPECT_EQ(Checked(kLevelButtons), c.levelShown);
        EXPECT_EQ(Child("bossKeyCheck")->isChecked(), c.ticked);
        Click("confirmButton");
        // The order of the keys is fixed, with the name last. Sound and rule are not stored here,
        // so they are written with what a missing key stands for, 1 and 0.
        const QStringList writes = {"update waiting",
                                    "write model=" + c.written[0],
                                    "write ai=" + c.written[1],
                                    "write esc=" + c.written[2],
                                    "write sound=1",
                                    "write rule=0",
                                    "write user=甲"};
        EXPECT_EQ(Trace(), kOpeningReads + writes + QStringList{kSetCue});
        EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    }
}

TEST_F(SettingsDlgTest, ClicksChangeWhatConfirmWrites) {
    Open();
    // Two clicks in each group show that the last choice counts. The boss key starts ticked, so
    // its one click writes 0, and the spaces around the name are kept.
    Click("modeTwoPlayers");
    Click("modeHumanFirst");
    Click("levelSmart");
    Click("levelWeak");
    Click("bossKeyCheck");
    Child<QLineEdit>("nameEdit")->setText(" 张三 ");
    Click("confirmButton");
    EXPECT_EQ(Trace(), kOpeningReads + QStringList({"update waiting", "write model=0", "write ai=0",
                                                    "write esc=0", "write sound=1", "write rule=0",
                                                    "write user= 张三 ", kSetCue}));
    EXPECT_FALSE(m_dialog->isVisible());
}

// Another game holding INFO.INI past the wait: nothing is written, the player is told, and the
// dialog stays with the choices made, so a second "确定" saves them.
TEST_F(SettingsDlgTest, ConfirmWhileTheFileIsHeldKeepsTheDialogAndItsChoices) {
    Open();
    Click("levelMaster");
    // Makes the fake store refuse the update as busy.
    m_store.locked = true;
    m_trace.Take();
    Click("confirmButton");
    // The refused update leaves no write line; the error cue and the box follow it. The box line
    // gives title, text, icon and buttons, separated by bars.
    EXPECT_EQ(
        m_trace.Lines(),
        (QStringList{"update waiting busy", "cue dat\\error.wav",
                     "box 功能设置|另一个游戏正在写 INFO.INI，设置还没有保存。\n请稍后再按确定。"
                     "|exclamation|ok"}));
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_EQ(Checked(kLevelButtons), QStringList{"levelMaster"});
    m_store.locked = false;
    Click("confirmButton");
    EXPECT_EQ(m_store.Get("ai"), "3");
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
}

// The defaults are not the values of missing keys: they give human first, the smart level and the
// name player, where an empty file gives computer first, the normal level and the name 1.
TEST_F(SettingsDlgTest, MasterClickWritesLevelThreeAndDefaultsGoBackToSmart) {
    Open();
    Click("levelMaster");
    EXPECT_EQ(Checked(kLevelButtons), QStringList{"levelMaster"});
    Click("confirmButton");
    EXPECT_EQ(Trace(), kOpeningReads + QStringList({"update waiting", "write model=1", "write ai=3",
                                                    "write esc=1", "write sound=1", "write rule=0",
                                                    "write user=1", kSetCue}));
    Reset();
    m_store.Set("ai", "3");
    Open();
    Click("defaultsButton");
    EXPECT_EQ(Checked(kLevelButtons), QStringList{"levelSmart"});
    Click("confirmButton");
    // The stored level 3 is replaced by 2, and this works with the defaults button alone, without
    // a click on a level.
    EXPECT_EQ(Writes(), (QStringList{"write model=0", "write ai=2", "write esc=1", "write sound=1",
                                     "write rule=0", "write user=player"}));
}

// Up and Down walk the level group as they walk the mode group, each step choosing its button.
TEST_F(SettingsDlgTest, ArrowKeysWalkTheFourLevels) {
    Open();
    // Keys move the focus between widgets only in an active window, so the test waits for that
    // before it sends any.
    m_dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_dialog.get()));
    // The click gives the group both its focus and its starting choice.
    Click("levelWeak");
    QStringList reached;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(m_dialog->focusWidget(), Qt::Key_Down);
        // Records the focused button and the checked one after each step, so the expected list
        // holds equal pairs; a focus that moved without choosing would break a pair.
        reached << m_dialog->focusWidget()->objectName() << Checked(kLevelButtons);
    }
    QTest::keyClick(m_dialog->focusWidget(), Qt::Key_Up);
    reached << m_dialog->focusWidget()->objectName() << Checked(kLevelButtons);
    EXPECT_EQ(reached, (QStringList{"levelNormal", "levelNormal", "levelSmart", "levelSmart",
                                    "levelMaster", "levelMaster", "levelSmart", "levelSmart"}));
}

// The level buttons show their indicator and their whole text, the radio buttons lie inside their
// frames and everything inside the dialog, without covering each other.
TEST_F(SettingsDlgTest, EveryControlFitsInItsFrameAndTheDialog) {
    Open();
    const QRect dialog = m_dialog->rect();
    QList<QWidget*> controls;
    for (QAbstractButton* button : m_dialog->findChildren<QAbstractButton*>()) {
        SCOPED_TRACE(button->objectName().toStdString());
        // Only the level buttons are measured for text: the width has to hold the round indicator,
        // the gap after it and the full caption in the button's own font.
        if (kLevelButtons.contains(button->objectName())) {
            const QStyle* style = button->style();
            const int indicator = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                                  style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
            EXPECT_GE(button->width(),
                      indicator + button->fontMetrics().horizontalAdvance(button->text()));
        }
        EXPECT_TRUE(dialog.contains(button->geometry()));
        // Only buttons are collected for the overlap check. The group frames are left out, since
        // the radio buttons lie inside them on purpose.
        controls << button;
    }
    for (QGroupBox* box : m_dialog->findChildren<QGroupBox*>()) {
        EXPECT_TRUE(dialog.contains(box->geometry()));
        // The frame is recognised by its title and its buttons by the start of their names, so
        // levelHosted is checked with the other levels.
        const QString prefix = box->title() == QStringLiteral("电脑智商") ? "level" : "mode";
        for (QAbstractButton* button : m_dialog->findChildren<QRadioButton*>()) {
            if (!button->objectName().startsWith(prefix)) continue;
            SCOPED_TRACE(button->objectName().toStdString());
            // Both geometries are compared as they stand, which needs the buttons and the frame to
            // share one parent, the dialog, and not the buttons to be children of the frame.
            EXPECT_TRUE(box->geometry().contains(button->geometry()));
        }
    }
    for (int i = 0; i < controls.size(); ++i) {
        // Starting after i takes each pair once and never compares a button with itself.
        for (int j = i + 1; j < controls.size(); ++j) {
            EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                << controls[i]->objectName().toStdString() << " "
                << controls[j]->objectName().toStdString();
        }
    }
}

TEST_F(SettingsDlgTest, BossKeyClickFlipsTheStoredValue) {
    // A stored 2 shows as ticked, so the click gives 0. A stored 9 is out of range and shows as
    // unticked, so the click gives 1.
    const std::pair<QString, QString> cases[] = {{"0", "1"}, {"1", "0"}, {"2", "0"}, {"9", "1"}};
    for (const auto& [stored, written] : cases) {
        SCOPED_TRACE(stored.toStdString());
        Reset();
        m_store.Set("esc", stored);
        Open();
        Click("bossKeyCheck");
        EXPECT_EQ(Child("bossKeyCheck")->isChecked(), written == "1");
        Click("confirmButton");
        // Position 2 is esc, after model and ai; the rule and sound tests below count on the same
        // order.
        EXPECT_EQ(Writes().at(2), "write esc=" + written);
    }
}

// The rule shows as stored, free-style for a missing or unknown number; a choice of the list is
// what confirm writes.
TEST_F(SettingsDlgTest, RuleShowsTheStoredRuleAndTheChoiceIsWritten) {
    // The number stored, the place shown in the list, the steps down (up when below 0) the
    // player's arrow keys take, and the number written.
    const std::tuple<const char*, int, int, QString> cases[] = {{nullptr, 0, 1, "1"},
                                                                {"4", 2, -2, "0"},
                                                                {"1", 1, 1, "4"},
                                                                {"2", 0, 2, "4"},
                                                                {"x", 0, 0, "0"}};
    for (const auto& [stored, shown, steps, written] : cases) {
        SCOPED_TRACE(stored == nullptr ? "missing" : stored);
        Reset();
        // A null leaves the key out of the store, which is not the same as storing an empty text.
        if (stored != nullptr) m_store.Set("rule", stored);
        Open();
        auto* combo = m_dialog->findChild<QComboBox*>("ruleCombo");
        ASSERT_NE(combo, nullptr);
        // The places 0, 1 and 2 in the list stand for the stored numbers 0, 1 and 4, so place and
        // number differ for the last one. A stored 4 shows at place 2, and two steps up write 0; a
        // stored 2 is unknown, shows at place 0, and two steps down write 4.
        EXPECT_EQ(combo->currentIndex(), shown);
        EXPECT_EQ(combo->count(), 3);
        for (int i = 0; i < std::abs(steps); ++i)
            QTest::keyClick(combo, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
        Click("confirmButton");
        EXPECT_EQ(Writes().at(4), "write rule=" + written);
    }
}

// The sound is on unless stored as 0; a click turns it the other way.
TEST_F(SettingsDlgTest, SoundSwitchShowsTheStoredValueAndAClickFlipsIt) {
    // The stored text, whether the box is ticked, and what one click then writes. A 7 counts as
    // on, so the click writes 0 and the 7 is lost.
    const std::tuple<const char*, bool, QString> cases[] = {
        {nullptr, true, "0"}, {"1", true, "0"}, {"0", false, "1"}, {"7", true, "0"}};
    for (const auto& [stored, on, written] : cases) {
        SCOPED_TRACE(stored == nullptr ? "missing" : stored);
        Reset();
        if (stored != nullptr) m_store.Set("sound", stored);
        Open();
        EXPECT_EQ(Child("soundCheck")->isChecked(), on);
        Click("soundCheck");
        Click("confirmButton");
        EXPECT_EQ(Writes().at(3), "write sound=" + written);
    }
}

// While a game is in play the dialog says that its changes wait for the next game, below its
// buttons and within the dialog; between games it says nothing.
TEST_F(SettingsDlgTest, NoteOfTheNextGameShowsOnlyWhileAGameIsInPlay) {
    Open();
    // Kept to compare with the dialog that has the note, whose width must stay the same; a change
    // of height is not checked.
    const QSize between = m_dialog->size();
    // Between games the note is not merely hidden: no such label exists.
    EXPECT_EQ(m_dialog->findChild<QLabel*>("nextGameNote"), nullptr);
    Reset();
    Open(true);
    const auto* note = m_dialog->findChild<QLabel*>("nextGameNote");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_GT(note->y(), Child("confirmButton")->geometry().bottom());
    EXPECT_TRUE(m_dialog->rect().contains(note->geometry()));
    EXPECT_EQ(m_dialog->width(), between.width());
}

TEST_F(SettingsDlgTest, DefaultsThenEscapeLeavesTheFileAlone) {
    m_store.Set("user", "李四");
    m_store.Set("model", "2");
    Open();
    Click("defaultsButton");
    // The defaults are shown at once, but only in the controls; the checks after Escape find the
    // stored name and mode unchanged.
    EXPECT_EQ(Name(), "player");
    EXPECT_TRUE(Child("bossKeyCheck")->isChecked());
    EXPECT_EQ(Checked(kModeButtons), QStringList{"modeHumanFirst"});
    EXPECT_EQ(Checked(kLevelButtons), QStringList{"levelSmart"});
    QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(m_dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(m_dialog->isVisible());
    // One cue for the defaults, no update and no second cue: Escape drops the changes in silence.
    EXPECT_EQ(m_trace.Lines(), kOpeningReads + QStringList{kSetCue});
    EXPECT_EQ(m_store.Get("user"), "李四");
    EXPECT_EQ(m_store.Get("model"), "2");
}

TEST_F(SettingsDlgTest, DefaultsThenConfirmWritesInOrder) {
    // A 7 would be written back unchanged if nothing were clicked, so the 0 expected below can
    // only come from the defaults.
    m_store.Set("model", "7");
    Open();
    Click("defaultsButton");
    Click("confirmButton");
    EXPECT_EQ(Writes(), (QStringList{"write model=0", "write ai=2", "write esc=1", "write sound=1",
                                     "write rule=0", "write user=player"}));
    // The first cue is for the defaults, the second for the save.
    EXPECT_EQ(Cues(), (QStringList{kSetCue, kSetCue}));
}

// Enter anywhere does what "确定" does, from the keypad as from the main keys, so a name typed
// and confirmed with Enter is kept; only Esc closes without saving.
TEST_F(SettingsDlgTest, EnterAnywhereSavesAndEscapeDoesNot) {
    struct Case {
        // The widget that has the focus when the key arrives.
        const char* focus;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int result;
        bool saved;
    };
    // Return on the defaults button is the telling case: it has to save the typed name. If the
    // focused button were pressed instead, the name would turn into player and the dialog would
    // stay open.
    const Case cases[] = {
        {"nameEdit", Qt::Key_Escape, Qt::NoModifier, QDialog::Rejected, false},
        {"nameEdit", Qt::Key_Return, Qt::NoModifier, QDialog::Accepted, true},
        {"nameEdit", Qt::Key_Enter, Qt::KeypadModifier, QDialog::Accepted, true},
        {"bossKeyCheck", Qt::Key_Return, Qt::NoModifier, QDialog::Accepted, true},
        {"modeTwoPlayers", Qt::Key_Enter, Qt::KeypadModifier, QDialog::Accepted, true},
        {"defaultsButton", Qt::Key_Return, Qt::NoModifier, QDialog::Accepted, true},
        {"defaultsButton", Qt::Key_Escape, Qt::NoModifier, QDialog::Rejected, false},
        {"confirmButton", Qt::Key_Enter, Qt::KeypadModifier, QDialog::Accepted, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.focus) + " " + std::to_string(c.key));
        Reset();
        Open();
        // Enter is "确定", which shows it as the default; Qt's auto-defaults are off.
        for (QPushButton* button : m_dialog->findChildren<QPushButton*>()) {
            EXPECT_FALSE(button->autoDefault()) << button->objectName();
            EXPECT_EQ(button->isDefault(), button->objectName() == "confirmButton")
                << button->objectName();
        }
        Child<QLineEdit>("nameEdit")->setText("typed");
        QWidget* focus = m_dialog->findChild<QWidget*>(c.focus);
        ASSERT_NE(focus, nullptr);
        focus->setFocus();
        QTest::keyClick(focus, c.key, c.modifiers);
        EXPECT_FALSE(m_dialog->isVisible());
        EXPECT_EQ(m_dialog->result(), c.result);
        // Apart from the typed name these are the values of missing keys, as each round starts
        // with an empty store.
        const QStringList saved{"update waiting",   "write model=1", "write ai=1",
                                "write esc=1",      "write sound=1", "write rule=0",
                                "write user=typed", kSetCue};
        EXPECT_EQ(Trace(), kOpeningReads + (c.saved ? saved : QStringList{}));
    }
}

TEST_F(SettingsDlgTest, NameIsStoredCutToWholeCharactersWithin254Bytes) {
    // One character of 4 bytes in UTF-8 and two units in a QString, so a cut by units could split
    // it.
    const QString emoji = QString::fromUtf8("😀");
    // The limit counts UTF-8 bytes. The first name is plain letters of 1 byte each. 85 of the
    // 3-byte characters make 255, so one goes and 252 remain. One letter and 64 emoji make 257, so
    // one emoji goes and 253 remain. Two letters and 63 emoji make exactly 254 and stay whole.
    const std::pair<QString, QString> cases[] = {
        {QString(300, 'a'), QString(254, 'a')},
        {QString(254, 'b'), QString(254, 'b')},
        {QString("中").repeated(85), QString("中").repeated(84)},
        {"a" + emoji.repeated(64), "a" + emoji.repeated(63)},
        {"ab" + emoji.repeated(63), "ab" + emoji.repeated(63)},
        {"", ""},
    };
    for (const auto& [typed, stored] : cases) {
        SCOPED_TRACE(typed.toStdString());
        Reset();
        Open();
        Child<QLineEdit>("nameEdit")->setText(typed);
        Click("confirmButton");
        EXPECT_EQ(m_store.Get("user"), stored);
        EXPECT_LE(stored.toUtf8().size(), CSettingsDlg::kNameMaxBytes);
        // A second dialog on the same store shows that the cut name is read back as it was
        // written.
        Open();
        EXPECT_EQ(Name(), stored);
    }
}

TEST_F(SettingsDlgTest, TabVisitsEditCheckBoxAndButtonsOnly) {
    Open();
    QStringList visited;
    // The focus chain is a ring through all the widgets of the dialog, so the walk ends when it
    // comes back to the name field.
    QWidget* const start = Child<QLineEdit>("nameEdit");
    QWidget* widget = start;
    do {
        // Widgets that take the focus in other ways are passed over, which is why neither the
        // radio buttons nor the rule list are expected below.
        if (widget->focusPolicy() & Qt::TabFocus) visited << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != start);
    EXPECT_EQ(visited, (QStringList{"nameEdit", "bossKeyCheck", "soundCheck", "engineButton",
                                    "confirmButton", "defaultsButton"}));
}

// The fifth choice: an engine's file is asked for when none is chosen, taken only when it can be
// run, and written with the level by "确定"; cancelling leaves the level as it was.
TEST_F(SettingsDlgTest, OtherEngineIsChosenAsAnExecutableFile) {
    Open();
    // The fake dialog has no path yet and so acts as cancelled: the file is asked for once, and
    // the normal level stays checked.
    Click("levelHosted");
    EXPECT_EQ(Lines("open"), QStringList{"open engine"});
    EXPECT_EQ(Checked(kLevelButtons + QStringList{"levelHosted"}), QStringList{"levelNormal"});
    EXPECT_EQ(Child<QLabel>("engineLabel")->text(), "引擎: 未选择");

    m_trace.Take();
    // A path that cannot be run gives the error cue and changes no level.
    m_files.path = QStringLiteral(":/not/a/program");
    Click("engineButton");
    EXPECT_EQ(Cues(), QStringList{"cue dat\\error.wav"});
    EXPECT_EQ(Checked(kLevelButtons + QStringList{"levelHosted"}), QStringList{"levelNormal"});

    // The running test program is a file that is certain to exist and to be executable.
    const QString program = QCoreApplication::applicationFilePath();
    m_files.path = program;
    Click("engineButton");
    // Choosing a file with the engine button also selects the fifth level, with no click on it.
    EXPECT_EQ(Checked(kLevelButtons + QStringList{"levelHosted"}), QStringList{"levelHosted"});
    // The file's name, cut in the middle to the label; the whole path in its tooltip.
    EXPECT_TRUE(Child<QLabel>("engineLabel")->text().startsWith("引擎: ui_"));
    EXPECT_TRUE(Child<QLabel>("engineLabel")->toolTip().contains(program));
    m_trace.Take();
    Click("confirmButton");
    // The engine is written first, ahead of the usual keys, and the level goes with it as 4.
    EXPECT_EQ(Writes(),
              (QStringList{"write engine=" + program, "write model=1", "write ai=4", "write esc=1",
                           "write sound=1", "write rule=0", "write user=1"}));
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
}

// A stored engine is shown, and "其他引擎" with none chosen cannot be confirmed without one.
TEST_F(SettingsDlgTest, OtherEngineNeedsAnEngineToConfirm) {
    m_store.Set("ai", "4");
    Open();
    EXPECT_EQ(Checked(QStringList{"levelHosted"}), QStringList{"levelHosted"});
    // The level is checked but no engine is stored, so confirming asks for a file. The request is
    // cancelled, and nothing is written.
    Click("confirmButton");
    EXPECT_EQ(Lines("open"), QStringList{"open engine"});
    EXPECT_TRUE(Writes().isEmpty());
    EXPECT_NE(m_dialog->result(), QDialog::Accepted);

    Reset();
    m_store.Set("ai", "4");
    m_store.Set("engine", "/opt/engines/pbrain-example");
    Open();
    // Only the file's name is shown, without its folders. With an engine stored, confirming asks
    // for nothing.
    EXPECT_EQ(Child<QLabel>("engineLabel")->text(), "引擎: pbrain-example");
    Click("confirmButton");
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(Lines("open").isEmpty());
}

}  // namespace
