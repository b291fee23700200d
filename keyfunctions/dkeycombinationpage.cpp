#include "dkeycombinationpage.h"

void DKeyCombinationPage::addCapturedKey(int usage)
{
    const bool modifier = usage >= 0xE0 && usage <= 0xE7;
    if (modifier) {
        if (m_key == -1 && m_modifiers.size() < 2 && !m_modifiers.contains(usage))
            m_modifiers.append(usage);
        return;
    }
    if (m_key == -1 && usage > 0)
        m_key = usage;
}
