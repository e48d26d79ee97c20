// SPDX-License-Identifier: MIT
#include "net/net_peer.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <array>

namespace {

// Bytes taken from the socket at a time; the line reader holds at most one line of them.
constexpr qint64 ReadChunk = 4096;

CNetMessage Goodbye(ENetBye bye) {
    CNetMessage message;
    message.kind = ENetKind::Bye;
    message.bye = bye;
    return message;
}

}  // namespace

// The host's side, on a socket already connected. The Welcome is only prepared here: Handle writes
// it once the joiner's Hello has the right version and code.
CNetPeer::CNetPeer(QTcpSocket* socket, int code, const QString& name, const CNetTimings& timings,
                   QObject* parent)
    : QObject(parent), m_socket(socket), m_host(true), m_code(code), m_timings(timings) {
    // A socket from QTcpServer starts as the server's child; taking it over lets the connection
    // outlive the server.
    m_socket->setParent(this);
    m_hello.kind = ENetKind::Welcome;
    m_hello.version = NetWire::Version;
    m_hello.SetName(name.toStdString());
    Setup();
}

// The joiner's side. Setup runs before any dialling, so the silence limit counts from construction
// and a refused dial already finds its handlers; the Hello goes out when the socket reports that
// it is connected.
CNetPeer::CNetPeer(int code, const QString& name, const CNetTimings& timings, QObject* parent)
    : QObject(parent),
      m_socket(new QTcpSocket(this)),
      m_host(false),
      m_code(code),
      m_timings(timings) {
    m_hello.kind = ENetKind::Hello;
    m_hello.version = NetWire::Version;
    m_hello.code = code;
    m_hello.SetName(name.toStdString());
    Setup();
    connect(m_socket, &QTcpSocket::connected, this, [this] {
        m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
        Write(m_hello);
    });
}

CNetPeer::~CNetPeer() {
    // The handlers go first: abort can emit disconnected, which would otherwise run Fail and emit
    // Lost from an object being destroyed.
    m_socket->disconnect(this);
    // A goodbye still on its way goes out now, as far as the system takes it without waiting.
    m_socket->flush();
    m_socket->abort();
}

void CNetPeer::Setup() {
    // A name made only of what cannot be shown still names somebody.
    if (m_hello.nameLength == 0) m_hello.SetName("?");
    if (m_host) {
        m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    }
    connect(m_socket, &QTcpSocket::readyRead, this, &CNetPeer::ReadBytes);
    connect(m_socket, &QTcpSocket::disconnected, this, [this] { Fail(ENetFault::Closed); });
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::ConnectionRefusedError ||
            error == QAbstractSocket::HostNotFoundError)
            Fail(ENetFault::Refused);
        else
            Fail(ENetFault::Closed);
    });
    // The owner's events; a joiner at the host has none until the host hands it over.
    connect(this, &CNetPeer::Ready, this, [this](const QString& name) {
        if (m_events.ready) m_events.ready(name);
    });
    connect(this, &CNetPeer::Received, this, [this](const CNetMessage& message) {
        if (m_events.received) m_events.received(message);
    });
    connect(this, &CNetPeer::Lost, this, [this](ENetFault fault) {
        if (m_events.lost) m_events.lost(fault);
    });
    m_silence.setSingleShot(true);
    connect(&m_silence, &QTimer::timeout, this, [this] { Fail(ENetFault::Silent); });
    connect(&m_ping, &QTimer::timeout, this, [this] {
        CNetMessage ping;
        ping.kind = ENetKind::Ping;
        Write(ping);
    });
    // The hello must come, and a dial must connect, within the silence limit too.
    m_silence.start(m_timings.silenceMs);
    m_floodWindow.start();
}

void CNetPeer::Connect(const QString& address, quint16 port) {
    m_socket->connectToHost(address, port);
}

void CNetPeer::Write(const CNetMessage& message) {
    if (m_over) return;
    const std::string line = WriteNetLine(message);
    m_socket->write(line.data(), static_cast<qint64>(line.size()));
    m_sent += static_cast<qint64>(line.size());
}

void CNetPeer::Send(const CNetMessage& message) {
    if (m_ready) Write(message);
}

