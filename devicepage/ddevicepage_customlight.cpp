// Custom light schemes of the keyboard's Custom effect: the scheme rows of the lighting
// view, showing a scheme on the picture and in the engine, the two device slots of the
// schemes in use, storing the picture into a scheme and the custom-colour upload (0x09).
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "colorwheeltool.h"
#include "dcustomlightlistitem.h"
#include "hidcmdframe.h"
#include "keyboardbutcustom.h"
#include "keyboardpage.h"
#include "layoutitems.h"
#include "lightdealmain.h"
#include "xmlinterface.h"
#include "xmlsavebatch.h"
#include "xmltext.h"

#include <QDebug>
#include <QFile>
#include <QThread>
#include "debuglines.h"

namespace {

// Keys blanked by blankCustomLightKeys are painted black at this alpha;
// storeCustomLightFromPicture looks only at RGB, so a blanked key is never stored.
constexpr int kBlankOpacity = 128;
constexpr int kShownOpacity = 180; // a scheme shown on selecting a row or rebuilding the list
constexpr int kTakenOpacity = 128; // a scheme painted when it is taken into use
// Each 0x09 packet carries 18 keys of three bytes (R, G, B), which gives at most 54 colour bytes.
constexpr int kKeysPerPacket = 18;
constexpr int kMaxColorBytes = kKeysPerPacket * 3;
constexpr int kSpareSlot = 2; // shows a scheme that is not in use
// The key code whose label is stored as ' " by storeCustomLightFromPicture, rather than its own
// character with the double quote removed.
constexpr int kApostropheKey = 52;
// The only negative key code that storeCustomLightFromPicture still stores.
constexpr int kFnKey = -10;

// These status strings are compared with each row's getUsingStatus to tell which schemes hold a
// device slot.
const QString kUsing = QStringLiteral("Using");
const QString kUnUsing = QStringLiteral("UnUsing");

} // namespace

// The 0x09 frame takes the slot, a zero, and the packet number as arguments, and the colours as
// its payload, with a length byte written in front.
QByteArray DDevicePage::buildCustomLightReport(int slot, int packet, const QByteArray &colors)
{
    HidCmdFrame frame(CustomLed0x09Cmd);
    frame.setArguments(quint8(slot), 0, quint8(packet));
    // Bytes past 54 are dropped. A caller that passed 20 keys (60 bytes) would lose the last two
    // keys, so writeCustomLightToDevice flushes every 18 cells.
    const QByteArray bytes = colors.left(kMaxColorBytes);
    frame.setPayloadLength(quint8(bytes.size()));
    frame.setPayload(bytes.constData(), bytes.size());
    return frame.toByteArray();
}

void DDevicePage::sendCustomLightPacket(int slot, int packet, const QByteArray &colors)
{
    // A failed queue is only logged; the remaining packets and the 0x07 command are still sent.
    if (queueReport(buildCustomLightReport(slot, packet, colors)) < 0)
        qCDebug(velmarkDebug).noquote() << "USB serial port [Write custom-Led] Failed ...";
}

// Walks the key grid row by row and sends every cell, so a key's place in the byte stream matches
// its grid position. After the colour packets it sends the colour wheel's 0x07 record and saves
// the light config.
void DDevicePage::writeCustomLightToDevice(int slot)
{
    // Byte 2 of the report names the slot; anything else has no place on the device.
    if (!m_keyboardPage || slot < 0 || slot > kSpareSlot)
        return;
    QByteArray colors;
    int packet = 0;
    int cell = 0;
    for (int row = 0; row < KeyGrid::Rows; ++row) {
        for (int column = 0; column < KeyGrid::Columns; ++column) {
            const keyboardButCustom *button = m_keyboardPage->keyButtonGrid[row][column];
            // An empty cell still takes three zero bytes, so the keys that follow it keep their
            // positions.
            const QColor color = button ? button->getLightColor() : QColor(0, 0, 0);
            colors.append(char(color.red())).append(char(color.green())).append(char(color.blue()));
            // Packets are numbered from 0. With 40 cells, packets 0 and 1 carry 18 keys each and
            // packet 2 carries the last 4.
            if (++cell % kKeysPerPacket == 0) {
                sendCustomLightPacket(slot, packet++, colors);
                colors.clear();
            }
        }
    }
    // This sends the tail packet. It is skipped when the cell count is a multiple of 18, so no
    // empty packet is sent.
    if (!colors.isEmpty())
        sendCustomLightPacket(slot, packet, colors);
    // The keyboard takes the colours before it is told to show them.
    QThread::msleep(5);
    const colorInfoData record = m_colorWheelTool->getColorInfoData();
    qCDebug(velmarkDebug).noquote() << "--------------------------------------- ************ colorData info "
                          "[colorData.ledType]:"
                       << record.ledType;
    send0x07Cmd(record);
    m_colorWheelTool->saveLightConfig();
    // Records the effect type that was just sent, as taken from the colour wheel record.
    m_keyboardLightType = record.ledType;
}

