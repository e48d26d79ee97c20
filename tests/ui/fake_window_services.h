// SPDX-License-Identifier: MIT
// Fakes for the game window's services: one shared trace, answers given in advance, no real waits.
#pragma once

#include <QDialog>
#include <QMap>
#include <QString>
#include <QStringList>
#include <deque>
#include <ostream>

#include "core/wait_service.h"
#include "sound/cue_file.h"
#include "sound/cue_player.h"
#include "store/info_store.h"
#include "ui/dialog_runner.h"
#include "ui/game_clock.h"
#include "ui/link_opener.h"
#include "ui/message_service.h"

// Failure messages show texts as they are.
inline std::ostream& operator<<(std::ostream& os, const QString& text) {
    return os << text.toStdString();
}

// GoogleTest prefers this overload to its own printing of types with begin and end, which would
// show a QString as a list of single characters.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << text.toStdString();
}

// One trace is shared by reference between several fakes, so the order of calls across different
// services can be checked and not just the calls to each one. It must outlive the fakes that hold
// it.
class CWindowTrace {
  public:
    void Add(const QString& line) { m_lines.append(line); }
    // Hands over the lines and leaves the trace empty, so each call returns only what was added
    // since the one before.
    QStringList Take() { return std::exchange(m_lines, {}); }

  private:
    QStringList m_lines;
};

class CFakeInfo : public CInfoStore {
  public:
    explicit CFakeInfo(CWindowTrace& trace) : m_trace(trace) {}
    QString ReadInfoValue(const QString& section, const QString& key) override {
        // The trace leaves out the section, while the map key includes it: reading key K of
        // section PLT adds "read K" and looks up "PLT/K". A value never set reads as "1".
        m_trace.Add("read " + key);
        return values.value(section + "/" + key, QStringLiteral("1"));
    }
    void WriteInfoValue(const QString& section, const QString& key, const QString& value) override {
        m_trace.Add("write " + key + "=" + value);
        values[section + "/" + key] = value;
    }
    // Set and Get work on the PLT section and leave no line in the trace, so a test can prepare
    // and inspect values without disturbing it. For a missing key Get returns an empty string, not
    // the "1" of ReadInfoValue.
    void Set(const QString& key, const QString& value) { values["PLT/" + key] = value; }
    QString Get(const QString& key) const { return values.value("PLT/" + key); }

    QMap<QString, QString> values;

  private:
    CWindowTrace& m_trace;
};

class CFakeCues : public CCuePlayer {
  public:
    explicit CFakeCues(CWindowTrace& trace) : m_trace(trace) {}
    bool PlayCue(ECue cue) override {
        m_trace.Add("cue " + CueFile(cue));
        return true;
    }
    // Returns at once; only the different wording in the trace tells this call from PlayCue.
    void PlayCueToEnd(ECue cue) override { m_trace.Add("cue to end " + CueFile(cue)); }

  private:
    CWindowTrace& m_trace;
};

class CFakeWindowWait : public CWaitService {
  public:
    explicit CFakeWindowWait(CWindowTrace& trace) : m_trace(trace) {}
    // Only notes the time asked for, so Wait(500) adds "wait 500" and returns immediately.
    void Wait(int ms) override { m_trace.Add("wait " + QString::number(ms)); }

  private:
    CWindowTrace& m_trace;
};

// Records each box as "box CAPTION|TEXT|icon|buttons" and answers from a queue (OK when empty).
class CFakeMessages : public CMessageService {
  public:
    explicit CFakeMessages(CWindowTrace& trace) : m_trace(trace) {}
    bool Show(QWidget*, const QString& text, const QString& caption, MessageIcon icon,
              MessageButtons buttons) override {
        // Indexed by the value of the enum, so the names must stay in the order of MessageIcon,
        // and a new icon needs an entry here.
        static const char* icons[] = {"information", "exclamation", "question"};
        m_trace.Add("box " + caption + "|" + text + "|" + icons[static_cast<int>(icon)] + "|" +
                    (buttons == MessageButtons::Ok ? "ok" : "ok-cancel"));
        // Each box uses up one answer from the front. Once the queue is empty, further boxes are
        // answered with true.
        if (answers.empty()) return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<bool> answers;

  private:
    CWindowTrace& m_trace;
};

// Time stands still until a test changes now, so elapsed times are exact.
class CFakeClock : public CGameClock {
  public:
    std::int64_t NowMilliseconds() override { return now; }
    std::int64_t now = 1000000;
};

class CFakeDialogs : public CDialogRunner {
  public:
    explicit CFakeDialogs(CWindowTrace& trace) : m_trace(trace) {}
    // The dialog is never executed, so Run returns without user input. The name comes from the
    // meta-object, which gives the class of the actual object rather than QDialog.
    void Run(QDialog& dialog) override {
        m_trace.Add(QStringLiteral("dialog ") + dialog.metaObject()->className());
    }

  private:
    CWindowTrace& m_trace;
};

// Takes no trace and records nothing. Every opening succeeds, and the browser command is empty.
class CFakeLinks : public CLinkOpener {
  public:
    int OpenWithDesktop(const QString&) override { return kOpened; }
    QString BrowserCommand() override { return {}; }
    int StartProgram(const QString&, const QStringList&) override { return kOpened; }
};
