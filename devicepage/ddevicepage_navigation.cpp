// Navigation between the main views and the tool pages, the side panel's close buttons,
// notice placement, the strips' margins, the event filter and resizing.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "cbnotice.h"
#include "colorwheeltool.h"
#include "dcustomeventlistpage.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "ddevicelistitem.h"
#include "dmouselightpage.h"
#include "dsoftkeyboardpage.h"
#include "keyboardbutcustom.h"
#include "keyboardimagepage.h"
#include "keyboardpage.h"
#include "lightdealmain.h"
#include "mainhidinterface.h"
#include "mouselightdealmain.h"
#include "xmlfile.h"
#include "xmlinterface.h"

#include <QDebug>
#include <QEvent>
#include <QFile>
#include <QMouseEvent>
#include <QTimer>
#include "debuglines.h"

namespace {
// Build variant whose program has no APP/onboard mode strip.
constexpr int kNoModeStripVariant = 789;
} // namespace

// Callers return early on false, so every action they guard is skipped while the device is closed
// or missing.
bool DDevicePage::checkHidOpen()
{
    if (m_hidInterface && m_hidInterface->isHidOpen())
        return true;
    showNotice(tr("Please open hid first!"));
    return false;
}

void DDevicePage::showNotice(const QString &text)
{
    m_notice->showNotice(text, getNoticePos());
}

void DDevicePage::showSavedNotice(const QString &success)
{
    // Compares the global failed-save count with the count already reported. For example, with 3
    // noticed and 4 now, the failure text replaces the success text and 4 is stored, so the next
    // call with 4 shows success again.
    const quint64 failures = XmlFile::failedSaveCount();
    const bool failed = failures != m_noticedFailedSaves;
    m_noticedFailedSaves = failures;
    showNotice(failed ? tr("The change could not be saved") : success);
}

void DDevicePage::noticeProfileFile(const QString &text)
{
    // A visible page shows the text in turn. A hidden page keeps it under the current profile path
    // and drops duplicates until showKeptProfileNotice runs.
    if (isVisible()) {
        m_notice->showNoticeInTurn(text, getNoticePos());
        return;
    }
    QStringList &kept = m_keptProfileNotices[m_profileFilePath];
    if (!kept.contains(text))
        kept << text;
}

void DDevicePage::showKeptProfileNotice()
{
    if (!isVisible() || m_profileFilePath.isEmpty())
        return;
    // take() removes the list, so each kept notice is shown once.
    const QStringList texts = m_keptProfileNotices.take(m_profileFilePath);
    for (const QString &text : texts)
        m_notice->showNoticeInTurn(text, getNoticePos());
}

void DDevicePage::onStoreSaveFailed(const QString &path)
{
    // The macro page tells the macro file's failures.
    if (!m_macroFilePath.isEmpty() && path == m_macroFilePath) {
        // Counts the macro-file failure as already reported without showing it. The cap keeps the
        // counter from passing the global total: with 2 noticed and 3 failed it becomes 3.
        m_noticedFailedSaves = qMin(m_noticedFailedSaves + 1, XmlFile::failedSaveCount());
        return;
    }
    // Queued: an action that ends with a toast of its own has shown the failure already.
    if (XmlFile::failedSaveCount() != m_noticedFailedSaves)
        showSavedNotice(QString());
}

QPoint DDevicePage::getNoticePos() const
{
    const int panel = ui->frame_Custom->isVisible() ? ui->frame_Custom->width() : 0;
    // x is the page centre, plus half the frame, plus half the side panel when that panel shows; y
    // is fixed at 125. For a 1000-wide page (centre 499), a 200 frame and a 300 panel: 499 + 100 +
    // 150 = 749.
    return QPoint(rect().center().x() + ui->frame->width() / 2 + panel / 2, 125);
}

void DDevicePage::adjustContentMargins()
{
    // Only the left margin follows the keyboard area's width; the right margins stay at 9 and 36.
    const int left = contentMarginForWidth(ui->stackedWidget_KeyboardArea->width());
    ui->horizontalLayout_32->setContentsMargins(left, 0, 9, 0);
    ui->horizontalLayout_35->setContentsMargins(left, 0, 36, 0);
}

