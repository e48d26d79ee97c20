// SPDX-License-Identifier: MIT
// The [PLT] section of INFO.INI: every key the game keeps, its starting value and its range.
#pragma once

#include <QString>
#include <cstdint>

#include "store/settings_file.h"

class CInfoStore;

// A number the game keeps. `missing` is what a missing key means: "1", the store's own rule,
// for all but the options of the board's menu. Values outside first..last are kept as stored;
// each reader says what such a value means.
struct CNumberSetting {
    const char* key;
    std::int32_t starting;  // in the starting INFO.INI
    std::int32_t missing;
    std::int32_t first;
    std::int32_t last;
};

namespace Settings {

inline const QString Section = QStringLiteral("PLT");

// The player's name, shown as typed and cut to 254 UTF-8 bytes when the settings dialog stores it.
inline constexpr const char* User = "user";
inline constexpr const char* UserStarting = "玩家";

inline constexpr std::int32_t Most = 0x7fffffff;
// The boss key: ticked for 1 and 2.
inline constexpr CNumberSetting BossKey{"esc", 1, 1, 0, 2};
// GameMode and AiLevel; mode 3 is the network game, level 4 the hosted engine.
inline constexpr CNumberSetting Mode{"model", 0, 1, 0, 3};
inline constexpr CNumberSetting Level{"ai", 1, 1, 0, 4};
inline constexpr CNumberSetting Wins{"win", 0, 1, 0, Most};
inline constexpr CNumberSetting Losses{"fail", 0, 1, 0, Most};
// Records any first win beats.
inline constexpr CNumberSetting RecordTime{"recordtime", 9999, 1, 0, Most};
inline constexpr CNumberSetting RecordSteps{"recordstep", 9999, 1, 0, Most};
// The network games' own count, apart from the computer's; not in the starting file, and a
// missing or unreadable key reads 0.
inline constexpr CNumberSetting NetWins{"netwin", 0, 0, 0, Most};
inline constexpr CNumberSetting NetLosses{"netfail", 0, 0, 0, Most};
// The board's options: EShowOption and EBoardPicture; a value out of range reads as missing.
inline constexpr CNumberSetting LastMove{"lastmove", 1, 1, 0, 1};
inline constexpr CNumberSetting Numbers{"numbers", 0, 0, 0, 1};
inline constexpr CNumberSetting Board{"board", 2, 2, 1, 3};
// The sound cues: 1 on, 0 off; a value out of range reads as missing, on.
inline constexpr CNumberSetting Sound{"sound", 1, 1, 0, 1};
// The coordinates around the board: EShowOption, hidden when missing.
inline constexpr CNumberSetting Coordinates{"coords", 0, 0, 0, 1};
// The window's client size in logical pixels when it was last closed, and 1 when it was maximised;
// 0 or missing: the smallest size. A size below the smallest, or beyond the screen, is fitted.
inline constexpr CNumberSetting WindowWidth{"winwidth", 0, 0, 0, 100000};
inline constexpr CNumberSetting WindowHeight{"winheight", 0, 0, 0, 100000};
inline constexpr CNumberSetting WindowMaximized{"winmax", 0, 0, 0, 1};

// The rule by Gomocup's numbers, as GameRule: 0 free-style, 1 standard, 4 renju. Not in the
// starting file; missing, or any other value, reads as free-style (ReadRule).
inline constexpr CNumberSetting Rule{"rule", 0, 0, 0, 4};

// Every number in the order of the starting file; the board's and the window's options and the
// sound are not in it.
inline constexpr CNumberSetting StartingNumbers[] = {BossKey, Mode,       Level,      Wins,
                                                     Losses,  RecordTime, RecordSteps};

inline QString Key(const CNumberSetting& setting) {
    return QString::fromLatin1(setting.key);
}

// The stored number by the store's number rule, "1" when the key is missing.
std::int32_t ReadNumber(CInfoStore& info, const CNumberSetting& setting);
// The stored number when it lies in its range, else what a missing key means.
std::int32_t ReadChoice(CInfoStore& info, const CNumberSetting& setting);
void WriteNumber(CInfoStore& info, const CNumberSetting& setting, std::int32_t value);
// The rule's number when it is one of the three, else 0.
std::int32_t ReadRule(CInfoStore& info);
QString ReadUser(CInfoStore& info);
void WriteUser(CInfoStore& info, const QString& name);

// The hosted engine's executable, an absolute path, played at level 4; not in the starting file,
// and missing, "1" (the store's missing value) or empty: none chosen. A path longer than the
// store keeps (254 UTF-8 bytes) is not stored.
inline constexpr const char* EnginePath = "engine";
QString ReadEnginePath(CInfoStore& info);

// What the settings dialog keeps, written as one update: another game's write never lands
// between its values, and a lock held past the store's wait is told (Busy), not passed over.
struct CDialogChoices {
    std::int32_t mode = 0;
    std::int32_t level = 0;
    std::int32_t bossKey = 0;
    std::int32_t sound = 0;
    std::int32_t rule = 0;
    QString user;
    // None chosen (empty), or one too long to keep: the stored one stays.
    QString enginePath;
};
EFileWrite WriteDialogChoices(CInfoStore& info, const CDialogChoices& choices);

}  // namespace Settings
