// SPDX-License-Identifier: MIT
#include "ui/master_thinker.h"

#include <random>

CMasterThinker::CMasterThinker() {
    // A seed of its own for every window, so that a won game cannot simply be played again.
    m_master.SetSeed((std::uint64_t{std::random_device{}()} << 32) | std::random_device{}());
    m_master.SetLimits(CMasterLimits{CMasterOpponent::DefaultTimeMs, 0});
}

BoardPoint CMasterThinker::Think(const CPosition& position, Colour colour) {
    return m_master.ChooseMove(position.Grid(), colour);
}
