// SPDX-License-Identifier: MIT
// The window area the board draws into, by bit-block transfers from its pictures.
#pragma once

#include "core/surface.h"

enum RasterOp : int {
    RopSrcCopy = 0,     // target = source
    RopMergePaint = 1,  // target = target OR NOT source
    RopSrcAnd = 2       // target = target AND source
};

class CDrawTarget {
  public:
    virtual ~CDrawTarget() = default;
    // Combines the w x h rectangle of source at (sx, sy) into the target at (x, y); only the
    // source's own pixels take part.
    virtual void BitBlt(int x, int y, int w, int h, const CSurface& source, int sx, int sy,
                        RasterOp op) = 0;
};
