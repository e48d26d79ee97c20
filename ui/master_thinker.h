// SPDX-License-Identifier: MIT
// CMasterThinker: the master opponent as the window's worker thread asks it.
#pragma once

#include "ai/master/master_opponent.h"
#include "ui/thinker.h"

class CMasterThinker : public CThinker {
  public:
    CMasterThinker();
    BoardPoint Think(const CPosition& position, Colour colour) override;
    void Stop() override { m_master.RequestStop(); }
    void Reset() override { m_master.NewGame(); }

  private:
    CMasterOpponent m_master;
};