void DDevicePage::applyModeStripRule()
{
    // The strip shows only when the device supports onboard and the build variant is not the
    // excluded one.
    const bool shown = m_onboard.m_isSupportOnboard
        && DDataManager::getInstance()->getCurrentAppIndexNum() != kNoModeStripVariant;
    ui->frame_HidDeviceTypeChang->setVisible(shown);
}

void DDevicePage::onCurIndexChangedMainPage(int selIndex)
{
    // With the device closed nothing changes apart from the notice.
    if (!checkHidOpen())
        return;
    ui->frame_6->show();
    ui->frame_Custom->show();

    if (!isMouse()) {
        // Turns light repainting on or off for every key button; does nothing without a keyboard
        // page.
        const auto setLightRepaint = [this](bool on) {
            if (!m_keyboardPage)
                return;
            const auto buttons = m_keyboardPage->getKeyButtonMap();
            for (keyboardButCustom *button : buttons)
                button->setLightRepaint(on);
        };
        if (selIndex == 0) {
            m_isKeyboardLightPage = false;
            setLightRepaint(false);
            ui->lightOperateFrame->hide();
            ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomKey);
            if (m_keyboardPage) {
                m_keyboardPage->setMultiSelectMode(false);
                m_keyboardPage->showSideLights(false);
            }
            ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
            ui->pushButton_Performance->setChecked(true);
            ui->frame_7->show();
            ui->frame_6->setMaximumHeight(200);
            // Records which side-panel page is open: 0 keys, 1 light, 2 profile.
            // enterOnboardEditor reopens the key panel when this is not 0.
            m_stopPageIndexp = 0;
            if (m_keyboardPage) {
                m_keyboardPage->setDragSelectMode(false);
                m_keyboardPage->clearMultiSelection();
                m_keyboardPage->setKeyDisplayMode(true, true);
            }
            // In APP mode every assigned key is marked; codes with no button are skipped.
            if (m_onboard.m_selMode == 0 && m_keyboardPage) {
                const auto buttons = m_keyboardPage->getKeyButtonMap();
                for (const QString &code : qAsConst(m_assignedKeyList)) {
                    if (keyboardButCustom *button = buttons.value(code.toInt()))
                        button->setMarked(true);
                }
            }
            applyModeStripRule();
            // Onboard mode shows the onboard view with the soft-keyboard tool (operate 2); APP
            // mode shows the device view with the custom list (operate 1).
            if (m_onboard.m_selMode == 1) {
                ui->frame_OnboardProfile->show();
                ui->frame_OnboardDownload->show();
                adjustContentMargins();
                ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_Onboard);
                ui->pushButton_SoftKeyboard->setChecked(true);
                onCurIndexChangedOperate(2);
            } else {
                ui->stackedWidget_Onboard->hide();
                ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
                onCurIndexChangedOperate(1);
                ui->pushButton_CustomList->setChecked(true);
            }
            // The key buttons stand above the photo. Both are child widgets, so their
            // stacking order does this; window flags would turn them into hidden windows.
            if (m_keyboardImagePage) {
                m_keyboardImagePage->setLegendBacking(true);
                m_keyboardImagePage->lower();
            }
            if (m_keyboardPage)
                m_keyboardPage->raise();
            return;
        }
        // Every non-zero index on a keyboard opens the light page.
        setLightRepaint(true);
        m_isKeyboardLightPage = true;
        ui->frame_HidDeviceTypeChang->hide();
        ui->frame_OnboardProfile->hide();
        ui->frame_OnboardDownload->hide();
        clearLightEffectChanged();
        // Sends the speed and brightness maxima of both the key and side light modes before the
        // page shows.
        if (m_deviceLink) {
            const LightModeInfo keys = m_deviceLink->getKeyboardLightModeInfo();
            const LightModeInfo side = m_deviceLink->getSideLightModeInfo();
            onSendKeyboardAndSideLightSpeedAndBrightness(
                keys.speedMax, keys.brightnessMax, side.speedMax, side.brightnessMax);
        }
        showLightPage();
        return;
    }

    ui->frame_HidDeviceTypeChang->hide();
    ui->frame_OnboardProfile->hide();
    ui->frame_OnboardDownload->hide();
    // The mouse uses the same index rule: 0 opens key customization, anything else opens the light
    // view.
    if (selIndex == 0) {
        m_stopPageIndexp = 0;
        ui->lightOperateFrame->hide();
        ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
        ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomKey);
        ui->frame_Custom->show();
        ui->pushButton_Custom->setChecked(true);
        ui->pushButton_Led->setChecked(false);
        ui->pushButton_PerformanceChang->setChecked(false);
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
        ui->pushButton_MouseDpiConfig->setChecked(true);
        ui->frame_7->show();
        ui->frame_6->setMaximumHeight(240);
        return;
    }

    clearLightEffectChanged();
    ui->lightOperateFrame->show();
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_MouseLight);
    ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomLed);
    ui->frame_Custom->show();
    ui->pushButton_Custom->setChecked(false);
    ui->pushButton_Led->setChecked(true);
    ui->pushButton_PerformanceChang->setChecked(false);
    ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLed);
    ui->stackedWidget_Tool->setCurrentWidget(ui->page_LightOffOrOpen);
    ui->frame_7->hide();
    ui->frame_6->setMaximumHeight(100);

    // The around-light type and the on/off value come from the current profile. Without m_xml the
    // previous values stay.
    const QByteArray path = QFile::encodeName(m_profileFilePath);
    const QByteArray key = QByteArray::number(m_currentProfileIndex);
    m_colorWheelTool->loadCustomColors(path.constData(), m_xml, m_currentProfileIndex);
    if (m_xml) {
        m_mouseAroundLightType = m_xml->readLightUsingIndex(path.constData(), key.constData(), 0);
        m_lightOpenOrClose = m_xml->readLightOpenOrClose(path.constData(), key.constData());
    }
    if (m_deviceLink)
        m_deviceLink->setMouseLightMode(m_mouseAroundLightType);
    updateMouseDpiLightColors();
    // The custom panel is visible only while the switch value is 0.
    ui->frame_Custom->setVisible(m_lightOpenOrClose == 0);
    applyLightSwitchStyle(m_lightOpenOrClose);
    // getColorInfoData reads the zone selected just before it, so each select-then-read pair must
    // stay together. Around goes last and leaves the wheel on zone 0.
    m_colorWheelTool->selectLightZone(1, m_mouseScrollLightType, m_lightOpenOrClose);
    m_mouseLightDealMain->setScrollLightConfig(m_colorWheelTool->getColorInfoData());
    m_colorWheelTool->selectLightZone(2, m_mouseLogoLightType, m_lightOpenOrClose);
    m_mouseLightDealMain->setLogoLightConfig(m_colorWheelTool->getColorInfoData());
    m_colorWheelTool->selectLightZone(0, m_mouseAroundLightType, m_lightOpenOrClose);
    m_mouseLightDealMain->setAroundLightConfig(m_colorWheelTool->getColorInfoData());
    if (m_mouseLightPage)
        m_mouseLightPage->loadLinkStatus();
    m_stopPageIndexp = 1;
    ui->frame_Custom->setVisible(m_lightOpenOrClose == 0);
    if (m_mouseLightPage)
        m_mouseLightPage->setLightDisabled(m_lightOpenOrClose);
}

