// SPDX-License-Identifier: MIT
#include "session/net_counts.h"

#include <limits>

#include "store/info_store.h"
#include "store/settings_schema.h"

namespace {

// Reads the stored win and loss counts of network games and raises one of them. Counting first
// writes "0" for each key that is absent, then rereads both counts as text inside one store update
// and writes back the one that changed. In that update, text that is no number, or a negative one,
// counts as 0.
std::int32_t Count(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value >= 0 ? value : 0;
}

}  // namespace

CNetCounts ReadNetCounts(CInfoStore& info) {
    return {Settings::ReadChoice(info, Settings::NetWins),
            Settings::ReadChoice(info, Settings::NetLosses)};
}

CNetCounts CountNetResult(CInfoStore& info, bool won) {
    // The update reads a missing key as "1", the store's rule; the first network game writes
    // the counts that are not there yet as none.
    InfoValueList missing;
    for (const CNumberSetting& setting : {Settings::NetWins, Settings::NetLosses})
        if (!info.FindInfoValue(Settings::Section, Settings::Key(setting)))
            missing.append({Settings::Key(setting), QStringLiteral("0")});
    if (!missing.isEmpty()) info.WriteInfoValues(Settings::Section, missing);
    CNetCounts counts;
    info.UpdateInfoValues(Settings::Section, [&](const InfoReader& read) {
        const CNumberSetting& setting = won ? Settings::NetWins : Settings::NetLosses;
        std::int32_t& count = won ? counts.wins : counts.losses;
        std::int32_t& other = won ? counts.losses : counts.wins;
        const CNumberSetting& otherSetting = won ? Settings::NetLosses : Settings::NetWins;
        count = Count(read(Settings::Key(setting)));
        other = Count(read(Settings::Key(otherSetting)));
        // At the largest 32-bit value the count stays put, since one more would overflow a signed
        // integer.
        if (count < std::numeric_limits<std::int32_t>::max()) ++count;
        // Only the raised count goes back to the store; the other was read just so the caller gets
        // both.
        InfoValueList update;
        update.append({Settings::Key(setting), QString::number(count)});
        return update;
    });
    return counts;
}
