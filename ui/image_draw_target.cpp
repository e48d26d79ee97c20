// SPDX-License-Identifier: MIT
#include "ui/image_draw_target.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Keeps an RGB32 image of the logical size times DeviceScale() and combines pictures into it bit
// by bit. Draw takes the picture made for PictureScale(), swaps it for a copy from the cache in
// Scaled when the sizes differ, places it through ToDevice and clips it. SetZoom starts both the
// image and the cache over, so everything has to be drawn again after it.
int Round(double value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

CImageDrawTarget::CImageDrawTarget(int width, int height, int scale, QRgb ground)
    : m_width(width),
      m_height(height),
      m_scale(scale),
      m_ground(ground),
      m_image(width * scale, height * scale, QImage::Format_RGB32) {
    m_image.fill(ground);
}

void CImageDrawTarget::SetZoom(double zoom) {
    zoom = std::max(zoom, 1.0);
    if (zoom == m_zoom) return;
    m_zoom = zoom;
    // The cache is keyed by picture alone, not by zoom, so a copy left here would be drawn at the
    // old size.
    m_scaled.clear();
    m_image = QImage(Round(m_width * DeviceScale()), Round(m_height * DeviceScale()),
                     QImage::Format_RGB32);
    m_image.fill(m_ground);
}

// Each edge is rounded on its own, so rectangles that meet in logical pixels meet in device ones.
QRect CImageDrawTarget::ToDevice(const QRect& logical) const {
    const double f = DeviceScale();
    // At scale 1 and zoom 1.5, neighbours 35 wide at x 0 and 35 get the edges 0, 53 and 105:
    // widths of 53 and 52, with no gap or overlap.
    const int left = Round(logical.x() * f);
    const int top = Round(logical.y() * f);
    return QRect(left, top, Round((logical.x() + logical.width()) * f) - left,
                 Round((logical.y() + logical.height()) * f) - top);
}

// The key is the address of the picture's pixels, so a source has to keep its pixels in place
// while its copy is cached. The reference returned holds only until the next call, which may move
// or erase entries.
const QImage& CImageDrawTarget::Scaled(const QImage& picture, const void* bits) {
    for (const CScaled& scaled : m_scaled)
        if (scaled.bits == bits) return scaled.image;
    const double f = DeviceScale() / PictureScale();
    QImage image = picture.scaled(Round(picture.width() * f), Round(picture.height() * f),
                                  Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // One board picture at a time: a board as large as the target replaces the one before.
    if (image.width() >= m_image.width() / 2)
        std::erase_if(m_scaled,
                      [this](const CScaled& s) { return s.image.width() >= m_image.width() / 2; });
    m_scaled.push_back({bits, std::move(image)});
    return m_scaled.back().image;
}

void CImageDrawTarget::Draw(int x, int y, int w, int h, const CSizedDC& source, int sx, int sy,
                            EPictureOp op) {
    const int s = PictureScale();
    const QImage& original = source.Picture(s);
    if (original.isNull()) return;
    // At scale 1 and zoom 2 the double-size twin already fits, so it is drawn unscaled.
    const bool zoomed = DeviceScale() != s;
    const QImage& picture = zoomed ? Scaled(original, original.constBits()) : original;
    // Only the source's own pixels take part: the rectangle is cut to the picture, then to the
    // target, in device pixels.
    QRect to = ToDevice(QRect(x, y, w, h));
    const QRect at = ToDevice(QRect(sx, sy, w, h));
    // The shift carries a cut on one side over to the other. A 35 wide picture drawn at x -10 has
    // a shift of 10: the target is cut to x 0, width 25, and the source then starts at 10.
    const QPoint shift = at.topLeft() - to.topLeft();
    QRect from = to.translated(shift).intersected(picture.rect());
    if (from.isEmpty()) return;
    to = from.translated(-shift).intersected(m_image.rect());
    if (to.isEmpty()) return;
    from = to.translated(shift);

    QPainter painter(&m_image);
    switch (op) {
        case EPictureOp::Copy:
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            break;
        case EPictureOp::WhiteThroughMask:
            // Black mask pixels turn the image white and white ones leave it alone, so the AND
            // that follows puts the stone's own colours on the white disc.
            painter.setCompositionMode(QPainter::RasterOp_NotSourceOrDestination);
            break;
        case EPictureOp::And:
            painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
            break;
    }
    painter.drawImage(to.topLeft(), picture, from);
}
