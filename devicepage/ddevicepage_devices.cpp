// Device list: one row and one device link per connected device, arrivals and removals,
// the current device and the question about unsaved lighting.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "colorwheeltool.h"
#include "custombutton.h"
#include "ddevicekeyboardlink.h"
#include "ddevicelistitem.h"
#include "dperformancepage.h"
#include "dtipinfodia.h"
#include "keyboardbutcustom.h"
#include "keyboardpage.h"
#include "lightdealmain.h"
#include "mainhidinterface.h"
#include "mouselightdealmain.h"
#include "widgetstyles.h"

#include <QBoxLayout>
#include <QDebug>
#include <QFile>
#include "debuglines.h"

namespace {

// The device path, read as Latin-1, is the key for the row, link and info maps and for both path
// lists.
QString pathOf(const hidStructInfo &info)
{
    return QString::fromLatin1(info.hidPath);
}

} // namespace

// ---- Rows ---------------------------------------------------------------------------------

void DDevicePage::makeDeviceRow(const hidStructInfo &info)
{
    // The row is inserted before the strip's last layout item. The device link is created and the
    // row and its info are registered under the path, so later lookups by path find all three.
    const QString path = pathOf(info);
    auto *row = new DDeviceListItem(ui->scrollAreaWidgetContents);
    row->setInfo(info);
    m_deviceRowLayout = ui->horizontalLayout_24;
    ui->horizontalLayout_24->insertWidget(ui->horizontalLayout_24->count() - 1, row, 0);
    connect(row, &DDeviceListItem::sigDeviceItemPressed, this, &DDevicePage::onDeviceItemPressed);
    m_deviceItemList.append(row);
    createDeviceLink(info);
    m_deviceItemMap.insert(path, row);
    m_hidInfoMap.insert(path, info);
}

// Returns the device kind, taken from the row or from the stored info when there is no row. The
// row is removed from the list, the layout and the maps. The link entry is only erased, so callers
// close the link first.
int DDevicePage::dropDeviceRow(const QString &path)
{
    DDeviceListItem *row = m_deviceItemMap.value(path);
    const int kind = row ? row->getDeviceKind() : m_hidInfoMap.value(path).kind;
    if (row) {
        m_deviceItemList.removeAll(row);
        if (row == m_currentDeviceItem)
            m_currentDeviceItem = nullptr;
        QLayout *layout = ui->horizontalLayout_24;
        // Only the row's own layout item is deleted; the other items, including the stretch, stay.
        for (int i = layout->count() - 1; i >= 0; --i) {
            if (layout->itemAt(i)->widget() == row) {
                delete layout->takeAt(i);
                break;
            }
        }
        row->setParent(nullptr);
        delete row;
    }
    m_deviceItemMap.remove(path);
    m_hidInfoMap.remove(path);
    m_deviceLinkMap.remove(path);
    // With no rows left, the next updateHidDeviceList rebuilds the strip and loads a first device
    // again.
    if (m_deviceItemMap.isEmpty()) {
        m_isDeviceListBuilt = false;
        m_isDeviceLoaded = false;
    }
    return kind;
}

