/*
 * Builds one row widget per key record of a profile read through xmlInterface, lays the rows out
 * in a FlowLayout and passes on each row's click. loadCustomEvents lists the key codes, reads each
 * record, looks up a profile-switch target's name and hands the record to addCustomEventItem.
 * items() recovers the rows from the layout.
 */
#include "dcustomeventwidget.h"

#include "dcustomeventlistitem.h"
#include "flowlayout.h"
#include "keyfunctiontype.h"
#include "xmlinterface.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr QSize kRowSize(206, 32);

} // namespace

DCustomEventWidget::DCustomEventWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DCustomEventWidget"));
    resize(448, 343);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_layout = new FlowLayout(this);
    m_layout->setContentsMargins(30, 2, 0, 0);
}

void DCustomEventWidget::loadCustomEvents(
    xmlInterface *xml, const char *profileFilePath, int profileIndex, QMap<int, QString> keyNameMap)
{
    m_keyNameMap = keyNameMap;
    // A null path becomes an empty QString, which QFileInfo reports as no file, so the load stops
    // here.
    const QString path = profileFilePath ? QFile::decodeName(profileFilePath) : QString();
    if (!xml || !QFileInfo(path).isFile())
        return;
    // The profile is addressed by its index as decimal text, e.g. 2 becomes "2".
    const QByteArray config = QByteArray::number(profileIndex);
    QStringList keyCodes;
    xml->listKeyCodes(profileFilePath, config.constData(), keyCodes);
    if (keyCodes.isEmpty()) {
        emit sigCustomEventListIsEmpty();
        return;
    }
    for (const QString &keyCode : keyCodes) {
        const QByteArray code = QByteArray::number(KeyFunctionText::number(keyCode));
        CustomKeyInfo record;
        // Preset to "-1" so that a record the reader does not fill is recognised below and
        // skipped.
        qstrcpy(record.keyCode, "-1");
        xml->readKeyRecord(profileFilePath, config.constData(), code.constData(), &record);
        if (KeyFunctionText::number(record.keyCode) == -1)
            continue;
        if (KeyFunctionText::number(record.operateType) == KeyFunctionType::SwitchProfile) {
            // A target that is gone has no name: the row shows "Profile:" alone.
            ProfileInfo target;
            const QByteArray index = QByteArray::number(KeyFunctionText::number(record.Value));
            xml->readProfileInfo(profileFilePath, index.constData(), &target);
            // m_profileName keeps this name for every later row, since each row is given it in
            // addCustomEventItem.
            m_profileName = QString::fromUtf8(target.name);
        }
        addCustomEventItem(record);
    }
}

void DCustomEventWidget::addCustomEventItem(const CustomKeyInfo &record)
{
    auto *item = new DCustomEventListItem(this);
    connect(item, &DCustomEventListItem::sigCustomEventItemMouseClicked, this,
        &DCustomEventWidget::sigCustomEventItemMouseClicked);
    item->setProfileName(m_profileName);
    item->setKeyRecord(record, m_keyNameMap);
    // As wide as the function's text needs: the list has the room for a long name.
    item->setFixedSize(item->rowWidth(), kRowSize.height());
    m_layout->addWidget(item);
}

QList<DCustomEventListItem *> DCustomEventWidget::items() const
{
    QList<DCustomEventListItem *> list;
    for (int i = 0; i < m_layout->count(); ++i) {
        // qobject_cast yields null for layout items that hold no list row, so those are left out.
        if (auto *item = qobject_cast<DCustomEventListItem *>(m_layout->itemAt(i)->widget()))
            list << item;
    }
    return list;
}
