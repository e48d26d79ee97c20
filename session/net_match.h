// SPDX-License-Identifier: MIT
// CNetMatch: a network game between two computers, on one CGame: hosting or joining, the games'
// colours, the moves, the requests and their answers, a lost peer and the way back.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "net/net_link.h"
#include "net/net_opponent.h"

class CGame;
class CInfoStore;

// Who plays black in the host's first game; the colours change from game to game.
enum class ENetBlack { Host, Joiner, Random };
// What one side asks and the other accepts or declines.
enum class ENetAsk { Undo, NewGame };

class CNetMatch : public QObject {
    Q_OBJECT
  public:
    CNetMatch(CGame& game, CInfoStore& info, const CNetTimings& timings = {},
              QObject* parent = nullptr);
    ~CNetMatch() override;

    // Whether the network module is there, loading it the first time; `why` says what is wrong
    // when it is not. Hosting and joining need it.
    bool Available(QString* why = nullptr);
    // Hosting: listens on `address` (empty: every address) and `port` for a joiner with `code`;
    // false when the port cannot be had. The socket listens while a game waits for its joiner or
    // runs.
    bool Host(const QString& address, quint16 port, int code, ENetBlack black);
    // Joining: dials and says hello; the host's game follows. A joiner that lost the host joins
    // again the same way and goes on from the host's position.
    void Join(const QString& address, quint16 port, int code);
    // Ends hosting and the connection; the board stays as it is.
    void Stop();

    bool Hosting() const { return m_hosting; }
    bool Listening() const { return m_host && m_host->Listening(); }
    bool Connected() const { return m_peer && m_peer->IsReady(); }
    quint16 Port() const { return m_host ? m_host->Port() : 0; }
    QString RemoteName() const { return m_remoteName; }
    // Where hosting listens: every address (empty), or 127.0.0.1 alone when the game was started
    // with PELLTAR_NET_LOOPBACK=1 (a game tried on one computer, the end-to-end tests).
    QString ListenAddress() const { return m_listenAddress; }
    // The addresses a joiner can dial this computer on while it hosts there.
    QStringList Addresses() const;
    // Bytes sent on the connection of now.
    qint64 BytesSent() const { return m_peer ? m_peer->BytesSent() : 0; }

    // Requests to the other side, refused (false) where they do not apply or one is open.
    bool CanAskUndo() const;
    bool AskUndo();
    bool AskNewGame();
    bool Resign();
    // The answer to the other side's request.
    void Answer(bool yes);
    // A chat line to the other side, cut to the protocol's length; false when nobody is
    // connected or nothing of it can be shown.
    bool Say(const QString& text);

  signals:
    // The other side is there (its name), or went (why).
    void Joined(const QString& remoteName);
    void Lost(ENetFault fault);
    void AskReceived(ENetAsk ask);
    void AskAnswered(ENetAsk ask, bool yes);
    // A chat line from the other side, plain text to be shown as it is.
    void ChatReceived(const QString& text);
    // A joiner was turned away before its hello was through (a wrong code, another version...).
    void Refused(ENetFault fault);
    // The hosting ended: the game is over and nobody is connected, or it was stopped.
    void HostingEnded();

  private:
    void Adopt(CNetLink* peer);
    void DropPeer();
    void Received(const CNetMessage& message);
    void MovePlayed(int number, BoardPoint point, Colour colour);
    void GameOver();
    void HostNewGame();
    void SendGame();
    void SendKind(ENetKind kind);
    void UpdateListening();
    bool GameRunning() const;

    CGame& m_game;
    CInfoStore& m_info;
    CNetTimings m_timings;
    CNetOpponent m_opponent;
    // The network module's, made when first needed.
    CNetTransport* m_transport = nullptr;
    std::unique_ptr<CNetListener> m_host;
    QString m_listenAddress;
    CNetLink* m_peer = nullptr;
    bool m_hosting = false;
    QString m_address;
    quint16 m_port = 0;
    int m_code = 0;
    // The host's game count and the joiner's colour in the next game.
    int m_gameNumber = 0;
    Colour m_nextJoiner = Colour::White;
    Colour m_local = Colour::Black;
    QString m_remoteName;
    // The request this side made and awaits the answer to, and the one it was asked.
    std::optional<ENetAsk> m_asked;
    std::optional<ENetAsk> m_asking;
};
