// SPDX-License-Identifier: MIT
// CSizedDC: a picture the board draws from, with the size recorded for it.
#include "ui/sized_dc.h"

#include "res/picture_names.h"

bool CSizedDC::Load(const QString& path) {
    m_single = QImage(path).convertToFormat(QImage::Format_RGB32);
    if (m_single.isNull()) {
        m_double = QImage();
        return false;
    }
    m_double = QImage(PictureNames::DoubleSize(path)).convertToFormat(QImage::Format_RGB32);
    if (m_double.size() != m_single.size() * 2)
        m_double =
            m_single.scaled(m_single.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Qt marks an "@2x" file as drawn at half size; the target combines device pixels one to one.
    m_double.setDevicePixelRatio(1);
    return true;
}

PixelRows CSizedDC::Pixels(int scale) const {
    const QImage& picture = Picture(scale);
    if (picture.isNull()) return {};
    return {reinterpret_cast<const std::uint32_t*>(picture.constBits()), picture.width(),
            picture.height(), static_cast<int>(picture.bytesPerLine() / 4)};
}
