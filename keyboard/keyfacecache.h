#pragma once

#include <QImage>
#include <QRgb>

#include <functional>

class QPainter;

// The faces of key buttons and side markers as painted, kept as images. The lighting
// effects paint every key many times a second in colours that come round again, and
// stroking a key's antialiased frame costs many times more than copying its picture.
// A face is painted once per look, size and colours, on transparency, and then drawn
// whole; the least recently drawn go beyond 24 MB. GUI thread only.
class KeyFaceCache
{
public:
    enum Look { PlainKey, IsoKey, Marker, RoundedMarker };

    struct Face
    {
        Look look;
        int width;
        int height;
        int notchWidth; // ISO keys only
        int topHeight; // ISO keys only
        QRgb fill;
        QRgb frame;
        bool operator==(const Face &other) const;
    };

    // The face in device pixels of the given ratio; `paint` paints it (in the face's own
    // coordinates) when it is not kept yet. Valid until the next call.
    static const QImage &face(
        const Face &face, qreal pixelRatio, const std::function<void(QPainter &)> &paint);
};
