// SPDX-License-Identifier: MIT
// CSurface: a picture the board draws from, with its recorded size and its pixels.
#pragma once

#include <cstdint>
#include <utility>

// Rows of 32-bit 0xffRRGGBB pixels, `stride` pixels from one row to the next; no pixels at all
// when `bits` is null.
struct PixelRows {
    const std::uint32_t* bits = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

class CSurface {
  public:
    virtual ~CSurface() = default;
    // The size recorded for the picture (width, height), which may differ from its real pixels.
    virtual std::pair<int, int> GetSize() const = 0;
    // The picture at a device scale of 1 or 2, for a target that combines pixels.
    virtual PixelRows Pixels(int scale) const = 0;
};
