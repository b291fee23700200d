#include "lightdealmain.h"

namespace {

// Effects that answer key presses: Reactive, Aurora, Ripple, Cross, Speed Respond and
// Fireworks.
bool isReactiveEffect(int mode)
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

} // namespace

lightDealMain::lightDealMain(QObject *parent)
    : QObject(parent)
{
}

void lightDealMain::setKeyboardLightConfig(const colorInfoData &config)
{
    m_keyConfigRaw = config;
    m_keyMode = config.ledType;
    m_keyTickerOn = true;
}

void lightDealMain::stopAllThreads()
{
    m_keyTickerOn = false;
}

void lightDealMain::triggerKeyReactive(int row, int column)
{
    if (row < 0 || row >= GridRows || column < 0 || column >= GridColumns || !m_keyTickerOn)
        return;
    if (!isReactiveEffect(m_keyMode))
        return;
    m_reactiveSlot = KeyGridSlot { row, column };
    ++m_reactivePresses;
}
