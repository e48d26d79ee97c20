// SPDX-License-Identifier: MIT
// The settings and records store as every window sees it: one text value per section and key.
#pragma once

#include <QString>

class CInfoStore {
  public:
    virtual ~CInfoStore() = default;
    // The stored text, or "1" when the key or the whole store is missing.
    virtual QString ReadInfoValue(const QString& section, const QString& key) = 0;
    // Stores the text at once; a failure is silent and the next read shows what really is stored.
    virtual void WriteInfoValue(const QString& section, const QString& key,
                                const QString& value) = 0;
};
