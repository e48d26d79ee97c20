// SPDX-License-Identifier: MIT
// CPictureCache: a picture file and its "@2x" twin, each decoded only when first asked for.
#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <functional>

class CPictureCache {
  public:
    // Told of every file decoded in the process, for tests that count decoding; none by default.
    using DecodeObserver = std::function<void(const QString& file)>;
    static void SetDecodeObserver(DecodeObserver observer);

    // Names the picture and forgets what was decoded before. Reads only the file's header: false
    // when it is not a picture, and the cache then stays empty.
    bool SetFile(const QString& path);
    // The picture at scale 1 or 2 as RGB32, in device pixels, decoded on the first call. The
    // twin is made from the picture when it is missing or not twice its size.
    const QImage& At(int scale) const;
    bool Decoded(int scale) const { return m_decoded[Slot(scale)]; }

  private:
    static int Slot(int scale) { return scale == 2 ? 1 : 0; }
    static QImage Decode(const QString& file);

    QString m_path;
    mutable std::array<QImage, 2> m_images;
    mutable std::array<bool, 2> m_decoded{};
};