// Takes the first item count-1 times, which keeps the trailing stretch. Widgets are deleted later,
// not at once, and the row list and maps are left for the caller to clear.
void DDevicePage::clearDeviceList()
{
    m_deviceRowLayout = ui->horizontalLayout_24;
    const int count = m_deviceRowLayout->count();
    for (int i = 0; i < count - 1; ++i) {
        QLayoutItem *item = m_deviceRowLayout->takeAt(0);
        if (!item)
            break;
        if (QWidget *widget = item->widget()) {
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
}

// Exactly the given row is marked; a null row leaves every row unmarked.
void DDevicePage::markCurrentRow(DDeviceListItem *current)
{
    for (DDeviceListItem *row : qAsConst(m_deviceItemList))
        row->setSelectedMark(row == current);
}

// ---- The scan's list ----------------------------------------------------------------------

bool DDevicePage::updateHidDeviceList(QList<hidStructInfo> list)
{
    // The stored info and the new path list are always replaced. Once the strip exists, only those
    // are refreshed for handleHidDeviceChange to diff against, and false is returned.
    m_hidDeviceList = list;
    m_hidInfoMap.clear();
    m_newHidPathList.clear();
    if (m_isDeviceListBuilt) {
        for (const hidStructInfo &info : qAsConst(list)) {
            m_hidInfoMap.insert(pathOf(info), info);
            m_newHidPathList << pathOf(info);
        }
        emit sigHidDeviceListUpdate(list);
        return false;
    }

    // The first build, or a rebuild after the last device left, creates one row per device, loads
    // the first, and returns true.
    clearDeviceList();
    // The rows of an earlier build are gone from the strip with the clearing above.
    m_deviceItemList.clear();
    m_deviceItemMap.clear();
    m_currentDeviceItem = nullptr;
    for (const hidStructInfo &info : qAsConst(list)) {
        makeDeviceRow(info);
        m_newHidPathList << pathOf(info);
        // Every row in the theme's colours, not only the first: the rows look alike.
        if (DDeviceListItem *row = m_deviceItemMap.value(pathOf(info)))
            row->applyTheme();
    }
    if (!m_deviceItemList.isEmpty()) {
        m_isDeviceListBuilt = true;
        // This snapshot is the old path list that arrivals and removals diff against.
        m_oldHidPathList = m_newHidPathList;
        m_currentDeviceItem = m_deviceItemList.first();
        m_currentDeviceItem->applyTheme();
        loadFirstDevice();
    }
    // When the devices are of mixed kinds, the first row whose kind differs from the first row's
    // kind is opened next.
    if (m_deviceItemList.size() > 1 && m_currentDeviceItem) {
        const int kind = m_currentDeviceItem->getDeviceKind();
        for (DDeviceListItem *row : qAsConst(m_deviceItemList)) {
            if (row->getDeviceKind() != kind) {
                onHomePageDeviceItemClicked(row->getHidPath());
                break;
            }
        }
    }
    emit sigHidDeviceListUpdate(list);
    return true;
}

// ---- Arrival and removal ------------------------------------------------------------------

void DDevicePage::handleHidDeviceChange(bool isInsert, QString hidPath)
{
    // Works only from the two path lists, so a fresh scan must have gone through
    // updateHidDeviceList first.
    Q_UNUSED(hidPath)
    if (isInsert)
        handleArrivals();
    else
        handleRemovals();
}

void DDevicePage::handleArrivals()
{
    qCDebug(velmarkDebug).noquote() << "------------------------------------------ "
                          "****************************** Keyboard [ Insert ] "
                          "****************************** "
                          "--------------------------------------------";
    // The only device came back on a path that still has its row: its link is made anew,
    // the old one closed first so that the device never has two open transports.
    if (m_newHidPathList.size() == 1 && m_oldHidPathList.contains(m_newHidPathList.first())) {
        const QString path = m_newHidPathList.first();
        m_isKeyboardLightPage = false;
        // The current row is cleared so that onHomePageDeviceItemClicked, which ignores the
        // current row, reloads the device instead of returning.
        const bool wasCurrent = m_currentDeviceItem && m_currentDeviceItem->getHidPath() == path;
        closeDeviceLink(path);
        createDeviceLink(m_hidInfoMap.value(path));
        if (wasCurrent)
            m_currentDeviceItem = nullptr; // reload it on the new transport
        onHomePageDeviceItemClicked(path);
        return;
    }
    // Every new path, in scan order.
    for (const QString &path : QStringList(m_newHidPathList)) {
        // Paths already known, or with no scanned info, get no row.
        if (m_oldHidPathList.contains(path) || !m_hidInfoMap.contains(path))
            continue;
        m_oldHidPathList.append(path);
        qCDebug(velmarkDebug).noquote() << "------------------------------------------ InsertHidPath "
                              "FindHidPath:"
                           << path;
        const hidStructInfo info = m_hidInfoMap.value(path);
        makeDeviceRow(info);
        if (DDeviceListItem *row = m_deviceItemMap.value(path))
            row->applyTheme();
        // A new device becomes current when none is current or when its kind differs from the
        // current one's. Otherwise its row is shown unmarked.
        if (!m_currentDeviceItem || m_currentDeviceItem->getDeviceKind() != info.kind)
            onHomePageDeviceItemClicked(path);
        else if (DDeviceListItem *row = m_deviceItemMap.value(path))
            row->setSelectedMark(false);
    }
}

void DDevicePage::handleRemovals()
{
    qCDebug(velmarkDebug).noquote() << "------------------------------------------ "
                          "****************************** Keyboard [ OutPut ] "
                          "****************************** "
                          "--------------------------------------------";
    // Every path gone, in the order of the rows (a hub takes several devices at once).
    for (const QString &path : QStringList(m_oldHidPathList)) {
        if (m_newHidPathList.contains(path))
            continue;
        m_oldHidPathList.removeOne(path);
        qCDebug(velmarkDebug).noquote() << "------------------------------------------OutPutHidPath "
                              "FindHidPath:"
                           << path;
        removeDevice(path);
    }
}

// A device that is not current just loses its link and row, and its kind's engine stops when no
// device of that kind remains. The current device also closes the custom panels, stops the
// engines, and hands over to the next device, or to the tip page when none is left.
void DDevicePage::removeDevice(const QString &path)
{
    if (m_keyboardPage)
        m_keyboardPage->hideKeyToolTips();
    const bool wasCurrent = m_currentDeviceItem && m_currentDeviceItem->getHidPath() == path;
    // The device's transport is closed and its thread ends before the link leaves the map.
    if (DDeviceKeyboardLink *link = m_deviceLinkMap.value(path)) {
        if (MainHidInterFace *hid = link->getHidInterface()) {
            hid->hidClose();
            hid->quit();
        }
    }
    if (!wasCurrent) {
        closeDeviceLink(path);
        const int kind = dropDeviceRow(path);
        bool kindLeft = false;
        for (const QString &other : qAsConst(m_newHidPathList))
            kindLeft = kindLeft
                || (m_deviceItemMap.contains(other) && m_hidInfoMap.value(other).kind == kind);
        if (!kindLeft) {
            // Kind 0 is driven by the keyboard engine; any other kind is driven by the mouse
            // engine.
            if (kind == 0) {
                m_lightDealMain->stopAllThreads();
                m_lightDealMain->setMusicRhythmEnabled(false);
                m_lightDealMain->setLightSynchronize(false);
            } else {
                m_mouseLightDealMain->stopAllThreads();
                m_mouseLightDealMain->setLightSynchronize(false);
            }
        }
        return;
    }

    if (m_selectedKeyButton) {
        m_selectedKeyButton->setSelected(false, true);
        m_selectedKeyButton = nullptr;
    }
    m_isKeyboardLightPage = false;
    m_onboard.m_selMode = 0;
    on_pushButton_CloseKeyCustom_clicked();
    on_pushButton_CloseLedCustom_clicked();
    stopLightEngines();
    closeDeviceLink(path);
    const int kind = dropDeviceRow(path);

    // The next device of the same kind becomes current, else the first one that has a row.
    QString next;
    // The first remaining row of the same kind wins; failing that, the first row of any kind. With
    // mouse M and keyboard K left after a keyboard is removed, K is chosen.
    for (const QString &other : qAsConst(m_newHidPathList)) {
        if (!m_deviceItemMap.contains(other))
            continue;
        if (m_hidInfoMap.value(other).kind == kind) {
            next = other;
            break;
        }
        if (next.isEmpty())
            next = other;
    }
    if (!next.isEmpty()) {
        onHomePageDeviceItemClicked(next);
        return;
    }
    // No device is left: the page forgets its transport and shows the tip page.
    m_hidInterface = nullptr;
    m_deviceLink = nullptr;
    m_hidDeviceList.clear();
    ui->label_currentProfileName->setText(tr("Profile 1"));
    ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_TipShow);
}

void DDevicePage::closeDeviceLink(const QString &path)
{
    // The link's destructor closes the device and waits for its transport thread.
    DDeviceKeyboardLink *link = m_deviceLinkMap.take(path);
    // Taking the link from the map first means the map never holds a deleted link.
    if (!link)
        return;
    // Engines are detached before the delete so none keeps a pointer to the transport that is
    // being closed.
    releaseTransportUsers(link);
    delete link;
}

void DDevicePage::releaseTransportUsers(DDeviceKeyboardLink *link)
{
    MainHidInterFace *hid = link->getHidInterface();
    // Nothing may keep writing to the transport that goes with the link; an engine may
    // still hold the transport of a device that is no longer current.
    if (link == m_deviceLink || (hid && m_lightDealMain->hidInterface() == hid)) {
        m_lightDealMain->setSendToDeviceEnabled(false);
        m_lightDealMain->setHidInterface(nullptr);
    }
    if (link == m_deviceLink || (hid && m_mouseLightDealMain->hidInterface() == hid)) {
        m_mouseLightDealMain->setSendToDeviceEnabled(false);
        m_mouseLightDealMain->setHidInterface(nullptr);
    }
    // The page's own link and transport, and the performance page, are cleared only when the
    // current device's link goes.
    if (link == m_deviceLink) {
        m_performancePage->setInterfaces(nullptr, m_xml);
        m_deviceLink = nullptr;
        m_hidInterface = nullptr;
    }
}

// Unchecks sync, stops both engines' threads and music rhythm, and turns off light sync on the
// engine of the current device's kind.
void DDevicePage::stopLightEngines()
{
    ui->checkBox_LightSynchronize->setChecked(false);
    m_lightDealMain->stopAllThreads();
    m_lightDealMain->setMusicRhythmEnabled(false);
    m_mouseLightDealMain->stopAllThreads();
    if (m_currentHidInfo.kind == 0)
        m_lightDealMain->setLightSynchronize(false);
    else
        m_mouseLightDealMain->setLightSynchronize(false);
}

// ---- The current device -------------------------------------------------------------------

void DDevicePage::loadFirstDevice()
{
    // Runs its load only once per build: m_isDeviceLoaded stays set until the last row is dropped.
    // An empty scan shows the tip page.
    const QList<hidStructInfo> devices = m_hidDeviceList;
    if (!devices.isEmpty() && !m_isDeviceLoaded && !m_deviceItemList.isEmpty()) {
        m_isDeviceLoaded = true;
        m_isDeviceChosen = true;
        ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_KeyboardShow);
        m_currentDeviceItem = m_deviceItemList.first();
        markCurrentRow(m_currentDeviceItem);
        loadCurrentRow(0);
    }
    if (devices.isEmpty())
        ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_TipShow);
}

