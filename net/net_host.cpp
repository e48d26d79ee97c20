// SPDX-License-Identifier: MIT
#include "net/net_host.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>

CNetHost::CNetHost(const CNetTimings& timings, const CNetListenerEvents& events, QObject* parent)
    : QObject(parent), m_timings(timings), m_events(events), m_server(new QTcpServer(this)) {
    // A joiner waits for its hello in the peer; the server keeps no queue of its own.
    m_server->setMaxPendingConnections(4);
    connect(m_server, &QTcpServer::newConnection, this, &CNetHost::Accept);
}

CNetHost::~CNetHost() {
    Close();
}

bool CNetHost::Listen(const QString& address, quint16 port, int code, const QString& name) {
    Close();
    m_code = code;
    m_name = name;
    return m_server->listen(address.isEmpty() ? QHostAddress::Any : QHostAddress(address), port);
}

void CNetHost::Close() {
    m_server->close();
    if (m_pending) m_pending->deleteLater();
    m_pending = nullptr;
}

bool CNetHost::Listening() const {
    return m_server->isListening();
}

quint16 CNetHost::Port() const {
    return m_server->serverPort();
}

QStringList CNetHost::Addresses() {
    QStringList addresses;
    QStringList loopback;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() != QAbstractSocket::IPv4Protocol &&
            address.protocol() != QAbstractSocket::IPv6Protocol)
            continue;
        // A link-local IPv6 address needs its interface named to be dialled; the others do not.
        if (address.isLinkLocal()) continue;
        (address.isLoopback() ? loopback : addresses) << address.toString();
    }
    return addresses + loopback;
}

void CNetHost::Accept() {
    while (m_server->hasPendingConnections()) {
        QTcpSocket* socket = m_server->nextPendingConnection();
        if (m_busy || m_pending) {
            socket->write("BYE busy\n");
            socket->disconnectFromHost();
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // One that never reads its goodbye is not kept waiting for.
            socket->setParent(this);
            m_events.refused(ENetFault::Busy);
            continue;
        }
        auto* peer = new CNetPeer(socket, m_code, m_name, m_timings, this);
        m_pending = peer;
        connect(peer, &CNetPeer::Ready, this, [this, peer] {
            m_pending = nullptr;
            peer->disconnect(this);
            // The receiver owns it from now on.
            peer->setParent(nullptr);
            m_events.joined(peer);
        });
        connect(peer, &CNetPeer::Lost, this, [this, peer](ENetFault fault) {
            m_pending = nullptr;
            peer->deleteLater();
            m_events.refused(fault);
        });
    }
}
