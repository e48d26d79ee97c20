// SPDX-License-Identifier: MIT
// The engine's process runs in a process group of its own, which is killed whole once the engine
// has had its END; it also dies with this program should that end without a word. Replies are
// read in bounded lines and taken in the order the commands went out, so a reply owed to a
// search that was stopped is recognised and dropped.
#include "host/hosted_engine.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <csignal>
#include <utility>

#include "host/engine_reply.h"

namespace {

void KillGroup(QProcess& process) {
    const qint64 pid = process.processId();
    if (pid > 0) ::kill(-static_cast<pid_t>(pid), SIGKILL);
    process.kill();
}

QByteArray Number(std::int64_t value) {
    return QByteArray::number(static_cast<qlonglong>(value));
}

}  // namespace

CHostedEngine::CHostedEngine(const CHostSetup& setup, QObject* parent)
    : QObject(parent), m_setup(setup), m_timeLeftMs(setup.matchMs) {
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &CHostedEngine::Expire);
}

CHostedEngine::~CHostedEngine() {
    EndProcess();
    for (QProcess* process : findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
        if (process->state() == QProcess::NotRunning) continue;
        // A brain that keeps to the protocol is gone within milliseconds of its END.
        if (!process->waitForFinished(200)) {
            KillGroup(*process);
            process->waitForFinished(1000);
        }
    }
}

QString CHostedEngine::Name() const {
    return m_name.isEmpty() ? QFileInfo(m_setup.program).fileName() : m_name;
}

void CHostedEngine::StartThinking(const CPosition& position, Colour colour,
                                  COpponentListener& listener) {
    m_listener = &listener;
    m_wanted = true;
    m_position = position;
    m_colour = colour;
    if (!m_process) {
        m_setup.rule = static_cast<int>(position.Rule());
        Launch();
    } else if (m_phase == EPhase::Ready) {
        SendMove();
    }
}

void CHostedEngine::Start(GameRule rule) {
    m_setup.rule = static_cast<int>(rule);
    if (!m_process) Launch();
}

void CHostedEngine::StopThinking() {
    m_listener = nullptr;
    m_wanted = false;
}

void CHostedEngine::NewGame() {
    EndProcess();
    m_listener = nullptr;
    m_wanted = false;
    m_owed = 0;
    m_known.clear();
    m_timeLeftMs = m_setup.matchMs;
    ++m_game;
}

void CHostedEngine::Launch() {
    const QFileInfo file(m_setup.program);
    if (!file.isFile() || !file.isExecutable()) {
        Fail(EHostFault::CannotStart, file.fileName());
        return;
    }
    m_process = new QProcess(this);
    m_process->setProgram(file.absoluteFilePath());
    m_process->setArguments(m_setup.arguments);
    m_process->setWorkingDirectory(file.absolutePath());
    m_process->setStandardErrorFile(QProcess::nullDevice());
    m_process->setChildProcessModifier([] {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    connect(m_process, &QProcess::readyReadStandardOutput, this, &CHostedEngine::ReadOutput);
    connect(m_process, &QProcess::finished, this, &CHostedEngine::ProcessEnded);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            Fail(EHostFault::CannotStart, QFileInfo(m_setup.program).fileName());
    });
    m_buffer.clear();
    m_skipping = false;
    m_owed = 0;
    m_known.clear();
    m_synced = true;
    m_phase = EPhase::Starting;
    m_process->start(QIODevice::ReadWrite);
    Send("START " + Number(BoardSize));
    m_deadline.start(static_cast<int>(m_setup.startMs));
}

void CHostedEngine::Send(const QByteArray& line) {
    if (m_process) m_process->write(line + '\n');
}

std::int64_t CHostedEngine::MoveLimitMs() const {
    std::int64_t limit = m_setup.turnMs;
    if (m_setup.matchMs > 0) limit = std::min(limit, std::max<std::int64_t>(m_timeLeftMs, 0));
    return limit + m_setup.graceMs;
}

void CHostedEngine::ArmDeadline() {
    m_moveClock.start();
    m_deadline.start(static_cast<int>(std::min<std::int64_t>(MoveLimitMs(), 0x7fffffff)));
}

// TURN when the engine knows every stone but the one just played, BEGIN on a board it knows to
// be empty, and the whole board otherwise (after an undo, a dropped reply, a game set up).
void CHostedEngine::SendMove() {
    m_wanted = false;
    const int count = m_position.MoveCount();
    const auto& moves = m_position.Moves();
    bool prefix = m_synced && static_cast<std::size_t>(count) == m_known.size() + 1;
    for (std::size_t i = 0; prefix && i < m_known.size(); ++i)
        prefix = moves[i].x == m_known[i].x && moves[i].y == m_known[i].y;
    if (m_setup.matchMs > 0)
        Send("INFO time_left " + Number(std::max<std::int64_t>(m_timeLeftMs, 0)));
    if (count == 0 && m_synced && m_known.empty()) {
        Send("BEGIN");
    } else if (prefix && moves[count - 1].colour != m_colour) {
        Send("TURN " + Number(moves[count - 1].x) + ',' + Number(moves[count - 1].y));
    } else {
        Send("BOARD");
        for (int i = 0; i < count; ++i)
            Send(Number(moves[i].x) + ',' + Number(moves[i].y) + ',' +
                 (moves[i].colour == m_colour ? '1' : '2'));
        Send("DONE");
    }
    m_known.clear();
    for (int i = 0; i < count; ++i) m_known.push_back({moves[i].x, moves[i].y});
    m_synced = true;
    // Behind a reply still owed to a stopped search, this move's time starts once that comes.
    if (++m_owed == 1 || !m_deadline.isActive()) ArmDeadline();
}

