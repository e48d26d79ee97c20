// SPDX-License-Identifier: MIT
#include "ui/sized_dc.h"

PixelRows CSizedDC::Pixels(int scale) const {
    const QImage& picture = Picture(scale);
    if (picture.isNull()) return {};
    // RGB32 takes four bytes a pixel, so the bytes per line divided by four give the stride in
    // pixels.
    return {reinterpret_cast<const std::uint32_t*>(picture.constBits()), picture.width(),
            picture.height(), static_cast<int>(picture.bytesPerLine() / 4)};
}
