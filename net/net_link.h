// SPDX-License-Identifier: MIT
// The network game's connections as the game sees them: one connection, the listening side and
// the module that makes them, so that the game needs the network libraries only once it plays.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "net/net_wire.h"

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

// What a connection tells its owner, from the event loop; an empty one is not called.
struct CNetLinkEvents {
    // The hello is through: the other side's name.
    std::function<void(const QString& remoteName)> ready;
    std::function<void(const CNetMessage& message)> received;
    // The connection ended, once.
    std::function<void(ENetFault fault)> lost;
};

// One connection to the other side, its hello with version and join code, bounded lines, a
// flood limit, a keep-alive and a silence limit; every fault ends it at once.
class CNetLink {
  public:
    virtual ~CNetLink() = default;
    // Where its events go; nowhere before they are given.
    virtual void SetEvents(const CNetLinkEvents& events) = 0;
    // The joiner's side dials; the hello follows.
    virtual void Connect(const QString& address, quint16 port) = 0;
    // Sends a message once the hello is through; nothing after the end.
    virtual void Send(const CNetMessage& message) = 0;
    // Ends the connection: a goodbye that names the fault where the other side can be told, once.
    virtual void Fail(ENetFault fault) = 0;
    virtual bool IsReady() const = 0;
    virtual QString RemoteName() const = 0;
    // Bytes written since the start.
    virtual qint64 BytesSent() const = 0;
    // Deletes the connection once the event loop is back, so that it may be released from
    // within its own events.
    virtual void Release() = 0;
};

// What the listening side tells its owner.
struct CNetListenerEvents {
    // A joiner passed the hello: the receiver takes the connection (and releases it).
    std::function<void(CNetLink* link)> joined;
    // A joiner was turned away or went before its hello was through.
    std::function<void(ENetFault fault)> refused;
};

// The listening side: open only while hosting, one joiner at a time, any other turned away as
// busy.
class CNetListener {
  public:
    virtual ~CNetListener() = default;
    // Listens on `address` (empty: every address, IPv4 and IPv6) and `port` (0: one the system
    // picks) for joiners with `code`; false when the port cannot be had.
    virtual bool Listen(const QString& address, quint16 port, int code, const QString& name) = 0;
    virtual void Close() = 0;
    virtual bool Listening() const = 0;
    virtual quint16 Port() const = 0;
    // While a joiner plays, every other one hears that the host is busy.
    virtual void SetBusy(bool busy) = 0;
};

// The module's one object: it makes the connections and knows this computer's addresses.
class CNetTransport {
  public:
    virtual CNetListener* MakeListener(const CNetTimings& timings,
                                       const CNetListenerEvents& events) = 0;
    virtual CNetLink* MakeLink(int code, const QString& name, const CNetTimings& timings) = 0;
    // The addresses a joiner can dial, the loopback ones last.
    virtual QStringList Addresses() const = 0;

  protected:
    ~CNetTransport() = default;
};

// The module's entry point, exported as a C function of this name: it returns the module's
// transport, which lives as long as the program does.
using NetTransportEntry = CNetTransport* (*)();
inline constexpr const char* NetTransportEntryName = "PelltarNetTransport";
