#include "lightdealmain.h"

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
    if (!KeyReactiveFeed::isReactiveEffect(m_keyMode))
        return;
    m_reactiveSlot = KeyGridSlot { row, column };
    ++m_reactivePresses;
}
