// SPDX-License-Identifier: MIT
// CHostedEngine: a Gomocup brain of the player's choosing as the computer opponent, run as a
// child process and played as a tournament manager plays it; its answers come through the event
// loop, and it is never trusted.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <vector>

#include "core/opponent.h"
#include "core/position.h"

class QProcess;

// The game the engine is told of, and the limits it is held to.
struct CHostSetup {
    // The engine's executable, run directly (no shell) with these arguments in its own folder.
    QString program;
    QStringList arguments;
    // Gomocup's rule number, a GameRule's: each game sets it as the engine starts.
    int rule = 0;
    // INFO game_type: 0, the opponent is a human.
    int gameType = 0;
    std::int64_t turnMs = 5000;
    // The engine's time for the whole game; 0 for none.
    std::int64_t matchMs = 600000;
    // What a reply may come after its limit, for the pipes and a loaded machine.
    std::int64_t graceMs = 1000;
    // For START's OK and for ABOUT's reply.
    std::int64_t startMs = 10000;
    // How long the engine may take to leave after END before it is killed.
    std::int64_t endMs = 1000;
    std::int64_t memoryBytes = std::int64_t{256} << 20;
};

// What went wrong with the engine. The first three lose it the game; the others end its part in
// the game without a result.
enum class EHostFault {
    Late,         // no move within its limit and the grace
    Malformed,    // a reply that is no move, or ERROR, or a line too long
    Illegal,      // a move off the board or onto a stone
    CannotStart,  // the program could not be run
    NoStart,      // START refused or not answered in time
    Crashed,      // the process ended while the game needed it
};

constexpr bool LosesGame(EHostFault fault) {
    return fault == EHostFault::Late || fault == EHostFault::Malformed ||
           fault == EHostFault::Illegal;
}

class CHostedEngine : public QObject, public COpponent {
    Q_OBJECT
  public:
    // The longest line read; a longer one is a fault.
    static constexpr qsizetype MaxLine = 4096;

    explicit CHostedEngine(const CHostSetup& setup, QObject* parent = nullptr);
    // The engine is told END and killed if it does not leave at once.
    ~CHostedEngine() override;

    // Starts the process for a game under the rule and says START now, so that the name, or a
    // fault, comes before the first move is asked for.
    void Start(GameRule rule);
    // The engine's process is started on the first search of a game if Start did not. The answer
    // comes later through the event loop, or a fault comes in its place.
    void StartThinking(const CPosition& position, Colour colour,
                       COpponentListener& listener) override;
    // The move owed is dropped when it comes; the engine hears the position anew next time.
    void StopThinking() override;
    // Ends the game's process: a new game starts a new one.
    void NewGame() override;

    // The name from ABOUT, else the program's file name.
    QString Name() const;
    const QString& Program() const { return m_setup.program; }
    bool Running() const { return m_process != nullptr; }

  signals:
    void NameChanged(const QString& name);
    // MESSAGE lines, and ERROR or UNKNOWN lines that answer no move.
    void MessageReceived(const QString& text);
    // The process has already been ended when this comes; `detail` is printable.
    void Faulted(EHostFault fault, const QString& detail);

  private:
    enum class EPhase { Idle, Starting, About, Ready };

    void Launch();
    void Send(const QByteArray& line);
    void SendMove();
    void ReadOutput();
    void TakeLine(const QByteArray& line);
    void TakeMove(const QByteArray& line);
    void TakeAbout(const QByteArray& line);
    void Expire();
    void ProcessEnded();
    void Fail(EHostFault fault, const QString& detail);
    void EndProcess();
    void ArmDeadline();
    // The time the move awaited now may take, grace included.
    std::int64_t MoveLimitMs() const;

    CHostSetup m_setup;
    QProcess* m_process = nullptr;
    EPhase m_phase = EPhase::Idle;
    QByteArray m_buffer;
    // The rest of a line too long is skipped up to its end.
    bool m_skipping = false;
    QTimer m_deadline;
    QElapsedTimer m_moveClock;
    std::int64_t m_timeLeftMs = 0;
    QString m_name;

    // The search asked for: sent at once when the engine is ready, else once it is.
    COpponentListener* m_listener = nullptr;
    bool m_wanted = false;
    CPosition m_position;
    Colour m_colour = Colour::White;
    // Move replies still to come, of which the last is the one wanted when m_listener is set.
    int m_owed = 0;
    // The moves the engine knows, in order; after a dropped reply it is told the whole board.
    std::vector<BoardPoint> m_known;
    bool m_synced = false;
    // Every game's number, so that a fault queued for one never reaches the next.
    std::uint64_t m_game = 0;
};