void DDevicePage::loadCurrentRow(int connectFrom)
{
    // connectFrom is 0 for the first load, 1 from the home page or a device change, and 2 from a
    // row press. The first load sets the names before loading; the others set them afterwards.
    DDeviceListItem *row = m_currentDeviceItem;
    const QString path = row->getHidPath();
    buildDeviceView(m_hidInfoMap.value(path));
    const bool keyboard = row->getDeviceKind() == 0;
    // The view build turns the mirror on; the device's colours reach it once it is loaded.
    if (connectFrom != 0)
        setMirrorOfKind(row->getDeviceKind(), false);
    if (connectFrom == 0) {
        ui->pushButton_Custom->setChecked(true);
        ui->label_ProductName->setText(row->getProductName());
        ui->label_DeviceName->setText(row->getLikeName());
    }
    onInitLoadHid(row->getHidName(), connectFrom);
    // The row may have gone while the load waited for the device.
    if (m_currentDeviceItem != row)
        return;
    // Only a keyboard hands the profile and macro paths, the profile index and the key names to
    // the key view.
    if (keyboard && m_keyboardPage) {
        m_keyboardPage->setPaths(QFile::encodeName(m_profileFilePath).constData(),
            QFile::encodeName(m_macroFilePath).constData(), m_xml);
        m_keyboardPage->setProfileIndex(m_currentProfileIndex);
        m_keyboardPage->setKeyNameMap(m_keyNameMap);
    }
    on_pushButton_CloseKeyCustom_clicked();
    if (connectFrom != 0) {
        ui->pushButton_Custom->setChecked(true);
        ui->label_ProductName->setText(row->getProductName());
        ui->label_DeviceName->setText(row->getLikeName());
    }
}

