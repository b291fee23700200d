#pragma once

// What a device link tells the lighting engines about the keys and buttons it sees. The
// engines live above the device layer and implement these; the link only holds them.

// A key's place in the 6 x 22 key grid that the keyboard picture and the lighting engine
// share (row 0..5, column 0..21).
struct KeyGridSlot
{
    int row = -1;
    int column = -1;
};

// Reactive keyboard lighting: a key was pressed at a grid position.
class KeyReactiveFeed
{
public:
    virtual void triggerKeyReactive(int row, int column) = 0;

    // Keyboard effects that answer key presses: Reactive (6), Aurora (7), Ripple (8),
    // Cross (11), Speed Respond (12) and Fireworks (16).
    static bool isReactiveEffect(int mode)
    {
        switch (mode) {
        case 6:
        case 7:
        case 8:
        case 11:
        case 12:
        case 16:
            return true;
        default:
            return false;
        }
    }

protected:
    ~KeyReactiveFeed() = default;
};

// Mouse lighting: the DPI button and the mouse buttons.
class MouseLightFeed
{
public:
    // The DPI button was pressed.
    virtual void advanceDpiLightLevel() = 0;
    // A mouse button went down or up.
    virtual void triggerClickLight() = 0;

protected:
    ~MouseLightFeed() = default;
};
