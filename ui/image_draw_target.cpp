// SPDX-License-Identifier: MIT
// CImageDrawTarget: the board's transfers with the three raster operations, on an RGB32 image.
#include "ui/image_draw_target.h"

#include <QPainter>

CImageDrawTarget::CImageDrawTarget(int width, int height, int scale, QRgb ground)
    : m_image(width * scale, height * scale, QImage::Format_RGB32), m_scale(scale) {
    m_image.fill(ground);
}

void CImageDrawTarget::BitBlt(int x, int y, int w, int h, const CSurface& source, int sx, int sy,
                              RasterOp op) {
    const PixelRows pixels = source.Pixels(m_scale);
    if (pixels.bits == nullptr) return;
    // A view of the source's pixels, read in place.
    const QImage picture(reinterpret_cast<const uchar*>(pixels.bits), pixels.width, pixels.height,
                         static_cast<qsizetype>(pixels.stride) * 4, QImage::Format_RGB32);
    // Only the source's own pixels take part: the rectangle is cut to the picture, then to the
    // target, in device pixels.
    const int s = m_scale;
    QRect from = QRect(sx * s, sy * s, w * s, h * s).intersected(picture.rect());
    if (from.isEmpty()) return;
    QRect to = from.translated((x - sx) * s, (y - sy) * s).intersected(m_image.rect());
    if (to.isEmpty()) return;
    from = to.translated((sx - x) * s, (sy - y) * s);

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
        const QRect logical(to.x() / s, to.y() / s, (to.width() + s - 1) / s,
                            (to.height() + s - 1) / s);
        m_changed(logical, op);
    }
}