// Kind 0 selects the keyboard engine's mirror; any other kind selects the mouse engine's.
void DDevicePage::setMirrorOfKind(int kind, bool on)
{
    if (kind == 0)
        m_lightDealMain->setMirrorEnabled(on);
    else
        m_mouseLightDealMain->setMirrorEnabled(on);
}

void DDevicePage::switchToRow(DDeviceListItem *row, int connectFrom)
{
    const int kind = row->getDeviceKind();
    // The mirror is off while the row loads and is turned on once the load returns.
    setMirrorOfKind(kind, false);
    markCurrentRow(row);
    if (m_selectedKeyButton) {
        m_selectedKeyButton->setSelected(false, true);
        m_selectedKeyButton = nullptr;
    }
    m_currentDeviceItem = row;
    loadCurrentRow(connectFrom);
    setMirrorOfKind(kind, true);
}

void DDevicePage::onDeviceItemPressed()
{
    // The row is looked up again by path, so a pressed widget that is no longer registered does
    // nothing.
    auto *pressed = qobject_cast<DDeviceListItem *>(sender());
    if (!pressed)
        return;
    DDeviceListItem *row = m_deviceItemMap.value(pressed->getHidPath());
    if (!row || row == m_currentDeviceItem)
        return;
    clearLightEffectChanged();
    m_isKeyboardLightPage = false;
    switchToRow(row, 2);
}

