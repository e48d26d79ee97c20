// SPDX-License-Identifier: MIT
// CSizedDC: a picture the board draws from, with the size recorded for it and a twin at twice the
// size.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include "ui/picture_cache.h"

class CSizedDC {
  public:
    CSizedDC() = default;
    // Names the picture and its "@2x" twin (made from the picture when missing); each is decoded
    // as RGB32 when it is first drawn from or asked for, so a screen's scale costs only its own.
    // A picture that cannot be read leaves the surface empty, so nothing is drawn from it.
    bool Load(const QString& path) { return m_pictures.SetFile(path); }
    void SetSize(int width, int height) {
        m_width = width;
        m_height = height;
    }
    // The size recorded for the picture, which may differ from its real pixels.
    QSize Size() const { return {m_width, m_height}; }
    // The picture at scale 1 or 2, in device pixels.
    const QImage& Picture(int scale) const { return m_pictures.At(scale); }
    bool Decoded(int scale) const { return m_pictures.Decoded(scale); }

    std::int32_t m_width = 0;
    std::int32_t m_height = 0;

  private:
    CPictureCache m_pictures;
};
