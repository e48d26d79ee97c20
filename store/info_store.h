// SPDX-License-Identifier: MIT
// The settings and records store as every window sees it: one text value per section and key.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

class CInfoStore {
  public:
    virtual ~CInfoStore() = default;
    // The stored text, or "1" when the key or the whole store is missing.
    virtual QString ReadInfoValue(const QString& section, const QString& key) = 0;
    // Stores the text at once; a failure is silent and the next read shows what really is stored.
    virtual void WriteInfoValue(const QString& section, const QString& key,
                                const QString& value) = 0;
    // Stores several values of one section as one update; by default one after another.
    virtual void WriteInfoValues(const QString& section,
                                 const QList<QPair<QString, QString>>& values) {
        for (const auto& [key, value] : values) WriteInfoValue(section, key, value);
    }
};