void DDevicePage::onHomePageDeviceItemClicked(QString hidPath)
{
    DDeviceListItem *row = m_deviceItemMap.value(hidPath);
    // Paths without a row, and the current row, are ignored.
    if (!row || row == m_currentDeviceItem)
        return;
    m_isKeyboardLightPage = false;
    // The first choice made here sets the loaded flag, so loadFirstDevice will not load row one
    // over it afterwards.
    if (!m_isDeviceChosen) {
        m_currentDeviceItem = nullptr;
        m_isDeviceChosen = true;
        m_isDeviceLoaded = true;
    }
    ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_KeyboardShow);
    switchToRow(row, 1);
}

// ---- Unsaved lighting ---------------------------------------------------------------------

int DDevicePage::askSaveLightEffect()
{
    // Covers the main widget with a shade that is created once and resized on each call. The
    // dialog is centred on the widget and run modally, and its result is returned.
    QWidget *mainWidget = m_mainWidget ? m_mainWidget : window();
    if (!m_overlayWidget) {
        m_overlayWidget = new QWidget(mainWidget);
        m_overlayWidget->setWindowFlags(Qt::FramelessWindowHint);
        m_overlayWidget->setObjectName(QStringLiteral("widget"));
        m_overlayWidget->setStyleSheet(WidgetStyles::modalShadeSheet(QStringLiteral("#widget")));
    }
    m_overlayWidget->resize(mainWidget->size());
    m_overlayWidget->show();
    m_overlayWidget->raise();

    m_tipInfoDia->applyTheme();
    // Centring example: with the main widget at x 100, width 1000, and a dialog 400 wide, the
    // dialog goes to x 400.
    m_tipInfoDia->move(mainWidget->x() + (mainWidget->width() - m_tipInfoDia->width()) / 2,
        mainWidget->y() + (mainWidget->height() - m_tipInfoDia->height()) / 2);
    m_tipInfoDia->setWindowModality(Qt::WindowModal);
    // The result is reset before each run, so an earlier answer is not returned again.
    m_tipInfoDia->resetResult();
    m_tipInfoDia->exec();
    return m_tipInfoDia->getResult();
}
