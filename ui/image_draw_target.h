// SPDX-License-Identifier: MIT
// CImageDrawTarget: the board's drawing target, an RGB32 image that the window shows.
#pragma once

#include <QImage>
#include <QRect>
#include <functional>

#include "core/draw_target.h"

class CImageDrawTarget : public CDrawTarget {
  public:
    // width x height logical pixels at scale 1 or 2; starts filled with the ground colour.
    CImageDrawTarget(int width, int height, int scale, QRgb ground);
    // The transfers combine the sources' pixels at the target's scale; a source without pixels
    // draws nothing.
    void BitBlt(int x, int y, int w, int h, const CSurface& source, int sx, int sy,
                RasterOp op) override;
    // In device pixels: Scale() of them to a logical pixel.
    const QImage& Image() const { return m_image; }
    int Scale() const { return m_scale; }
    // Told of every changed rectangle in logical pixels, with the operation that changed it.
    void SetChanged(std::function<void(const QRect&, RasterOp)> changed) {
        m_changed = std::move(changed);
    }

  private:
    QImage m_image;
    int m_scale;
    std::function<void(const QRect&, RasterOp)> m_changed;
};
