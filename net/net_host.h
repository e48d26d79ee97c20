// SPDX-License-Identifier: MIT
// CNetHost: the listening side of the network game: open only while hosting, one joiner at a time,
// and any other turned away as busy.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "net/net_peer.h"

class QTcpServer;

class CNetHost : public QObject {
    Q_OBJECT
  public:
    explicit CNetHost(const CNetTimings& timings, QObject* parent = nullptr);
    ~CNetHost() override;

    // Listens on `address` (any address, both IPv4 and IPv6, or one of them) and `port` (0:
    // one the system picks) for joiners with `code`; false when the port cannot be had.
    bool Listen(const QHostAddress& address, quint16 port, int code, const QString& name);
    void Close();
    bool Listening() const;
    quint16 Port() const;
    // While a joiner plays, every other one hears that the host is busy.
    void SetBusy(bool busy) { m_busy = busy; }
    // The addresses a joiner can dial, the loopback ones last.
    static QStringList Addresses();

  signals:
    // A joiner passed the hello: the receiver takes the peer (and deletes it later).
    void Joined(CNetPeer* peer);
    // A joiner was turned away or went before its hello was through.
    void Refused(ENetFault fault);

  private:
    void Accept();

    CNetTimings m_timings;
    QTcpServer* m_server;
    QPointer<CNetPeer> m_pending;
    int m_code = 0;
    QString m_name;
    bool m_busy = false;
};
