// SPDX-License-Identifier: MIT
// CImageDrawTarget: the board's transfers with the three raster operations, on an RGB32 image.
#include "ui/image_draw_target.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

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
    m_scaled.clear();
    m_image = QImage(Round(m_width * DeviceScale()), Round(m_height * DeviceScale()),
                     QImage::Format_RGB32);
    m_image.fill(m_ground);
}

// Each edge is rounded on its own, so rectangles that meet in logical pixels meet in device ones.
QRect CImageDrawTarget::ToDevice(const QRect& logical) const {
    const double f = DeviceScale();
    const int left = Round(logical.x() * f);
    const int top = Round(logical.y() * f);
    return QRect(left, top, Round((logical.x() + logical.width()) * f) - left,
                 Round((logical.y() + logical.height()) * f) - top);
}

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

void CImageDrawTarget::BitBlt(int x, int y, int w, int h, const CSurface& source, int sx, int sy,
                              RasterOp op) {
    const int s = PictureScale();
    const PixelRows pixels = source.Pixels(s);
    if (pixels.bits == nullptr) return;
    // A view of the source's pixels, read in place.
    const QImage original(reinterpret_cast<const uchar*>(pixels.bits), pixels.width, pixels.height,
                          static_cast<qsizetype>(pixels.stride) * 4, QImage::Format_RGB32);
    const bool zoomed = DeviceScale() != s;
    const QImage& picture = zoomed ? Scaled(original, pixels.bits) : original;
    // Only the source's own pixels take part: the rectangle is cut to the picture, then to the
    // target, in device pixels.
    QRect to = ToDevice(QRect(x, y, w, h));
    const QRect at = ToDevice(QRect(sx, sy, w, h));
    const QPoint shift = at.topLeft() - to.topLeft();
    QRect from = to.translated(shift).intersected(picture.rect());
    if (from.isEmpty()) return;
    to = from.translated(-shift).intersected(m_image.rect());
    if (to.isEmpty()) return;
    from = to.translated(shift);

    {
        QPainter painter(&m_image);
        switch (op) {
            case RopSrcCopy:
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                break;
            case RopMergePaint:
                painter.setCompositionMode(QPainter::RasterOp_NotSourceOrDestination);
                break;
            case RopSrcAnd:
                painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
                break;
        }
        painter.drawImage(to.topLeft(), picture, from);
    }
    if (m_changed) {
        const double f = DeviceScale();
        const int left = static_cast<int>(std::floor(to.x() / f));
        const int top = static_cast<int>(std::floor(to.y() / f));
        const QRect logical(left, top,
                            static_cast<int>(std::ceil((to.x() + to.width()) / f)) - left,
                            static_cast<int>(std::ceil((to.y() + to.height()) / f)) - top);
        m_changed(logical, op);
    }
}