// Sets every existing button to black at alpha 128; empty grid cells are skipped. Callers run this
// before painting a scheme, because painting only touches the keys that the scheme lists.
void DDevicePage::blankCustomLightKeys()
{
    if (!m_keyboardPage)
        return;
    for (auto &row : m_keyboardPage->keyButtonGrid) {
        for (keyboardButCustom *button : row) {
            if (button)
                button->setLightColor(QColor(0, 0, 0, kBlankOpacity));
        }
    }
}

// Reads the scheme's key records for the current profile from the profile file and colours the
// listed buttons at the given alpha. Keys that are not listed keep whatever colour they had.
void DDevicePage::paintCustomLightScheme(const QString &schemeIndex, int opacity)
{
    if (!m_keyboardPage || !m_xml)
        return;
    QList<CustomLedKeyInfo> keys;
    m_xml->listCustomLedKeys(QFile::encodeName(m_profileFilePath).constData(),
        QByteArray::number(m_currentProfileIndex).constData(), schemeIndex.toLatin1().constData(),
        keys);
    for (const CustomLedKeyInfo &key : qAsConst(keys)) {
        // The file says where the key is; a place off the grid names no key.
        if (key.indexX < 0 || key.indexX >= KeyGrid::Rows || key.indexY < 0
            || key.indexY >= KeyGrid::Columns)
            continue;
        if (keyboardButCustom *button = m_keyboardPage->keyButtonGrid[key.indexX][key.indexY])
            button->setLightColor(QColor(qBound(0, key.colorR, 255), qBound(0, key.colorG, 255),
                qBound(0, key.colorB, 255), opacity));
    }
}

// Empties the scheme list but keeps the layout's last item, and leaves no row current. Callers
// must rebuild the rows and the selection afterwards.
void DDevicePage::clearCustomLightList()
{
    m_customLightRowLayout = ui->verticalLayout_39;
    // The list shows the panel's background, not the scroll area's own.
    ui->scrollArea_3->viewport()->setAutoFillBackground(false);
    // The rows stand in front of the trailing stretch, which stays.
    removeLeadingLayoutItems(m_customLightRowLayout, m_customLightRowLayout->count() - 1);
    m_customLightItems.clear();
    m_currentCustomLightItem = nullptr;
}

// Only the given row is marked as selected and it becomes current; a null row leaves every row
// unselected.
void DDevicePage::selectCustomLightRow(DCustomLightListItem *row)
{
    for (DCustomLightListItem *item : qAsConst(m_customLightItems))
        item->setSelected(item == row);
    m_currentCustomLightItem = row;
}

// Rebuilds the scheme rows for the current profile and selects the scheme the file marks as
// active, falling back to the first row. The picture is then repainted from that scheme and the
// engine is re-initialised from it.
void DDevicePage::refreshCustomLightList()
{
    blankCustomLightKeys();
    const QByteArray path = QFile::encodeName(m_profileFilePath);
    const QByteArray profile = QByteArray::number(m_currentProfileIndex);
    int active
        = m_xml ? m_xml->readActiveCustomLedIndex(path.constData(), profile.constData()) : -1;
    // A missing store or a missing active index counts as scheme 0.
    if (active == -1)
        active = 0;
    clearCustomLightList();
    QList<CustomLedInfo> schemes;
    if (m_xml)
        m_xml->listCustomLeds(path.constData(), profile.constData(), schemes);
    for (const CustomLedInfo &scheme : qAsConst(schemes)) {
        auto *row = new DCustomLightListItem(ui->scrollAreaWidgetContents_3);
        connect(row, &DCustomLightListItem::sigCustomLightItemMouseClicked, this,
            &DDevicePage::onCustomLightItemMouseClicked);
        connect(row, &DCustomLightListItem::sigCustomLightUsingStatus, this,
            &DDevicePage::onCustomLightUsingStatus);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameIsEmpty, this,
            &DDevicePage::onModifyCustomLightItemNameIsEmpty);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameSuccess, this,
            &DDevicePage::onModifyCustomLightItemNameSuccess);
        row->setXmlInfo(path.constData(), m_xml);
        row->setItemInfo(QString::fromLatin1(profile), QString::fromUtf8(scheme.index),
            QString::fromUtf8(scheme.name), QString::fromUtf8(scheme.isUsing),
            scheme.usingFlagIndex);
        // Each row goes in at the position equal to the row count so far, so rows stay in file
        // order ahead of the stretch.
        ui->verticalLayout_39->insertWidget(m_customLightItems.size(), row);
        // Only the first row whose index matches the active one is selected. If no scheme has that
        // index, the first row is used after the loop.
        if (!m_currentCustomLightItem && xmltext::readNumber(scheme.index) == active) {
            m_currentCustomLightItem = row;
            row->setSelected(true);
        }
        m_customLightItems.append(row);
    }
    if (!m_currentCustomLightItem && !m_customLightItems.isEmpty()) {
        m_currentCustomLightItem = m_customLightItems.first();
        m_currentCustomLightItem->setSelected(true);
    }
    // The tab's pending state is cleared before the picture is repainted and handed to the engine.
    m_lightDealMain->clearLed_WaveFullColor_TabSaveUpdateAll();
    // The picture shows the selected row's scheme (the one in use when there is one).
    if (m_currentCustomLightItem)
        paintCustomLightScheme(m_currentCustomLightItem->getCustomLightIndex(), kShownOpacity);
    m_lightDealMain->initCustomLight();
}

