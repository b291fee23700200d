#include "dresetdefaultpage.h"

#include "xmlinterface.h"

void DResetDefaultPage::confirm()
{
    if (!canWrite())
        return;
    m_xml->removeKeyRecord(keyFileName().constData(), profileKey().constData(),
        QByteArray::number(m_keyCode).constData());
    emit sigShoudUpdateKeyboard(m_keyCode);
    emit sigCustomKeyInfoSaveSuccessful();
}
