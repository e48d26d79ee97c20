// SPDX-License-Identifier: MIT
// CImageDrawTarget: the image the board view draws its pictures into, an RGB32 image that it shows.
#pragma once

#include <QImage>
#include <QRect>
#include <vector>

#include "ui/sized_dc.h"

// How a picture's pixels meet the image's, bit by bit, as the board's pictures are made to be
// drawn: a stone paints its disc white through the mask, then the stone is ANDed over it.
enum class EPictureOp {
    Copy,              // image = picture
    WhiteThroughMask,  // image = image OR NOT picture
    And                // image = image AND picture
};

class CImageDrawTarget {
  public:
    // width x height logical pixels at scale 1 or 2; starts filled with the ground colour.
    CImageDrawTarget(int width, int height, int scale, QRgb ground);
    // Combines the w x h rectangle of the picture at (sx, sy) into the image at (x, y), in
    // logical pixels, at the image's scale; only the picture's own pixels take part, and a
    // picture that could not be read draws nothing. Zoomed, each picture is scaled smoothly from
    // its double-size twin once and combined at the zoomed places, so stones stay sharp at any
    // size.
    void Draw(int x, int y, int w, int h, const CSizedDC& picture, int sx, int sy, EPictureOp op);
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
};
