// SPDX-License-Identifier: MIT
// The network module, loaded when a network game is first asked for, so that the network
// libraries are not loaded with the program.
#pragma once

#include <QString>

#include "net/net_link.h"

// The module's transport, loaded on the first call: from beside the program, then from the
// private library folder beside the program's (lib/<multiarch>/pelltar); null, with the reason in
// `why` when given, when neither has it.
CNetTransport* LoadNetTransport(QString* why);
