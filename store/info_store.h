// SPDX-License-Identifier: MIT
// The settings and records store as every window sees it: one text value per section and key.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <optional>

#include "store/settings_file.h"

// Keys and the texts to store under them, in the order they are written.
using InfoValueList = QList<QPair<QString, QString>>;
// What is stored under a key of the section being updated, "1" when it is missing.
using InfoReader = std::function<QString(const QString& key)>;

class CInfoStore {
  public:
    virtual ~CInfoStore() = default;
    // The stored text, or "1" when the key or the whole store is missing.
    virtual QString ReadInfoValue(const QString& section, const QString& key) = 0;
    // The stored text, or nothing when the key or the whole store is missing: for the options
    // whose default is not "1".
    virtual std::optional<QString> FindInfoValue(const QString& section, const QString& key) = 0;
    // Stores the text at once; a failure is silent and the next read shows what really is stored.
    virtual void WriteInfoValue(const QString& section, const QString& key,
                                const QString& value) = 0;
    // Stores several values as one update, so that no reader and no kill ever sees only some
    // of them (the result of a game: its count and its records). This one writes them in turn.
    virtual void WriteInfoValues(const QString& section, const InfoValueList& values) {
        for (const auto& [key, value] : values) WriteInfoValue(section, key, value);
    }
    // Reads and writes as one update: change is given the values stored now and returns those
    // to store, so that counts added by two games at once both count. Busy when another game
    // kept the store locked for the whole of a bounded wait; nothing is written then.
    virtual EFileWrite UpdateInfoValues(
        const QString& section, const std::function<InfoValueList(const InfoReader&)>& change) {
        const InfoReader read = [&](const QString& key) { return ReadInfoValue(section, key); };
        WriteInfoValues(section, change(read));
        return EFileWrite::Written;
    }
    // The same update, without waiting for a lock that another game holds: Busy at once then.
    virtual EFileWrite TryUpdateInfoValues(
        const QString& section, const std::function<InfoValueList(const InfoReader&)>& change) {
        return UpdateInfoValues(section, change);
    }
};
