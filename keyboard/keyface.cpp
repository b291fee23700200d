/*
 * Makes and keeps the images that key buttons and markers are painted from. coverage paints a
 * shape once in white and keeps it without eviction, keyed by shape and pixel ratio. compose
 * colours one or two coverages into a face with the same arithmetic as painting. face keeps
 * composed faces in a cost-limited cache keyed by shape, ratio and both colours. repaint sends the
 * update to the canvas when one paints the faces.
 */
#include "keyface.h"

#include <QCache>
#include <QHash>
#include <QPainter>
#include <QWidget>
#include <QtMath>

namespace {

// x (premultiplied ARGB) times a / 255, channel by channel, rounded as the raster engine
// does when it paints a colour with partial coverage.
inline QRgb byteMul(QRgb x, uint a)
{
    // Two channels share one word in the 0xff00ff lanes. E.g. channel 255 with a = 128: 32640,
    // plus 127, plus 128, shifted right by 8, gives 128.
    uint t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = x + ((x >> 8) & 0xff00ff) + 0x800080;
    x &= 0xff00ff00;
    return x | t;
}

struct FaceKey
{
    quint64 shape;
    // The pixel ratio in thousandths, so 1.25 and 1.2499 both become 1250 and hash equal.
    int ratio; // thousandths
    QRgb top;
    QRgb under;
    bool operator==(const FaceKey &other) const
    {
        return shape == other.shape && ratio == other.ratio && top == other.top
            && under == other.under;
    }
};

uint qHash(const FaceKey &key, uint seed = 0)
{
    // Mixes both colours into one 64-bit value before hashing, so faces differing only in the
    // under colour get different hashes.
    return ::qHash(key.shape, seed) ^ ::qHash(quint64(key.top) << 32 | key.under, seed)
        ^ uint(key.ratio);
}

constexpr int kKeptKiB = 24 * 1024;

} // namespace

namespace KeyFace {

const QImage &face(quint64 shape, qreal pixelRatio, const QColor &top, const QColor &under,
    const std::function<void(QImage &)> &make)
{
    // The cost is counted in KiB, so the cache holds about 24 MiB of faces.
    static QCache<FaceKey, QImage> kept(kKeptKiB); // GUI thread only; cost in KiB
    const FaceKey key { shape, qRound(pixelRatio * 1000), top.rgba(), under.rgba() };
    if (const QImage *image = kept.object(key))
        return *image;
    auto *image = new QImage;
    make(*image);
    // The +1 counts an image under 1 KiB as 1. A later insert may evict this face, which is why
    // the reference lasts only until the next call.
    kept.insert(key, image, int(image->sizeInBytes() / 1024) + 1);
    return *kept.object(key);
}

const QImage &coverage(quint64 shape, int width, int height, qreal pixelRatio,
    const std::function<void(QPainter &)> &paint)
{
    // Never evicted; width and height are used only when the image is first made, so the shape key
    // must already encode them, as shapeKey does.
    static QHash<QPair<quint64, int>, QImage> kept;
    const QPair<quint64, int> key(shape, qRound(pixelRatio * 1000));
    auto it = kept.find(key);
    if (it == kept.end()) {
        QImage image(qMax(1, qCeil(width * pixelRatio)), qMax(1, qCeil(height * pixelRatio)),
            QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(pixelRatio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        paint(painter);
        painter.end();
        it = kept.insert(key, image);
    }
    return *it;
}

void compose(QImage &face, const QImage &top, const QColor &topColor, const QImage *under,
    const QColor &underColor)
{
    // Reuses the buffer when its size and format already fit, so repeated composing does not
    // allocate.
    if (face.size() != top.size() || face.format() != QImage::Format_ARGB32_Premultiplied)
        face = QImage(top.size(), QImage::Format_ARGB32_Premultiplied);
    face.setDevicePixelRatio(top.devicePixelRatio());
    const QRgb topPixel = qPremultiply(topColor.rgba());
    const QRgb underPixel = under ? qPremultiply(underColor.rgba()) : 0;
    const int count = top.width() * top.height();
    const auto *t = reinterpret_cast<const QRgb *>(top.constBits());
    const auto *u = under ? reinterpret_cast<const QRgb *>(under->constBits()) : nullptr;
    auto *out = reinterpret_cast<QRgb *>(face.bits());
    for (int i = 0; i < count; ++i) {
        const uint a = qAlpha(t[i]);
        const uint b = u ? qAlpha(u[i]) : 0;
        // Where the top shape is absent, the under shape is taken at its own coverage: fully
        // opaque, empty, or scaled.
        if (a == 0) {
            out[i] = b == 255 ? underPixel : b == 0 ? 0 : byteMul(underPixel, b);
            continue;
        }
        const QRgb over = a == 255 ? topPixel : byteMul(topPixel, a);
        const QRgb beneath = b == 0 ? 0 : b == 255 ? underPixel : byteMul(underPixel, b);
        // Premultiplied source-over: top plus what is beneath, weighted by the top's remaining
        // transparency; with a = 255 the beneath part vanishes.
        out[i] = over + byteMul(beneath, 255 - qAlpha(over));
    }
}

void repaint(QWidget &face, QWidget *canvas, const QRect &shown)
{
    if (canvas) {
        // An empty shown part means nothing of the face is visible on the canvas, so no update is
        // needed.
        if (!shown.isEmpty())
            canvas->update(shown);
        return;
    }
    face.update();
}

} // namespace KeyFace
