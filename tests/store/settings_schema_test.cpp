// SPDX-License-Identifier: MIT
// The settings schema against the starting file and the reading of the board's options.
#include <gtest/gtest.h>

#include <QMap>

#include "store/info_store.h"
#include "store/settings_schema.h"
#include "store/starting_info.h"

namespace {

// Checks the settings schema from three sides: the text of the starting file, the ranges of the
// starting numbers, and reads and writes through a store kept in memory. The store maps
// "section/key" to text, so a test can plant a raw value in the map or look there for what a write
// left. Each test that needs a store makes its own, so no value passes between tests.
class CMapStore : public CInfoStore {
  public:
    QString ReadInfoValue(const QString& section, const QString& key) override {
        return values.value(section + "/" + key, QStringLiteral("1"));
    }
    // Unlike ReadInfoValue, this tells a missing key from a stored "1".
    std::optional<QString> FindInfoValue(const QString& section, const QString& key) override {
        const auto found = values.find(section + "/" + key);
        if (found == values.end()) return std::nullopt;
        return *found;
    }
    void WriteInfoValue(const QString& section, const QString& key, const QString& value) override {
        values[section + "/" + key] = value;
    }
    QMap<QString, QString> values;
};

TEST(SettingsSchema, StartingFileHoldsEveryKeyWithItsStartingValueInOrder) {
    QStringList expected{"[PLT]", QStringLiteral("user=") + Settings::UserStarting};
    for (const CNumberSetting& setting : Settings::StartingNumbers)
        expected << Settings::Key(setting) + "=" + QString::number(setting.starting);
    const QString file = QString::fromUtf8(StartingInfoFile());
    // The lists must match in length and order, so an extra or moved key fails too; only blank
    // lines are ignored.
    EXPECT_EQ(file.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
}

TEST(SettingsSchema, StartingValuesLieInTheirRanges) {
    for (const CNumberSetting& setting : Settings::StartingNumbers) {
        EXPECT_GE(setting.starting, setting.first) << setting.key;
        EXPECT_LE(setting.starting, setting.last) << setting.key;
    }
}

TEST(SettingsSchema, ChoiceOutOfRangeOrUnreadableReadsAsMissing) {
    struct Case {
        const char* stored;  // null: missing
        std::int32_t board;
        std::int32_t numbers;
    };
    // " 3 " reads as board 3 despite its spaces, but is out of range for numbers, which falls back
    // to 0.
    const Case cases[] = {{nullptr, 2, 0}, {"1", 1, 1}, {" 3 ", 3, 0}, {"0", 2, 0},
                          {"4", 2, 0},     {"x", 2, 0}, {"-1", 2, 0}};
    for (const Case& c : cases) {
        CMapStore store;
        // A null case leaves both keys out of the map, rather than storing an empty text.
        if (c.stored) {
            store.values["PLT/board"] = c.stored;
            store.values["PLT/numbers"] = c.stored;
        }
        EXPECT_EQ(Settings::ReadChoice(store, Settings::Board), c.board)
            << (c.stored ? c.stored : "");
        EXPECT_EQ(Settings::ReadChoice(store, Settings::Numbers), c.numbers)
            << (c.stored ? c.stored : "");
    }
}

TEST(SettingsSchema, NumbersFollowTheStoresRuleAndWriteBack) {
    CMapStore store;
    // Nothing is stored yet, so the 1 is the store's answer for a missing key.
    EXPECT_EQ(Settings::ReadNumber(store, Settings::Wins), 1);
    Settings::WriteNumber(store, Settings::Wins, 7);
    EXPECT_EQ(store.values.value("PLT/win"), "7");
    EXPECT_EQ(Settings::ReadNumber(store, Settings::Wins), 7);
    Settings::WriteUser(store, QStringLiteral("Li"));
    EXPECT_EQ(Settings::ReadUser(store), "Li");
}

}  // namespace
