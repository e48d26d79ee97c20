// SPDX-License-Identifier: MIT
// CNetPeer: one connection of the network game over TCP: the hello with version and join code,
// bounded lines, a flood limit, a keep-alive and a silence limit; every fault ends it at once.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include "net/net_link.h"
#include "net/net_wire.h"

class QTcpSocket;

class CNetPeer : public QObject, public CNetLink {
    Q_OBJECT
  public:
    // The host's side of an accepted socket, which it takes: it waits for the joiner's hello
    // with `code`.
    CNetPeer(QTcpSocket* socket, int code, const QString& name, const CNetTimings& timings,
             QObject* parent = nullptr);
    // The joiner's side: Connect dials, and the hello with `code` follows.
    CNetPeer(int code, const QString& name, const CNetTimings& timings, QObject* parent = nullptr);
    ~CNetPeer() override;

    void SetEvents(const CNetLinkEvents& events) override { m_events = events; }
    void Connect(const QString& address, quint16 port) override;
    void Send(const CNetMessage& message) override;
    void Fail(ENetFault fault) override;
    bool IsReady() const override { return m_ready; }
    bool IsOver() const { return m_over; }
    QString RemoteName() const override { return m_remoteName; }
    qint64 BytesSent() const override { return m_sent; }
    void Release() override { deleteLater(); }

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

    CNetLinkEvents m_events;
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
