// SPDX-License-Identifier: MIT
// A picture the board draws from, as the board sees it: something with a recorded size.
#pragma once

#include <utility>

class CSurface {
  public:
    virtual ~CSurface() = default;
    // The size recorded for the picture (width, height), which may differ from its real pixels.
    virtual std::pair<int, int> GetSize() const = 0;
};
