// SPDX-License-Identifier: MIT
// CNetHost: the listening side of the network game: open only while hosting, one joiner at a time,
// and any other turned away as busy.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "net/net_link.h"
#include "net/net_peer.h"

class QTcpServer;

class CNetHost : public QObject, public CNetListener {
    Q_OBJECT
  public:
    CNetHost(const CNetTimings& timings, const CNetListenerEvents& events,
             QObject* parent = nullptr);
    ~CNetHost() override;

    bool Listen(const QString& address, quint16 port, int code, const QString& name) override;
    void Close() override;
    bool Listening() const override;
    quint16 Port() const override;
    void SetBusy(bool busy) override { m_busy = busy; }
    // The addresses a joiner can dial, the loopback ones last.
    static QStringList Addresses();

  private:
    void Accept();

    CNetTimings m_timings;
    CNetListenerEvents m_events;
    QTcpServer* m_server;
    QPointer<CNetPeer> m_pending;
    int m_code = 0;
    QString m_name;
    bool m_busy = false;
};
