/*
 * Paints key and marker faces once into premultiplied ARGB images and keeps them in one
 * function-static QCache, keyed by the face and the pixel ratio. On a miss, face() allocates an
 * image sized to the face in device pixels and clears it to transparent. It then lets the caller's
 * callback paint it with antialiasing and inserts it, costed in KiB. The returned reference points
 * into the cache, so a later insertion can evict the image it names.
 */
#include "keyfacecache.h"

#include <QCache>
#include <QPainter>
#include <QtMath>

namespace {

struct Entry
{
    KeyFaceCache::Face face;
    // A ratio of 1.25 is kept as 1250, so ratios less than 0.0005 apart share one entry.
    int ratio; // device pixel ratio in thousandths
    bool operator==(const Entry &other) const { return face == other.face && ratio == other.ratio; }
};

uint qHash(const Entry &entry, uint seed = 0)
{
    const KeyFaceCache::Face &f = entry.face;
    // Width takes the low 16 bits, height the next 16, look bit 32 up and ratio bit 36 up; values
    // that overlap only collide, and operator== still decides.
    return ::qHash(quint64(f.width) | quint64(f.height) << 16 | quint64(f.look) << 32
                   | quint64(entry.ratio) << 36,
               seed)
        ^ ::qHash(quint64(f.fill) | quint64(f.frame) << 32, seed)
        ^ ::qHash(f.notchWidth << 16 | f.topHeight, seed);
}

// Wave on a full-size keyboard runs through about 5,000 faces (20 MB) and then paints
// only kept ones.
constexpr int kKeptKiB = 24 * 1024;

} // namespace

bool KeyFaceCache::Face::operator==(const Face &other) const
{
    return look == other.look && width == other.width && height == other.height
        && notchWidth == other.notchWidth && topHeight == other.topHeight && fill == other.fill
        && frame == other.frame;
}

const QImage &KeyFaceCache::face(
    const Face &face, qreal pixelRatio, const std::function<void(QPainter &)> &paint)
{
    static QCache<Entry, QImage> kept(kKeptKiB); // cost: KiB
    const Entry entry { face, qRound(pixelRatio * 1000) };
    if (const QImage *image = kept.object(entry))
        return *image;

    // A face 50 wide at ratio 1.5 gets 75 pixels; qMax keeps a zero-sized face at one pixel.
    auto *image = new QImage(qMax(1, qCeil(face.width * pixelRatio)),
        qMax(1, qCeil(face.height * pixelRatio)), QImage::Format_ARGB32_Premultiplied);
    image->setDevicePixelRatio(pixelRatio);
    image->fill(Qt::transparent);
    QPainter painter(image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    paint(painter);
    painter.end();
    // The cache owns the image from here; the added 1 gives even tiny faces a cost of at least one
    // KiB.
    kept.insert(entry, image, int(image->sizeInBytes() / 1024) + 1);
    return *kept.object(entry);
}
