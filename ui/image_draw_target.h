// SPDX-License-Identifier: MIT
// CImageDrawTarget: the board's drawing target, an RGB32 image that the window shows.
#pragma once

#include <QImage>
#include <QRect>
#include <functional>
#include <vector>

#include "core/draw_target.h"

class CImageDrawTarget : public CDrawTarget {
  public:
    // width x height logical pixels at scale 1 or 2; starts filled with the ground colour.
    CImageDrawTarget(int width, int height, int scale, QRgb ground);
    // The transfers combine the sources' pixels at the target's scale; a source without pixels
    // draws nothing. Zoomed, each picture is scaled smoothly from its double-size twin once and
    // combined at the zoomed places, so stones stay sharp at any size.
    void BitBlt(int x, int y, int w, int h, const CSurface& source, int sx, int sy,
                RasterOp op) override;
    // Draws `zoom` (1 or more) times as large from now on; the image is filled with the ground
    // again and waits for the board to be drawn anew.
    void SetZoom(double zoom);
    double Zoom() const { return m_zoom; }
    // In device pixels: DeviceScale() of them to a logical pixel.
    const QImage& Image() const { return m_image; }
    int Scale() const { return m_scale; }
    double DeviceScale() const { return m_scale * m_zoom; }
    // The scale of the pictures drawn from: the screen's, or the twins' once zoomed.
    int PictureScale() const { return m_zoom == 1.0 ? m_scale : 2; }
    // Told of every changed rectangle in logical pixels, with the operation that changed it.
    void SetChanged(std::function<void(const QRect&, RasterOp)> changed) {
        m_changed = std::move(changed);
    }

  private:
    struct CScaled {
        const void* bits;
        QImage image;
    };
    const QImage& Scaled(const QImage& picture, const void* bits);
    QRect ToDevice(const QRect& logical) const;

    int m_width;
    int m_height;
    int m_scale;
    double m_zoom = 1.0;
    QRgb m_ground;
    QImage m_image;
    // The pictures scaled to the zoom, by their pixels; forgotten when the zoom changes.
    std::vector<CScaled> m_scaled;
    std::function<void(const QRect&, RasterOp)> m_changed;
};
