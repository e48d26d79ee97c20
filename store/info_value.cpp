// SPDX-License-Identifier: MIT
#include "store/info_value.h"

#include <climits>

#include "store/info_file.h"
#include "store/program_places.h"

int InfoToInt(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto blank = [](char16_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (i < n && blank(text[i].unicode())) ++i;
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    long long magnitude = 0;
    // The sign is kept apart, so the negative side needs room for 2147483648, one more than
    // INT_MAX.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    while (i < n && text[i] >= u'0' && text[i] <= u'9') {
        // Capping at each digit bounds the next product near 21474836480, so no run of digits can
        // overflow long long.
        magnitude = qMin(magnitude * 10 + (text[i].unicode() - u'0'), limit);
        ++i;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

QString ReadInfoValue(const QString& section, const QString& key) {
    return CInfoFile(SettingsDirectory()).ReadInfoValue(section, key);
}

void WriteInfoValue(const QString& section, const QString& key, const QString& value) {
    // May block for up to LockWaitMs while another holder keeps the folder locked; the outcome is
    // dropped, so callers cannot tell a failed write.
    CInfoFile(SettingsDirectory()).WriteInfoValue(section, key, value);
}
