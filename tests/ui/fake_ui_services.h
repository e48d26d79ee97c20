// SPDX-License-Identifier: MIT
// Fakes of the store, the cue player and the link opener that record every call as a trace.
#pragma once

#include <deque>
#include <map>

#include <QString>
#include <QStringList>

#include "store/cue_file.h"
#include "store/cue_player.h"
#include "store/info_store.h"
#include "ui/link_opener.h"

// A settings file in memory: a missing key reads "1", like the real file.
class CFakeInfoStore : public CInfoStore {
  public:
    QString ReadInfoValue(const QString& section, const QString& key) override {
        m_trace << QStringLiteral("read %1/%2").arg(section, key);
        const auto found = m_values.find(section + '/' + key);
        return found == m_values.end() ? QStringLiteral("1") : found->second;
    }
    void WriteInfoValue(const QString& section, const QString& key, const QString& value) override {
        m_trace << QStringLiteral("write %1/%2=%3").arg(section, key, value);
        m_values[section + '/' + key] = value;
    }
    void Set(const QString& key, const QString& value) {
        m_values[QStringLiteral("PLT/") + key] = value;
    }
    QString Value(const QString& key) const { return m_values.at(QStringLiteral("PLT/") + key); }

    QStringList m_trace;
    std::map<QString, QString> m_values;
};

class CFakeCuePlayer : public CCuePlayer {
  public:
    bool PlayCue(ECue cue) override {
        m_trace << QStringLiteral("cue ") + CueFile(cue);
        return true;
    }
    void PlayCueToEnd(ECue cue) override {
        m_trace << QStringLiteral("cue to end ") + CueFile(cue);
    }

    QStringList m_trace;
};

// Answers each kind of call with the next scripted result, then with the last one again.
class CFakeLinkOpener : public CLinkOpener {
  public:
    int OpenWithDesktop(const QString& target) override {
        m_trace << QStringLiteral("desktop ") + target;
        return Next(m_desktopResults, kOpened);
    }
    QString BrowserCommand() override {
        m_trace << QStringLiteral("browser command");
        return m_browserCommand;
    }
    int StartProgram(const QString& program, const QStringList& arguments) override {
        m_trace << QStringLiteral("start ") + (QStringList{program} + arguments).join('|');
        return Next(m_startResults, kOpened);
    }

    std::deque<int> m_desktopResults;
    std::deque<int> m_startResults;
    QString m_browserCommand;
    QStringList m_trace;

  private:
    static int Next(std::deque<int>& results, int fallback) {
        if (results.empty()) return fallback;
        const int result = results.front();
        if (results.size() > 1) results.pop_front();
        return result;
    }
};
