#pragma once

#include <QColor>

// Where a keyboard lighting engine shows its frames and reads the user's custom colours:
// the key buttons of the keyboard picture (one in every slot of the 6 x 22 grid) and its
// side-light markers in strip order. The keyboard picture implements it (see
// KeyboardLightPicture); tests use a plain grid of colours.
class LightPicture
{
public:
    virtual ~LightPicture() = default;

    // The light colour of the key button at a grid slot (row 0..5, column 0..21).
    virtual void setKeyLightColor(int row, int column, const QColor &color) = 0;
    virtual QColor keyLightColor(int row, int column) const = 0;

    // Side markers in strip order: marker i shows side LED i.
    virtual int sideMarkerCount() const = 0;
    virtual void setSideLightColor(int index, const QColor &color) = 0;
    // The marker's status in the layout: 1 when an LED is present there.
    virtual int sideMarkerValidStatus(int index) const = 0;

    // The engine's mirror hands each frame, keys and markers, between beginFrame and
    // endFrame: a picture may gather the frame's changes and show them at once at its end.
    virtual void beginFrame() {}
    virtual void endFrame() {}
};

// A key's grid slot with a colour (custom light colours taken from the picture).
struct KeyGridColor
{
    int row = -1;
    int column = -1;
    QColor color;
};