// One closing can raise both errorOccurred and disconnected, so only the first fault counts. The
// goodbye is written before m_over is set, because Write drops everything afterwards. The socket's
// signals are cut before disconnectFromHost, so that its disconnected does not lead back here.
void CNetPeer::Fail(ENetFault fault) {
    if (m_over) return;
    switch (fault) {
        case ENetFault::TooLong:
        case ENetFault::Garbage:
        case ENetFault::Flood:
        case ENetFault::Illegal:
            Write(Goodbye(ENetBye::Fault));
            break;
        case ENetFault::Silent:
            Write(Goodbye(ENetBye::Silent));
            break;
        case ENetFault::Stopped:
            Write(Goodbye(ENetBye::Quit));
            break;
        // No goodbye here: the connection is gone, the other side ended it with its own goodbye,
        // or Handle has already written one for Version or Code.
        default:
            break;
    }
    m_over = true;
    m_ready = false;
    m_ping.stop();
    m_silence.stop();
    m_socket->disconnect(this);
    // What is written goes out before the connection closes; nothing more is read.
    m_socket->disconnectFromHost();
    emit Lost(fault);
}

// Restarts the single-shot limit from now. With the default timings a ping is due every 1000 ms
// against a limit of 4000, so one late ping does not end the game.
void CNetPeer::Heard() {
    m_silence.start(m_timings.silenceMs);
}

// Splits the byte stream into lines: a chunk may hold several lines or part of one. `used` moves
// past what the reader took; on More the unfinished line waits in m_reader for the next read.
void CNetPeer::ReadBytes() {
    std::array<char, ReadChunk> chunk{};
    while (!m_over && m_socket->bytesAvailable() > 0) {
        const qint64 got = m_socket->read(chunk.data(), ReadChunk);
        if (got <= 0) return;
        std::string_view bytes(chunk.data(), static_cast<std::size_t>(got));
        while (!m_over && !bytes.empty()) {
            std::size_t used = 0;
            std::string_view line;
            const CNetLineReader::EFeed feed = m_reader.Feed(bytes, used, line);
            bytes.remove_prefix(used);
            if (feed == CNetLineReader::EFeed::TooLong) return Fail(ENetFault::TooLong);
            if (feed == CNetLineReader::EFeed::More) break;
            // Counts lines in windows of at least a second, pings included. With the default of
            // 40, the 41st line in one window ends the connection.
            if (m_floodWindow.elapsed() >= 1000) {
                m_floodWindow.restart();
                m_floodLines = 0;
            }
            if (++m_floodLines > m_timings.linesPerSecond) return Fail(ENetFault::Flood);
            CNetMessage message;
            if (!ReadNetLine(line, message)) return Fail(ENetFault::Garbage);
            // Counted on arrival, not in Handle, so that slow handling here is not taken for the
            // other side's silence.
            Heard();
            // Handled from the event loop, not within the socket's signal: a handler that opens
            // a modal box would otherwise hold every later line, the keep-alive's too, unread.
            QMetaObject::invokeMethod(
                this, [this, message] { Handle(message); }, Qt::QueuedConnection);
        }
    }
}

void CNetPeer::Handle(const CNetMessage& message) {
    // Queued lines can still arrive after a fault; dropping them keeps Received from following
    // Lost.
    if (m_over) return;
    // Accepted before and after the hello. Each fault chosen here falls to Fail's default, so a
    // goodbye is not answered with another.
    if (message.kind == ENetKind::Bye) {
        switch (message.bye) {
            case ENetBye::Busy:
                return Fail(ENetFault::Busy);
            case ENetBye::Code:
                return Fail(ENetFault::Code);
            case ENetBye::Version:
                return Fail(ENetFault::Version);
            case ENetBye::Fault:
                return Fail(ENetFault::Faulted);
            case ENetBye::Silent:
                return Fail(ENetFault::Unheard);
            case ENetBye::Quit:
                return Fail(ENetFault::Left);
        }
    }
    if (m_ready) {
        if (message.kind == ENetKind::Hello || message.kind == ENetKind::Welcome)
            return Fail(ENetFault::Garbage);
        if (message.kind != ENetKind::Ping) emit Received(message);
        return;
    }
    if (m_host && message.kind == ENetKind::Hello) {
        // Checked before the code, so a joiner wrong in both hears about the version. The goodbye
        // must precede Fail, after which Write drops everything.
        if (message.version != NetWire::Version) {
            Write(Goodbye(ENetBye::Version));
            return Fail(ENetFault::Version);
        }
        if (message.code != m_code) {
            Write(Goodbye(ENetBye::Code));
            return Fail(ENetFault::Code);
        }
        Write(m_hello);
    } else if (!m_host && message.kind == ENetKind::Welcome) {
        if (message.version != NetWire::Version) {
            Write(Goodbye(ENetBye::Version));
            return Fail(ENetFault::Version);
        }
    } else {
        return Fail(ENetFault::Garbage);
    }
    // Set before Ready is emitted, so that a handler may Send at once; pings too start only now.
    m_ready = true;
    m_remoteName = QString::fromUtf8(message.Name().data(), message.nameLength);
    m_ping.start(m_timings.pingMs);
    emit Ready(m_remoteName);
}
