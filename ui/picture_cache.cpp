// SPDX-License-Identifier: MIT
#include "ui/picture_cache.h"

#include <QImageReader>
#include <utility>

#include "res/picture_names.h"

namespace {

// Decodes a picture and its double-size twin on demand, each at most once until SetFile empties
// both slots. SetFile keeps a path only if its header can be read; without one, At returns a null
// image. The observer is a single static shared by all caches.
CPictureCache::DecodeObserver& Observer() {
    static CPictureCache::DecodeObserver observer;
    return observer;
}

}  // namespace

void CPictureCache::SetDecodeObserver(DecodeObserver observer) {
    Observer() = std::move(observer);
}

bool CPictureCache::SetFile(const QString& path) {
    m_images = {};
    m_decoded = {};
    QImageReader reader(path);
    m_path = reader.canRead() ? path : QString();
    return !m_path.isEmpty();
}

QImage CPictureCache::Decode(const QString& file) {
    if (Observer()) Observer()(file);
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

const QImage& CPictureCache::At(int scale) const {
    const int slot = Slot(scale);
    if (m_decoded[slot] || m_path.isEmpty()) return m_images[slot];
    if (slot == 0) {
        m_images[0] = Decode(m_path);
    } else {
        QImage twin = Decode(PictureNames::DoubleSize(m_path));
        // Takes the size from the header when the picture is not decoded yet, so a good twin never
        // costs a second decoding.
        const QSize single = m_decoded[0] ? m_images[0].size() : QImageReader(m_path).size();
        // A 300 by 200 picture needs a 600 by 400 twin; one that failed to load has size 0 by 0
        // and is replaced too.
        if (twin.size() != single * 2) {
            const QImage& picture = At(1);
            twin =
                picture.scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        }
        // Qt marks an "@2x" file as drawn at half size; the target combines device pixels one to
        // one.
        twin.setDevicePixelRatio(1);
        m_images[1] = std::move(twin);
    }
    m_decoded[slot] = true;
    return m_images[slot];
}
