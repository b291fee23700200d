#pragma once

#include "lightfeeds.h"
#include "xmlrecords.h"

#include <QObject>

// The software lighting engine of one keyboard: turns the lighting settings of the key
// area into a running effect on the 6 x 22 key grid. Key presses from the device link
// reach the reactive effects through triggerKeyReactive.
class lightDealMain : public QObject, public KeyReactiveFeed
{
    Q_OBJECT
public:
    static constexpr int GridRows = 6;
    static constexpr int GridColumns = 22;

    explicit lightDealMain(QObject *parent = nullptr);

    // Takes the key area's settings and runs their effect from now on.
    void setKeyboardLightConfig(const colorInfoData &config);
    // Stops every effect; presses are ignored until the next settings arrive.
    void stopAllThreads();

    // A key press at a grid position for the running effect: Speed Respond (12) takes
    // any position; Reactive, Aurora, Ripple, Cross and Fireworks start at the key. Ignored
    // outside the grid and while no effect runs.
    void triggerKeyReactive(int row, int column) override;

    bool isEffectRunning() const { return m_keyTickerOn; }
    int getKeyMode() const { return m_keyMode; }
    // The last press an effect took, (-1, -1) before the first.
    KeyGridSlot lastReactiveSlot() const { return m_reactiveSlot; }
    int reactivePressCount() const { return m_reactivePresses; }

private:
    int m_keyMode = -1;
    bool m_keyTickerOn = false;
    colorInfoData m_keyConfigRaw;
    KeyGridSlot m_reactiveSlot;
    int m_reactivePresses = 0;
};
