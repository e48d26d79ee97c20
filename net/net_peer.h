// SPDX-License-Identifier: MIT
// CNetPeer: one connection of the network game over TCP: the hello with version and join code,
// bounded lines, a flood limit, a keep-alive and a silence limit; every fault ends it at once.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include "net/net_wire.h"

class QTcpSocket;

// How often the peer is pinged, how long it may be silent, how many lines a second it may send.
struct CNetTimings {
    int pingMs = 1000;
    int silenceMs = 4000;
    int linesPerSecond = 40;
};

// How a connection ended.
enum class ENetFault {
    Refused,  // no game at that address and port
    Closed,   // the other side went away
    Silent,   // nothing heard for too long, or a line never ended
    TooLong,  // a line over the limit
    Garbage,  // a line that is no message, or not one expected now
    Flood,    // too many lines too fast
    Code,     // the join code was wrong
    Version,  // the other side speaks another version
    Busy,     // the host has a game with someone else
    Left,     // the other side said goodbye
    Illegal,  // a move against the rules or out of turn
    Stopped,  // this side ended it
    // The other side ended it, saying why: a line from here broke the rules, or it heard
    // nothing from here for too long (this side's program stood still).
    Faulted,
    Unheard,
};

class CNetPeer : public QObject {
    Q_OBJECT
  public:
    // The host's side of an accepted socket, which it takes: it waits for the joiner's hello
    // with `code`.
    CNetPeer(QTcpSocket* socket, int code, const QString& name, const CNetTimings& timings,
             QObject* parent = nullptr);
    // The joiner's side: Connect dials, and the hello with `code` follows.
    CNetPeer(int code, const QString& name, const CNetTimings& timings, QObject* parent = nullptr);
    ~CNetPeer() override;

    void Connect(const QString& address, quint16 port);
    // Sends a message once the hello is through; nothing after the end.
    void Send(const CNetMessage& message);
    // Ends the connection: a goodbye that names the fault where the other side can be told, once.
    void Fail(ENetFault fault);
    bool IsReady() const { return m_ready; }
    bool IsOver() const { return m_over; }
    QString RemoteName() const { return m_remoteName; }
    // Bytes written since the start.
    qint64 BytesSent() const { return m_sent; }

  signals:
    // The hello is through: the other side's name.
    void Ready(const QString& remoteName);
    void Received(const CNetMessage& message);
    // The connection ended, once.
    void Lost(ENetFault fault);

  private:
    void Setup();
    void ReadBytes();
    void Handle(const CNetMessage& message);
    void Write(const CNetMessage& message);
    void Heard();

    QTcpSocket* m_socket;
    const bool m_host;
    const int m_code;
    CNetMessage m_hello;
    CNetTimings m_timings;
    CNetLineReader m_reader;
    QTimer m_ping;
    QTimer m_silence;
    QElapsedTimer m_floodWindow;
    int m_floodLines = 0;
    bool m_ready = false;
    bool m_over = false;
    QString m_remoteName;
    qint64 m_sent = 0;
};