void DDevicePage::onCurIndexChangedOperate(int selIndex)
{
    // The HID name is set before the switch; it is empty when no device item is current.
    if (selIndex == 2)
        m_softKeyboardPage->setHidName(
            m_currentDeviceItem ? m_currentDeviceItem->getHidName() : QString());
    switch (selIndex) {
    case 0:
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
        break;
    case 1:
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_CustomList);
        // The list is reloaded from the profile each time it is shown.
        m_customEventListPage->loadCustomEventList(m_xml,
            QFile::encodeName(m_profileFilePath).constData(), m_currentProfileIndex, m_keyNameMap);
        break;
    case 2:
        // m_selectPage 1 maps to 0, 2 maps to 1, and anything else maps to 2, including the 10
        // that enterOnboardEditor sets.
        m_softKeyboardPage->setKeyPageMode(m_selectPage == 1 ? 0 : m_selectPage == 2 ? 1 : 2);
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_SoftKeyboard);
        break;
    case 3:
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MousePerformance);
        break;
    case 4:
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
        break;
    // Indices outside 0 to 4 leave the tool page as it is.
    default:
        break;
    }
}

void DDevicePage::on_pushButton_CloseKeyCustom_clicked()
{
    // The tool stack returns to the default page for the device type.
    ui->frame_Custom->hide();
    if (isMouse()) {
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
        ui->pushButton_MouseDpiConfig->setChecked(true);
    } else {
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
        ui->pushButton_Performance->setChecked(true);
    }
    // In onboard mode the margins are recomputed, since they depend on the keyboard area's width.
    if (m_onboard.m_selMode == 1)
        adjustContentMargins();
}

