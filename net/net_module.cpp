// SPDX-License-Identifier: MIT
// The network module's entry point: the connections on Qt Network, made for the game once it
// first plays over the network.
#include <QtGlobal>

#include "net/net_host.h"
#include "net/net_link.h"
#include "net/net_peer.h"

namespace {

class CQtNetTransport final : public CNetTransport {
  public:
    CNetListener* MakeListener(const CNetTimings& timings,
                               const CNetListenerEvents& events) override {
        return new CNetHost(timings, events);
    }
    CNetLink* MakeLink(int code, const QString& name, const CNetTimings& timings) override {
        return new CNetPeer(code, name, timings);
    }
    QStringList Addresses() const override { return CNetHost::Addresses(); }
};

}  // namespace

extern "C" Q_DECL_EXPORT CNetTransport* PelltarNetTransport() {
    static CQtNetTransport transport;
    return &transport;
}