// A click on the row that is already current does nothing. Any other row drops the key
// multi-selection, becomes current, and is shown at the preview alpha.
void DDevicePage::onCustomLightItemMouseClicked(
    QString strCustomLightIndex, QString strCustomLightName)
{
    Q_UNUSED(strCustomLightName);
    auto *row = qobject_cast<DCustomLightListItem *>(sender());
    if (!row || row == m_currentCustomLightItem)
        return;
    if (m_keyboardPage)
        m_keyboardPage->clearMultiSelection();
    m_lightDealMain->clearLed_WaveFullColor_TabSaveUpdateAll();
    selectCustomLightRow(row);
    blankCustomLightKeys();
    paintCustomLightScheme(strCustomLightIndex, kShownOpacity);
    m_lightDealMain->initCustomLight();
}

// Writes "Using" and the slot into the profile file, then mirrors both on the row. The row is
// updated even when no store is present.
void DDevicePage::takeCustomLightSlot(DCustomLightListItem *row, int slot)
{
    if (m_xml)
        m_xml->writeCustomLedUsing(QFile::encodeName(m_profileFilePath).constData(),
            QByteArray::number(m_currentProfileIndex).constData(),
            row->getCustomLightIndex().toLatin1().constData(), "Using", slot);
    row->setCheckBoxChecked(true);
    row->setUsingFlagIndex(slot);
    row->setUsingStatus(kUsing);
}

// The reverse of takeCustomLightSlot: the file gets "UnUsing" with slot -1, and the row shows no
// slot.
void DDevicePage::releaseCustomLightSlot(DCustomLightListItem *row)
{
    if (m_xml)
        m_xml->writeCustomLedUsing(QFile::encodeName(m_profileFilePath).constData(),
            QByteArray::number(m_currentProfileIndex).constData(),
            row->getCustomLightIndex().toLatin1().constData(), "UnUsing", -1);
    row->setCheckBoxChecked(false);
    row->setUsingFlagIndex(-1);
    row->setUsingStatus(kUnUsing);
}

// Reacts to a row's in-use checkbox. Unchecking frees its slot and sends a blank picture to it.
// Checking picks a slot (0 or 1) for the row, then paints and sends its scheme there.
void DDevicePage::onCustomLightUsingStatus(bool isUsing)
{
    auto *row = qobject_cast<DCustomLightListItem *>(sender());
    if (!row)
        return;
    selectCustomLightRow(row);
    m_lightDealMain->clearLed_WaveFullColor_TabSaveUpdateAll();
    const QString index = row->getCustomLightIndex();
    if (!isUsing) {
        qCDebug(velmarkDebug).noquote()
            << "------------------------ *** isUsing == false *** ------------------------";
        // The slot is read before the release, because the release resets the row's slot to -1. A
        // row that had no slot gets a blanked picture, but nothing is sent, since
        // writeCustomLightToDevice rejects -1.
        const int slot = row->getUsingFlagIndex();
        releaseCustomLightSlot(row);
        applyCustomLightScheme(index, slot, true);
        return;
    }
    qCDebug(velmarkDebug).noquote()
        << "------------------------ *** isUsing == true *** ------------------------";
    // Counts the other rows that are in use and remembers which of them sit in slot 0 and slot 1;
    // the clicked row itself is skipped.
    DCustomLightListItem *slot0 = nullptr;
    DCustomLightListItem *slot1 = nullptr;
    int inUse = 0;
    for (DCustomLightListItem *item : qAsConst(m_customLightItems)) {
        if (item == row || item->getUsingStatus() != kUsing)
            continue;
        ++inUse;
        if (item->getUsingFlagIndex() == 0)
            slot0 = item;
        else if (item->getUsingFlagIndex() == 1)
            slot1 = item;
    }
    // With none in use, the row takes slot 0. With one, it takes whichever of 0 and 1 is free.
    // With A in slot 0 and B in slot 1, checking C frees B and gives C slot 1.
    int slot = 0;
    if (inUse >= 2) {
        // A third scheme takes slot 1; the one in slot 0 stays.
        if (slot1)
            releaseCustomLightSlot(slot1);
        slot = 1;
    } else if (inUse == 1) {
        slot = !slot0 ? 0 : !slot1 ? 1 : -1;
    }
    if (slot < 0)
        return;
    takeCustomLightSlot(row, slot);
    applyCustomLightScheme(index, slot, false);
}