void DDevicePage::on_pushButton_CloseLedCustom_clicked()
{
    ui->frame_Custom->hide();
    if (m_onboard.m_selMode == 1)
        adjustContentMargins();
}

void DDevicePage::on_pushButton_CloseProfile_clicked()
{
    ui->frame_Custom->hide();
    if (m_onboard.m_selMode == 1)
        adjustContentMargins();
}

void DDevicePage::openProfilePanel()
{
    ui->lightOperateFrame->hide();
    qCDebug(velmarkDebug).noquote() << "-------------- Label [profile name] Clicked ---------------";
    ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_ProfileOperate);
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    // Marks the profile page as open for enterOnboardEditor's check.
    m_stopPageIndexp = 2;
    ui->frame_Custom->show();
    ui->pushButton_Custom->setChecked(false);
    ui->pushButton_Led->setChecked(false);
    ui->pushButton_PerformanceChang->setChecked(true);
    if (!isMouse()) {
        if (m_keyboardPage) {
            m_keyboardPage->setMultiSelectMode(false);
            m_keyboardPage->showSideLights(false);
            m_keyboardPage->setDragSelectMode(false);
            m_keyboardPage->clearMultiSelection();
            m_keyboardPage->setKeyDisplayMode(false, true);
        }
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
        ui->pushButton_Performance->setChecked(true);
        ui->frame_7->show();
        ui->frame_6->setMaximumHeight(200);
    } else {
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
        ui->pushButton_MouseDpiConfig->setChecked(true);
        ui->frame_7->show();
        ui->frame_6->setMaximumHeight(240);
    }
    // The profile list is refilled each time the panel opens.
    loadProfileList(0);
}

bool DDevicePage::eventFilter(QObject *watched, QEvent *event)
{
    // Laid out first: the notice is placed from the page's size.
    if (watched == this && event->type() == QEvent::Show)
        QTimer::singleShot(0, this, &DDevicePage::showKeptProfileNotice);
    // As many rows as the list's view has room for.
    if (watched == ui->scrollArea_2->viewport() && event->type() == QEvent::Resize)
        showProfileRows();
    // Only a left press on the label opens the panel and consumes the event. Every other event on
    // the label returns false without reaching the base filter.
    if (watched == ui->label_currentProfileName) {
        if (event->type() != QEvent::MouseButtonPress
            || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        if (!checkHidOpen())
            return false;
        // The profile panel is refused while the onboard editor is active.
        if (m_onboard.m_selMode == 1) {
            showNotice(tr("Currently in On-board mode, please exit first"));
            return false;
        }
        openProfilePanel();
        return true;
    }
    // Hovering the explain button shows its popup, and leaving hides whatever popup is current.
    if (watched == ui->toolButton_Explain) {
        if (event->type() == QEvent::Enter)
            showOnboardExplain();
        else if (event->type() == QEvent::Leave && m_popupWidget)
            m_popupWidget->hide();
    }
    return QWidget::eventFilter(watched, event);
}

void DDevicePage::resizeEvent(QResizeEvent *event)
{
    // The base handler runs first so the margins use the new size.
    QWidget::resizeEvent(event);
    adjustContentMargins();
}

void DDevicePage::onKeyboardAlreadyLoad_Over()
{
    if (m_keyboardPage)
        m_keyboardPage->hideKeyToolTips();
}

void DDevicePage::onTipInfoDiaClose()
{
    if (m_overlayWidget)
        m_overlayWidget->hide();
}

void DDevicePage::onCloseMenuWidow()
{
    if (m_popupWidget)
        m_popupWidget->hide();
}
