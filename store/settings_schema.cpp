// SPDX-License-Identifier: MIT
#include "store/settings_schema.h"

#include <optional>
#include <utility>

#include "store/info_store.h"
#include "store/info_value.h"

namespace Settings {

// Ignores the setting's missing value and range: an absent NetWins reads 1 here but 0 through
// ReadChoice, and an out-of-range number is not caught.
std::int32_t ReadNumber(CInfoStore& info, const CNumberSetting& setting) {
    return InfoToInt(info.ReadInfoValue(Section, Key(setting)));
}

// Looks the key up with FindInfoValue, so that an absent key can take the setting's own missing
// value. For Level (0 to 4, missing 1), "3" gives 3, while "7" and "3x" give 1.
std::int32_t ReadChoice(CInfoStore& info, const CNumberSetting& setting) {
    const std::optional<QString> text = info.FindInfoValue(Section, Key(setting));
    if (!text) return setting.missing;
    bool ok = false;
    const int value = text->trimmed().toInt(&ok);
    // A failed toInt yields 0, which lies in range for Sound; without the ok test, garbage there
    // would read as off, not on.
    if (!ok || value < setting.first || value > setting.last) return setting.missing;
    return value;
}

std::int32_t ReadRule(CInfoStore& info) {
    const std::int32_t rule = ReadChoice(info, Rule);
    // Rule's range 0 to 4 lets 2 and 3 through ReadChoice, so they are turned into 0 here.
    return rule == 1 || rule == 4 ? rule : 0;
}

void WriteNumber(CInfoStore& info, const CNumberSetting& setting, std::int32_t value) {
    info.WriteInfoValue(Section, Key(setting), QString::number(value));
}

QString ReadUser(CInfoStore& info) {
    return info.ReadInfoValue(Section, QString::fromLatin1(User));
}

void WriteUser(CInfoStore& info, const QString& name) {
    info.WriteInfoValue(Section, QString::fromLatin1(User), name);
}

QString ReadEnginePath(CInfoStore& info) {
    const std::optional<QString> path =
        info.FindInfoValue(Section, QString::fromLatin1(EnginePath));
    // The leading slash test also drops an empty value and the store's "1".
    if (!path || !path->startsWith(u'/')) return {};
    return *path;
}

EFileWrite WriteDialogChoices(CInfoStore& info, const CDialogChoices& choices) {
    InfoValueList values;
    // Counted in UTF-8 bytes, not characters: 100 Chinese characters take 300 bytes. A path cut
    // short would name another file, so the key is left out of the update.
    if (!choices.enginePath.isEmpty() && choices.enginePath.toUtf8().size() <= 254)
        values.append({QString::fromLatin1(EnginePath), choices.enginePath});
    for (const auto& [setting, value] :
         {std::pair{Mode, choices.mode}, std::pair{Level, choices.level},
          std::pair{BossKey, choices.bossKey}, std::pair{Sound, choices.sound},
          std::pair{Rule, choices.rule}})
        values.append({Key(setting), QString::number(value)});
    values.append({QString::fromLatin1(User), choices.user});
    // The new values depend on nothing stored, so the reader goes unused.
    return info.UpdateInfoValues(Section, [&](const InfoReader&) { return values; });
}

}  // namespace Settings
