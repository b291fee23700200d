#include "dchangekeypage.h"

void DChangeKeyPage::setCapturedKey(int usage)
{
    if (usage == m_capturedKey || !m_keyNameMap.contains(usage))
        return;
    m_capturedKey = usage;
    if (m_autoApply == 1)
        saveKeyRecord(OperateType, QString::number(usage));
}
