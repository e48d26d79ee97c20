// SPDX-License-Identifier: MIT
// CEngineProcess: the pbrain-pelltar built with the tests, driven as a Gomocup manager drives it.
#pragma once

#include <string>
#include <vector>

#include "tools/match/brain_process.h"

class CEngineProcess : public CBrainProcess {
  public:
    explicit CEngineProcess(const std::vector<std::string>& args = {})
        : CBrainProcess(PBRAIN_PATH, args, EErrors::Shown) {}
};