void CHostedEngine::ReadOutput() {
    const std::uint64_t game = m_game;
    while (m_process && game == m_game) {
        const QByteArray chunk = m_process->read(MaxLine);
        if (chunk.isEmpty()) return;
        m_buffer += chunk;
        for (;;) {
            if (!m_process || game != m_game) return;
            const qsizetype end = m_buffer.indexOf('\n');
            if (m_skipping) {
                if (end < 0) {
                    m_buffer.clear();
                    break;
                }
                m_buffer.remove(0, end + 1);
                m_skipping = false;
                continue;
            }
            if (end < 0) {
                if (m_buffer.size() <= MaxLine) break;
                // A line too long is taken by its head, and the rest of it skipped.
                const QByteArray head = m_buffer.left(200);
                m_buffer.clear();
                m_skipping = true;
                TakeLine(head);
                continue;
            }
            QByteArray line = m_buffer.left(end);
            m_buffer.remove(0, end + 1);
            if (line.endsWith('\r')) line.chop(1);
            if (line.trimmed().isEmpty()) continue;
            TakeLine(line);
        }
    }
}

void CHostedEngine::TakeLine(const QByteArray& line) {
    const CEngineReply reply = ReadEngineReply(line);
    if (reply.kind == EReplyKind::Debug) return;
    if (reply.kind == EReplyKind::Message) {
        if (!reply.text.isEmpty()) emit MessageReceived(reply.text);
        return;
    }
    switch (m_phase) {
        case EPhase::Idle:
            return;
        case EPhase::Starting:
            if (reply.kind != EReplyKind::Ok) {
                Fail(EHostFault::NoStart, reply.text);
                return;
            }
            m_phase = EPhase::About;
            Send("INFO timeout_turn " + Number(m_setup.turnMs));
            Send("INFO timeout_match " + Number(m_setup.matchMs));
            Send("INFO time_left " + Number(m_setup.matchMs > 0 ? m_timeLeftMs : 0x7fffffff));
            Send("INFO max_memory " + Number(m_setup.memoryBytes));
            Send("INFO game_type " + Number(m_setup.gameType));
            Send("INFO rule " + Number(m_setup.rule));
            Send("ABOUT");
            m_deadline.start(static_cast<int>(m_setup.startMs));
            return;
        case EPhase::About:
            TakeAbout(line);
            return;
        case EPhase::Ready:
            if (m_owed > 0) {
                TakeMove(line);
            } else if (reply.kind == EReplyKind::Error || reply.kind == EReplyKind::Unknown) {
                emit MessageReceived(reply.text);
            }
            return;
    }
}

void CHostedEngine::TakeAbout(const QByteArray& line) {
    m_deadline.stop();
    const QString name = AboutName(line);
    if (!name.isEmpty() && name != m_name) {
        m_name = name;
        emit NameChanged(m_name);
    }
    m_phase = EPhase::Ready;
    if (m_wanted) SendMove();
}

void CHostedEngine::TakeMove(const QByteArray& line) {
    --m_owed;
    if (m_owed > 0 || !m_listener) {
        // The answer to a stopped search: the engine's board now holds a stone ours does not.
        m_synced = false;
        if (m_owed > 0)
            ArmDeadline();
        else
            m_deadline.stop();
        return;
    }
    m_deadline.stop();
    if (m_setup.matchMs > 0) m_timeLeftMs -= m_moveClock.elapsed();
    const CEngineReply reply = ReadEngineReply(line);
    if (reply.kind != EReplyKind::Move) {
        Fail(EHostFault::Malformed, reply.text);
        return;
    }
    const BoardPoint point = reply.point;
    // Under renju a forbidden point is as illegal for black as an occupied one.
    if (!OnBoard(point.x, point.y) || m_position.At(point.x, point.y) != Stone::Empty ||
        m_position.Forbidden(point.x, point.y, m_colour)) {
        Fail(EHostFault::Illegal, reply.text);
        return;
    }
    m_known.push_back(point);
    std::exchange(m_listener, nullptr)->Answered(point);
}

void CHostedEngine::Expire() {
    switch (m_phase) {
        case EPhase::Idle:
            return;
        case EPhase::Starting:
            Fail(EHostFault::NoStart, {});
            return;
        case EPhase::About:
            // An engine without an ABOUT keeps its file's name.
            m_phase = EPhase::Ready;
            if (m_wanted) SendMove();
            return;
        case EPhase::Ready:
            if (m_listener && m_owed > 0)
                Fail(EHostFault::Late, QString::number(MoveLimitMs() - m_setup.graceMs));
            return;
    }
}

void CHostedEngine::ProcessEnded() {
    const bool signalled = m_process && m_process->exitStatus() == QProcess::CrashExit;
    const int code = m_process ? m_process->exitCode() : 0;
    Fail(EHostFault::Crashed, signalled ? QStringLiteral("SIG") : QString::number(code));
}

// The process is ended first; the fault is told from the event loop, so that whoever hears it
// may start a new game at once, and is dropped if one has started meanwhile.
void CHostedEngine::Fail(EHostFault fault, const QString& detail) {
    EndProcess();
    m_listener = nullptr;
    m_wanted = false;
    m_owed = 0;
    const std::uint64_t game = ++m_game;
    QMetaObject::invokeMethod(
        this,
        [this, game, fault, detail] {
            if (game == m_game) emit Faulted(fault, detail);
        },
        Qt::QueuedConnection);
}

void CHostedEngine::EndProcess() {
    m_deadline.stop();
    m_phase = EPhase::Idle;
    QProcess* process = std::exchange(m_process, nullptr);
    if (!process) return;
    process->disconnect(this);
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    process->write("END\n");
    process->closeWriteChannel();
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QTimer::singleShot(static_cast<int>(m_setup.endMs), process,
                       [process] { KillGroup(*process); });
}