// The order matters: blank, then paint (unless only clearing), then hand the picture to the
// engine, then upload it. The device therefore receives exactly what the picture shows.
void DDevicePage::applyCustomLightScheme(const QString &schemeIndex, int slot, bool clearOnly)
{
    blankCustomLightKeys();
    if (!clearOnly)
        paintCustomLightScheme(schemeIndex, kTakenOpacity);
    // The engine keeps showing what the picture now shows.
    m_lightDealMain->initCustomLight();
    writeCustomLightToDevice(slot);
}

// Reports that a row was renamed to an empty name.
void DDevicePage::onModifyCustomLightItemNameIsEmpty()
{
    showNotice(tr("Custom light name can't be empty"));
}

void DDevicePage::onModifyCustomLightItemNameSuccess()
{
    showNotice(tr("Modify custom light name successful"));
}

// Replaces the current scheme's stored keys with the lit keys of the picture: the scheme's records
// are cleared first, then one record is added per key. Keys that are black, or that have a
// negative code other than Fn, are left out.
void DDevicePage::storeCustomLightFromPicture()
{
    if (!m_currentCustomLightItem || !m_keyboardPage || !m_xml)
        return;
    const QByteArray path = QFile::encodeName(m_profileFilePath);
    const QByteArray profile = QByteArray::number(m_currentProfileIndex);
    const QByteArray scheme = m_currentCustomLightItem->getCustomLightIndex().toLatin1();
    XmlSaveBatch batch;
    m_xml->clearCustomLedKeys(path.constData(), profile.constData(), scheme.constData());
    for (int row = 0; row < KeyGrid::Rows; ++row) {
        for (int column = 0; column < KeyGrid::Columns; ++column) {
            const keyboardButCustom *button = m_keyboardPage->keyButtonGrid[row][column];
            if (!button)
                continue;
            const QColor color = button->getLightColor();
            const int code = button->getKeyDec();
            // Only RGB is checked, so blanked keys (black at alpha 128) and keys painted pure
            // black are both dropped.
            if ((color.red() == 0 && color.green() == 0 && color.blue() == 0)
                || (code < 0 && code != kFnKey))
                continue;
            QString label = button->getKeyCharacter();
            label.remove(QLatin1Char('"'));
            if (code == kApostropheKey)
                label = QStringLiteral("' \"");
            CustomLedKeyInfo key;
            xmltext::copyField(key.keyCode, QByteArray::number(code).constData());
            xmltext::copyField(key.codeName, label.toUtf8().constData());
            // Row and column are stored as the grid position, so a key at row 2, column 5 is
            // painted back there by paintCustomLightScheme.
            key.indexX = row;
            key.indexY = column;
            key.colorR = color.red();
            key.colorG = color.green();
            key.colorB = color.blue();
            // Every record gets 128 here, whatever alpha the key was drawn with.
            key.transparentNum = 128;
            m_xml->addCustomLedKey(path.constData(), profile.constData(), scheme.constData(), key);
        }
    }
}

// Sends the current scheme to the device. A scheme in use goes to its own slot; any other scheme
// goes to spare slot 2.
void DDevicePage::uploadSelectedCustomLight()
{
    // A profile without schemes has no row: there is nothing to upload.
    if (!m_currentCustomLightItem)
        return;
    const bool inUse = m_currentCustomLightItem->getUsingStatus() == kUsing;
    // A stored slot outside 0–2 makes writeCustomLightToDevice return without sending anything.
    writeCustomLightToDevice(inUse ? m_currentCustomLightItem->getUsingFlagIndex() : kSpareSlot);
}
