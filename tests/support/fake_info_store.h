// SPDX-License-Identifier: MIT
// CFakeInfoStore: INFO.INI in memory, recording "read KEY", "write KEY=VALUE" and batch updates.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include "store/info_store.h"
#include "store/settings_schema.h"
#include "tests/support/window_trace.h"

class CFakeInfoStore : public CInfoStore {
  public:
    explicit CFakeInfoStore(CWindowTrace& trace) : m_trace(trace) {}

    // A missing key reads "1", like the real file.
    QString ReadInfoValue(const QString& section, const QString& key) override {
        m_trace.Add("read " + Name(section, key));
        return m_values.value(section + "/" + key, QStringLiteral("1"));
    }
    std::optional<QString> FindInfoValue(const QString& section, const QString& key) override {
        m_trace.Add("read " + Name(section, key));
        const auto found = m_values.find(section + "/" + key);
        if (found == m_values.end()) return std::nullopt;
        return *found;
    }
    void WriteInfoValue(const QString& section, const QString& key, const QString& value) override {
        m_trace.Add("write " + Name(section, key) + "=" + value);
        m_values[section + "/" + key] = value;
    }
    // One line for the whole update: "write win=7, recordstep=1".
    void WriteInfoValues(const QString& section, const InfoValueList& values) override {
        QStringList pairs;
        for (const auto& [key, value] : values) {
            pairs << Name(section, key) + "=" + value;
            m_values[section + "/" + key] = value;
        }
        m_trace.Add("write " + pairs.join(", "));
    }

    // "update waiting", then the reads and the one write of the update; "update waiting busy"
    // while another game is said to hold the lock, which is then waited for in vain.
    EFileWrite UpdateInfoValues(
        const QString& section,
        const std::function<InfoValueList(const InfoReader&)>& change) override {
        return Update("update waiting", section, change);
    }
    // "update", then as above; "update busy" at once while the lock is held.
    EFileWrite TryUpdateInfoValues(
        const QString& section,
        const std::function<InfoValueList(const InfoReader&)>& change) override {
        return Update("update", section, change);
    }

    // Another game holds the store's lock.
    bool locked = false;

    void Set(const QString& key, const QString& value) {
        m_values[Settings::Section + "/" + key] = value;
    }
    // Forgets every value, as if the file were gone.
    void Clear() { m_values.clear(); }
    // The stored text, empty when the key was never stored.
    QString Get(const QString& key) const { return m_values.value(Settings::Section + "/" + key); }
    bool Has(const QString& key) const { return m_values.contains(Settings::Section + "/" + key); }

  private:
    EFileWrite Update(const QString& kind, const QString& section,
                      const std::function<InfoValueList(const InfoReader&)>& change) {
        if (locked) {
            m_trace.Add(kind + " busy");
            return EFileWrite::Busy;
        }
        m_trace.Add(kind);
        return CInfoStore::UpdateInfoValues(section, change);
    }

    // Every caller of the game uses the section "PLT"; any other shows in the trace.
    static QString Name(const QString& section, const QString& key) {
        return section == Settings::Section ? key : section + "/" + key;
    }

    CWindowTrace& m_trace;
    QMap<QString, QString> m_values;
};
