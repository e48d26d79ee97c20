// SPDX-License-Identifier: MIT
// The network games' own wins and losses in INFO.INI, apart from the computer's counts and records.
#pragma once

#include <cstdint>

class CInfoStore;

struct CNetCounts {
    std::int32_t wins = 0;
    std::int32_t losses = 0;
};

CNetCounts ReadNetCounts(CInfoStore& info);
// One more win or loss, as one update against the stored values.
CNetCounts CountNetResult(CInfoStore& info, bool won);
