#pragma once

#include "hidstructinfo.h"
#include "keyboardlightpicture.h"
#include "mousekeydata.h"
#include "onboardcodes.h"
#include "onboardfiles.h"
#include "onboardstate.h"
#include "windowshookinterface.h"
#include "xmlrecords.h"

#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

namespace Ui {
class DDevicePage;
}

class CbNotice;
class CustomButton;
class ColorWheelTool;
class KeyAssignPage;
class LightTickerFactory;
class DChangProfilePage;
class DChangeKeyPage;
class DCustomEventListPage;
class DCustomLightListItem;
class DDeviceKeyboardLink;
class DDeviceListItem;
class DHotKeyPage;
class DKeyCombinationPage;
class DKeyDisablePage;
class DKeyWithAppPage;
class DKeyWithTextPage;
class DMacroCmdPage;
class DMouseKeyPage;
class DMouseLightPage;
class DMousePage;
class DMousePerformanceView;
class DMultimediaPage;
class DPerformancePage;
class DResetDefaultPage;
class DSoftKeyboardPage;
class DTipInfoDia;
class DmouseConfigView;
class MainHidInterFace;
class QLayout;
class QTimer;
class keyboardButCustom;
class keyboardImagePage;
class keyboardPage;
class lightDealMain;
class mouseLightDealMain;
class onboardProfileMenuToolWidget;
class profileListItem;
class RowWindow;
class xmlInterface;

// The per-device configuration page: key customisation, lighting and software profiles of
// the current device, with the device strip, the device picture and the tool pages.
//
// One page is created by the main window and lives until the process ends; everything in
// it runs in the GUI thread. Its handlers are split by concern over ddevicepage_*.cpp.
class DDevicePage : public QWidget
{
    Q_OBJECT
public:
    // `lightTickers` makes the keyboard lighting engine's tickers (the program's timers
    // when null; tests give manual ones).
    explicit DDevicePage(QWidget *parent = nullptr, LightTickerFactory *lightTickers = nullptr);
    ~DDevicePage() override;

    // ---- Called by the main window ----------------------------------------------------
    void setXmlInterface(const char *macroFilePath, xmlInterface *xml);
    void setMainWidget(QWidget *mainWidget) { m_mainWidget = mainWidget; }
    QMap<QString, DDeviceKeyboardLink *> getDeviceLinkMap() const { return m_deviceLinkMap; }
    QList<hidStructInfo> getHidDeviceList() const { return m_hidDeviceList; }
    // Takes the full list of a completed scan. The first list with devices builds the
    // device links and returns true; later calls refresh the lists and return false.
    // Every call ends with sigHidDeviceListUpdate(list).
    bool updateHidDeviceList(QList<hidStructInfo> list);
    // After a refresh: true opens the device that is new in the list, false closes the
    // device that left. `hidPath` is not consulted.
    void handleHidDeviceChange(bool isInsert, QString hidPath);
    // The device page was chosen: load the first device once per build.
    void loadFirstDevice();
    // Removes every row widget from the device strip (its trailing stretch stays).
    void clearDeviceList();
    // Stops both lighting engines when the current device goes away.
    void stopLightEngines();
    void setUpgradePending(bool pending, QString hidPath, QString serialNumber);
    bool isLightEffectChanged() const { return m_isLightEffectChanged; }
    void clearLightEffectChanged() { m_isLightEffectChanged = false; }
    void saveLightEffect();
    int askSaveLightEffect();
    void retranslate();
    void applyTheme();

    // ---- Navigation -------------------------------------------------------------------
    // Point, in page coordinates, on which every toast of the page is centred.
    QPoint getNoticePos() const;
    // Display texts of the assignment in m_onboardKeyInfo: macro play mode, key
    // combination, mouse function, multimedia function.
    QString getMacroModeText();
    QString getCombinationKeyText();
    QString getMouseKeyText();
    QString getMultimediaKeyText();
    // Left margins of the mode strip and the onboard layer strip from the device area's width.
    void adjustContentMargins();
    // The left margin for a device area of the given width: width / 2 - 380, negative for
    // a narrow area (the layouts then use the style's margin).
    static int contentMarginForWidth(int areaWidth) { return areaWidth / 2 - 380; }
    // Names and icons of the key-function and effect selectors, tool tips of the profile list.
    void updateSelectorTexts();
    // Toast at getNoticePos.
    void showNotice(const QString &text);
    // Toast for the end of an action that saved: the success text, or the failure text
    // when a save of the store failed since the last such toast.
    void showSavedNotice(const QString &success);
    // A notice about the current device's profile file: shown now when the page is on
    // screen, otherwise kept until the page next shows that device.
    void noticeProfileFile(const QString &text);
    // Shows the kept notice of the current device, when the page is on screen.
    void showKeptProfileNotice();

    // ---- Selectors --------------------------------------------------------------------
    void resetKeyFunctionButtons();
    void resetKeyboardEffectButtons();
    void resetSideEffectButtons();
    void resetScrollLogoEffectButtons();

    // ---- Onboard codes ----------------------------------------------------------------
    static OnboardCodes::Combination getOnboardCombinationCodes(const CustomKeyInfo &info);
    static int getOnboardMouseCode(const CustomKeyInfo &info);
    static bool isOnboardWheelValue(const CustomKeyInfo &info);
    static int getOnboardMultimediaCode(const CustomKeyInfo &info);
    void showOnboardExplain();

    // ---- Onboard editor -------------------------------------------------------------
    // Appends layer `index` with the default key records to both layer files.
    void writeOnboardDefaultConfig(int index);
    // Removes layer `index` from both layer files.
    void removeOnboardConfig(int index);
    void showOnboardDefaultLayer();
    void showOnboardFn1Layer();
    // The current layer's functions on the caps of the onboard view.
    void showOnboardKeyLabels();
    // Loads preset 1 QWERTY, 2 Mac or 3 Dvorak (any other: QWERTY) into the current layer.
    void applyOnboardLayout(int layout);

    // ---- Lighting ---------------------------------------------------------------------
    void showLightPage();
    void initKeyboardAndSideLightModes();
    void initKeyboardLightModes();
    void initSideLightModes();
    void initMouseLightModes();
    // Rebuilds the scheme rows of the current profile, selects the scheme in use (else the
    // first) and shows it on the picture and in the engine.
    void refreshCustomLightList();
    void clearCustomLightList();
    // Paints scheme `schemeIndex` on the picture (a blank picture first), or only blanks it,
    // and uploads the picture to device slot `slot`.
    void applyCustomLightScheme(const QString &schemeIndex, int slot, bool clearOnly);
    // The picture's 132 key colours as eight 0x09 reports to slot 0..2, then the panel's
    // effect report (0x07); the panel's record is saved in the profile.
    void writeCustomLightToDevice(int slot);
    void sendCustomLightPacket(int slot, int packet, const QByteArray &colors);
    void addDefaultCustomLights(int profileIndex);
    void loadDefaultCustomLightColors(int profileIndex, int schemeIndex);
    // Default custom-light file of a model's key-count code.
    static QString defaultCustomLightFile(int keyNum);
    void updateMouseDpiLightColors();
    // A click on a key of the picture: the lighting view shows the running key effect
    // answering it as it answers a press of that key on the keyboard.
    void previewKeyReactive(keyboardButCustom *button);

    // ---- Mouse commands ---------------------------------------------------------------
    // The DPI report (0x41): the level in use (usingIndex, counted from 1; 6 for the sniper
    // level), then six bytes per level, then a closing 1. At most nine levels fit.
    static QByteArray buildDpiReport(
        int usingIndex, const QList<DpiConfigInfo> &levels, const QMap<int, int> &dpiCodes);
    // The report-rate report (0x46) for slider index 0..3 (125 to 1000 Hz).
    static QByteArray buildRateReport(int rateIndex);
    static constexpr int MaxDpiLevelsInReport = 9;

    // ---- Loading and applying -----------------------------------------------------------
    // Builds the views of the record's kind and makes it, its link and transport current.
    void buildDeviceView(const hidStructInfo &info);
    void applyKeyboardProfile(int profileIndex);
    void applyMouseProfile(int profileIndex);
    // Bound of the waits for a new link's light-mode lists, in milliseconds.
    void setLightModeWaitMs(int ms) { m_lightModeWaitMs = ms; }
    // Bound of the wait for the keyboard's echo of an onboard macro report (100 ms).
    void setOnboardAckWaitMs(int ms) { m_onboardAckWaitMs = ms; }
    // The effect reports 0x07 (keyboard), 0x08 (side) and 0x42 (mouse zone 0..2).
    static QByteArray buildKeyboardLightReport(const colorInfoData &data);
    static QByteArray buildSideLightReport(const colorInfoData &data);
    static QByteArray buildMouseLightReport(int zone, const colorInfoData &data, bool linked);
    // The light switch's report: the stored effect item with its full-colour flag as stored
    // and byte 17 the new switch value (0 on, 1 off); 0x42 zone 0 for a mouse, else 0x07.
    static QByteArray buildLightSwitchReport(bool mouse, const colorInfoData &item, int switched);
    // One custom-colour report (0x09): device slot 0..2, packet 0..7 and at most 54 colour
    // bytes (red, green, blue of 18 keys); a longer list is cut to 54.
    static QByteArray buildCustomLightReport(int slot, int packet, const QByteArray &colors);

    // ---- Profiles ---------------------------------------------------------------------
    // Default lights of a new keyboard profile (and the side-light Breath of some models).
    void writeDefaultKeyboardLights(int profileIndex);
    // Default lights, six DPI levels, DPI level 3 and report rate 500 Hz of a new mouse profile.
    void writeDefaultMouseData(int profileIndex);
    void loadProfileList(int selectIndex);
    void refreshMouseButtonCaptions();
    // Software profile panel (ddevicepage_profiles.cpp).
    void clearProfileList();
    // Binds rows to the profiles in view of the list and sizes the room around them.
    void showProfileRows();
    // The profile list's title read whole beside its two buttons in every language: a
    // smaller type, else two lines and a taller header.
    void fitProfileListTitle();
    // The profile list's colours and its title's buttons from the current theme.
    void applyProfileListTheme();
    void bindProfileRows();
    profileListItem *makeProfileRow();
    // The reset report (0x14) of a keyboard or a mouse profile.
    static QByteArray buildResetReport(bool mouse);

signals:
    void sigHidDeviceConnectChangingSend();
    void sigHidDeviceListUpdate(QList<hidStructInfo> list);
    void sigHomePageDeviceItemClicked(QString hidPath);
    void sigMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    void sigHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag);
    void sigCloseWindowForThis_DevicePage();

public slots:
    // Navigation.
    void onCurIndexChangedMainPage(int selIndex);
    void onCurIndexChangedOperate(int selIndex);
    void on_pushButton_CloseKeyCustom_clicked();
    void on_pushButton_CloseLedCustom_clicked();
    void on_pushButton_CloseProfile_clicked();
    void onTipInfoDiaClose();
    void onCloseMenuWidow();
    void onKeyboardAlreadyLoad_Over();

    // Device list and loading.
    void onDeviceItemPressed();
    void onHomePageDeviceItemClicked(QString hidPath);
    void onInitLoadHid(QString strHidName, int connectFrom);

    // Keys, mouse buttons, DPI and report rate.
    void onKeyboardClicked(int keyDec, QString keyCharacter);
    void onSoftKeyboardAlreadyLoad();
    void onSoftKeyboardClicked(int keyDec, QString keyCharacter);
    void onMouseInfoAlreadyLoad();
    void onMouseButtonClicked(int selIndex);
    void onCustomKeyInfoSaveSuccessful();
    void onSoftKeyboardClickedKeyReset();
    void onResetSoftKeyStatusToDefault(int keyDec);
    void onKeyboardAlreadyLoad(int keyDec);
    void onShoudUpdateKeyboard(int keyDec);
    void onChangKeyOrCombinationKeyFocusIn(bool isFocus);
    void onClickedCancel();
    void onMouseTriggeredDPIkey();
    void onMouseActivatesSniperKey(bool active);
    void onMouseDpiInfoSet();
    void onCurIndexChanged_MouseRateNumIndex(int valueNum);
    void onRuningMouse0x47Cmd();
    void onCurIndexChanged_Key(int selIndex);
    void onHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag);
    void onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);

    // Software profiles.
    void onDeleteProfile(QString strProfileIndex, QString strProfileName);
    void onProfileItemMouseClicked(QString strProfileIndex, QString strProfileName);
    void onCustomEventChangProfile(int changeProfileIndex);
    void on_pushButton_MoreOperate_clicked();
    void on_pushButton_Add_clicked();
    void on_pushButton_selectAppPath_clicked();
    void on_pushButton_OK_clicked();
    void onExportProfileChildList(QString strProfileIndex, QString strProfileName);
    void onResetoreCurrentProfile();
    void onResetoreMouseCurrentProfile();
    void on_pushButton_Import_clicked();
    void on_pushButton_Cancel_clicked();

    // Lighting.
    void onUpdateCustomLight();
    void onSendSetKeyboardColorData();
    void onSendSetSideColorData();
    void onSetLightEffectSuccessful();
    void onLightCancelSettings(int ledSelMode);
    void onLightConfigHaveChanged(int lightConfigChangedFrom, int ledSelMode);
    void send0x07Cmd(colorInfoData colorData);
    void onSendSetMouse_AroundColorData();
    void onSendSetMouse_ScrollColorData();
    void onSendSetMouse_LogoColorData();
    void setMouseLightConfig(int ligetType);
    void setMouseLightConfigLinkChanged(int ligetType, colorInfoData colorData);
    void onSendUpdataColorBuildUp(QList<double> listColorScale, QList<QColor> listColor);
    void onInitColorOver();
    void onSelectKeyboardLightType(int selLedType);
    void onSelectSideLightType(int selLedType);
    void onLightOpenOrCloseType(int ledOpenOrClose);
    void onSelectMouseAroundLightType(int selLedType);
    void onSelectMouseScrollLightType(int selLedType);
    void onSelectMouseLogoLightType(int selLedType);
    void onSendSetMouseColorData(int ligetType);
    void keyBoardLedType(int ledType);
    void keyBoardSideLedType(int ledType);
    void mouseScrollOrLogoLedType(int ledType);
    void onCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName);
    void onCustomLightUsingStatus(bool isUsing);
    void onModifyCustomLightItemNameIsEmpty();
    void onModifyCustomLightItemNameSuccess();
    void onSendLight0x17Cmd();
    void onSendKeyboardAndSideLightSpeedAndBrightness(
        int keyboardSpeedMax, int keyboardBrightnessMax, int sideSpeedMax, int sideBrightnessMax);
    void onScrollLinkStatus(int status);
    void onLogoLinkStatus(int status);
    void onSelectMouseLightType(int selLightType);
    void on_pushButton_LightOnOff_clicked();
    void on_checkBox_LightSynchronize_clicked();
    void onCurIndexChanged_Led(int selIndex);
    void onCurIndexChanged_SideLed(int selIndex);
    void onCurIndexChanged_LedSelect(int selIndex);
    void onCurIndexChanged_ScrollAndLogoLed(int selIndex);

    // Onboard profiles.
    void onIntoOnboardDelay500MS();
    void onProfileCreateNew();
    void onProfileExport();
    void onProfileImport();
    void onProfileDelete();
    void onProfileRestore();
    void onProfileModifyName();
    void onConfigQWERTY();
    void onConfigMac();
    void onConfigDvorak();
    void onConfigCleanLayer();
    void onOnboardProfileComboxCurrentIndexChanged(QString strCurrentText);
    void onOnboardKeyboardClicked(int keyDec, QString keyCharacter);
    void onKeyboardMouseRightKeyClicked(int keyDec, QString keyCharacter);
    void onEmptyForKey();
    void onRuningOnboard0x19Cmd();
    void onRuningOnboard0x18Cmd();
    void onCurIndexChangedSelMode(int selIndex);
    void onCurIndexChangedOn_board(int selIndex);
    void on_pushButton_OnboardMoreOperate_clicked();
    void on_pushButton_OnboardConfigMoreOperate_clicked();
    void on_pushButton_OnboardSave_clicked();
    void on_pushButton_OnboardCancel_clicked();
    void on_pushButton_Fn1Key_clicked();
    void on_toolButton_OnboardDownload_clicked();
    void on_toolButton_RestoreFactorySettings_clicked();

protected:
    friend class TestDevicePage;
    friend class TestDevicePageMouse;
    friend class TestDevicePageLoading;
    friend class TestDevicePageLighting;
    friend class TestDevicePageFiles;
    friend class TestDevicePageLightSwitch;
    friend class TestDevicePageCustomLight;
    friend class TestDevicePageMouseKeys;
    friend class TestDevicePageDevices;
    friend class TestDevicePageKeys;
    friend class TestDevicePageKeyMarks;
    friend class TestDevicePageProfiles;
    friend class TestDevicePageTexts;
    friend class TestDevicePageTheme;
    friend class BenchProfileSwitch;
    friend class BenchMouseKeyData;
    friend class TestDevicePageOnboard;
    friend class TestDevicePageOnboardDownload;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Construction steps.
    void createKeyFunctionEditors();
    void createToolPages();
    void createButtonGroups();
    void connectColorWheelTool();
    // True when the current device's transport is open; otherwise shows "Please open hid
    // first!" and returns false.
    bool checkHidOpen();
    // Opens the software profile panel (left press on the profile name).
    void openProfilePanel();
    // The APP/onboard mode strip is shown for a keyboard with onboard memory outside build
    // variant 789.
    void applyModeStripRule();
    bool isMouse() const { return m_currentHidInfo.kind == 1; }
    // Opens the device of `info` on a new link and keeps it under its path.
    void createDeviceLink(const hidStructInfo &info);
    // Closes the device at `path` and drops its link.
    void closeDeviceLink(const QString &path);
    // Takes the link's transport from the lighting engines and the current-device members.
    void releaseTransportUsers(DDeviceKeyboardLink *link);

    // ---- Device rows and the current device ----
    // A row in the strip and a link for the record, both kept under its path.
    void makeDeviceRow(const hidStructInfo &info);
    // Removes the path's row and record; returns the device's kind.
    int dropDeviceRow(const QString &path);
    void markCurrentRow(DDeviceListItem *current);
    void handleArrivals();
    void handleRemovals();
    void removeDevice(const QString &path);
    // Builds the views of m_currentDeviceItem and loads its device.
    void loadCurrentRow(int connectFrom);
    void switchToRow(DDeviceListItem *row, int connectFrom);
    void setMirrorOfKind(int kind, bool on);
    // Waits at most m_lightModeWaitMs for the link's light-mode lists, processing events;
    // false when the link went away meanwhile.
    bool waitForLightModes(DDeviceKeyboardLink *link);
    void createKeyboardViews(const QString &hidName);
    void createMouseViews(const QString &hidName);
    void deleteKeyboardViews();
    void deleteMouseViews();
    // Creates the device's profile folder and file; false when the model or serial cannot
    // name a folder.
    bool prepareProfileFile(const QString &hidName, const QString &serial);
    // A profile file that exists but cannot be read, or holds no profile the page can use,
    // is renamed aside whole (never overwritten) and logged, so that the load makes a new
    // one (noticeNewProfileFile announces it); false when it stays. A profile file followed
    // by more bytes keeps a copy of them aside; a profile index that names no profile falls
    // back to the first profile, *fallback, which the page uses whether or not the file
    // could take it (0 otherwise); something other than a file in its place is left alone.
    // Each is logged; one notice tells what became of the file.
    bool setAsideUnreadableProfile(int *fallback);
    // After the load: a profile file that is not there and could not be made (its folder
    // cannot be entered or written) is told once.
    void noticeUnreachableProfileFile();
    // After a damaged profile file was set aside and the load made its new one: tells the
    // user where the old one went, and whether the new one could be made.
    void noticeNewProfileFile();
    void createFirstProfile(int kind);
    // A failed save of the store: the failure toast once for the action that caused it.
    void onStoreSaveFailed(const QString &path);
    void showProfileName();
    // The switch button's picture: lights on (0) or off (any other value).
    void applyLightSwitchStyle(int ledOpenOrClose);
    // Clears (false) or sets the assignment mark of every key of the picture.
    void markAllKeys(bool marked);
    // A Scroll (1) or Logo (2) link change: flag, engine, effect page and, once the mouse's
    // lights are loaded, the zone's report.
    void setZoneLinkStatus(int zone, int status);
    // The buttons of the keyboard (also mouse Around), side and Scroll/Logo effect groups,
    // in the order of their ids.
    QList<CustomButton *> keyboardEffectButtons() const;
    QList<CustomButton *> sideEffectButtons() const;
    QList<CustomButton *> scrollLogoEffectButtons() const;
    // Drag selection, the scheme list and its frame, on for Custom.
    void showCustomLightEditing(bool custom);
    // ---- Custom light schemes (ddevicepage_customlight.cpp) ----
    void blankCustomLightKeys();
    void paintCustomLightScheme(const QString &schemeIndex, int opacity);
    // Makes `row` the only selected row.
    void selectCustomLightRow(DCustomLightListItem *row);
    void takeCustomLightSlot(DCustomLightListItem *row, int slot);
    void releaseCustomLightSlot(DCustomLightListItem *row);
    // The picture's coloured keys become the selected scheme's keys.
    void storeCustomLightFromPicture();
    // Uploads the selected scheme to its slot when it is in use, else to slot 2.
    void uploadSelectedCustomLight();
    int queueReport(QByteArray report);
    // Stacks the keyboard picture over its photo, or the photo over the picture for models
    // whose photo has transparent key caps (except for Custom).
    void raiseKeyboardLayer(int effect);
    // Mouse DPI value to device code: every 100 from 200 to 5000.
    void initDpiCodeMap();
    // The label the editors get for a key of the picture: double quotes removed, fixed
    // labels for the apostrophe key and, on layout 91, three more keys.
    static QString keyLabelFor(int keyDec, const QString &keyCharacter, int languageNum);
    // Key-function id of the key's record in the current profile: 0 without a record, -1
    // for a type no editor writes.
    int storedKeyFunctionId(int keyDec, bool *hasRecord);
    // Shows the key customisation panel when it is hidden or another panel is the main
    // one, and the device is open.
    void showKeyCustomisationPanel();
    // Shows key-function id 0..10's editor page and hands the editor the current key.
    void openKeyFunctionEditor(int id, bool onboard);
    // A captured or soft-keyboard key for the remap or combination editor with key focus.
    void routeKeyToEditor(int keyDec);
    // Rebuilds the assigned-keys list when it is the tool page shown.
    void refreshAssignedKeyList();
    // The onboard cap label of the key in the current layer; frees the other layer's FN1
    // record of the key when this layer gives it another function.
    void updateOnboardKeyLabel(int keyDec);
    // The onboard cap label of a layer record (kept in m_onboardKeyInfo). comName: the
    // Windows key of configuration 2 reads "Com".
    QString onboardKeyLabel(const CustomKeyInfo &record, bool comName = true);
    // ---- Onboard editor (ddevicepage_onboard*.cpp) ----
    // The device a download started with; the download ends when it is no longer current.
    struct OnboardDownloadRun
    {
        QPointer<DDeviceKeyboardLink> link;
        MainHidInterFace *transport = nullptr;
    };
    OnboardFiles::Paths onboardPaths() const;
    QString onboardModel() const;
    bool isDedicatedFn1Model() const;
    QString currentOnboardLayerFile() const;
    // Builds the three paths from the model and serial number; false when either cannot
    // name a folder.
    bool buildOnboardPaths();
    void enterOnboardEditor();
    void enterAppMode();
    void setAppOnlyWidgetsVisible(bool visible);
    // Fills the configuration selector from the list file and selects the stored one.
    void fillOnboardSelector();
    QList<KeyAssignPage *> keyAssignPages() const;
    void setKeyAssignProfileIndex(int index);
    // Makes `popup` the current pop-up; the one it replaces is deleted.
    void replacePopup(QWidget *popup);
    void showMenuBubble(onboardProfileMenuToolWidget *menu, QWidget *anchor, int height);
    bool onboardDownloadDeviceStays(const OnboardDownloadRun &run) const;
    // Runs the event loop for up to `ms`, or until the macro report is acknowledged.
    void waitOnboard(const OnboardDownloadRun &run, int ms, bool untilAck);
    // Queues a key-data report (0x18) while the download runs; a refusal ends it.
    void sendOnboardKeyData(const QByteArray &report);
    // The acknowledged send of a macro report (0x19).
    void writeOnboardPacket(const OnboardDownloadRun &run, const QByteArray &report);
    // Waits for the echo of the last macro report, resending it up to three times; false
    // when the download has failed.
    bool awaitOnboardAck(const OnboardDownloadRun &run);

    // Writes a mouse button's key data, waiting for the mouse's acknowledgement before
    // each report of a macro; stops when the mouse's transport is gone.
    void sendMouseKeyData(const MouseKeyData::Upload &upload);
    // Waits up to 100 ms, with events running, for the acknowledgement of the last
    // key-data report; false when the current device's transport is gone after it.
    bool waitMouse0x47Ack();

    Ui::DDevicePage *ui = nullptr;

    // ---- Views, notices, dialogs ----
    bool m_isKeyboardLightPage = false;
    QString m_desktopPath;
    CbNotice *m_notice = nullptr;
    // XmlFile::failedSaveCount() when the last failure toast was shown or judged.
    quint64 m_noticedFailedSaves = 0;
    // Notices about profile files not yet seen, by profile file path, oldest first.
    QMap<QString, QStringList> m_keptProfileNotices;
    // Profile files the user was told cannot be changed (once a session each).
    QSet<QString> m_unchangeableProfileFiles;
    // The aside name of the damaged profile file the current load set aside.
    QString m_profileFileAside;
    int m_stopPageIndexp = -1;
    bool m_isLightEffectChanged = false;
    // Whether the last effect report of a confirmation reached the transport's queue.
    bool m_lightReportQueued = false;
    DTipInfoDia *m_tipInfoDia = nullptr;
    QWidget *m_overlayWidget = nullptr;
    QWidget *m_mainWidget = nullptr;
    // Guarded: a pop-up that deletes itself when closed leaves no dangling pointer.
    QPointer<QWidget> m_popupWidget;
    keyboardPage *m_keyboardPage = nullptr;
    keyboardImagePage *m_keyboardImagePage = nullptr;
    QWidget *m_keyboardArea = nullptr;
    keyboardButCustom *m_selectedKeyButton = nullptr;

    // ---- Keys ----
    QMap<int, QString> m_keyNameMap;
    QStringList m_assignedKeyList;
    int m_languageNum = 31;
    QElapsedTimer m_waitTimer;
    int m_selectKeyDec = -1;
    QString m_selectKeyCharacter;
    int m_selectMouseButtonIndex = 0;

    // ---- Files (kept whole; encoded when they reach the store) ----
    QString m_macroFilePath;
    QString m_profileFilePath;
    xmlInterface *m_xml = nullptr;

    // ---- Lists in the form ----
    QLayout *m_deviceRowLayout = nullptr;
    QLayout *m_profileRowLayout = nullptr;
    QLayout *m_customLightRowLayout = nullptr;
    DCustomLightListItem *m_currentCustomLightItem = nullptr;
    QList<DCustomLightListItem *> m_customLightItems;
    // Where the default scheme files are (the resources).
    QString m_customLightDefaultsFolder = QStringLiteral(":/images/configDir/");
    QTimer *m_lightSyncTimer = nullptr;

    // ---- Current device and profile ----
    QString m_currentDeviceSnInfo;
    int m_selectPage = -1;
    int m_selectKeyFunctionIndex = -1;
    int m_selectLightTypeIndex = -1;
    int m_selectSideLightTypeIndex = -1;
    int m_selectScrollLogoLightTypeIndex = -1;
    bool m_isChangKeyOrCombinationKeyFocusIn = false;
    int m_currentProfileIndex = 1;
    int m_keyboardLightType = 2;
    int m_sideLightType = 2;
    int m_lightOpenOrClose = 0;
    int m_lightSynchronizeStatus = 0;
    int m_mouseAroundLightType = 2;
    int m_mouseScrollLightType = 2;
    int m_mouseLogoLightType = 2;
    QString m_currentProfileIndexText;
    QString m_currentProfileName;
    int m_deviceLinkCount = 0;
    bool m_isDeviceLoaded = false;
    bool m_isDeviceChosen = false;

    // ---- Owned pages ----
    DMacroCmdPage *m_macroCmdPage = nullptr;
    DResetDefaultPage *m_resetDefaultPage = nullptr;
    DChangeKeyPage *m_changeKeyPage = nullptr;
    DMouseKeyPage *m_mouseKeyPage = nullptr;
    DKeyWithTextPage *m_keyWithTextPage = nullptr;
    DKeyDisablePage *m_keyDisablePage = nullptr;
    DMultimediaPage *m_multimediaPage = nullptr;
    DKeyCombinationPage *m_keyCombinationPage = nullptr;
    DHotKeyPage *m_hotKeyPage = nullptr;
    DChangProfilePage *m_changProfilePage = nullptr;
    DKeyWithAppPage *m_keyWithAppPage = nullptr;
    DPerformancePage *m_performancePage = nullptr;
    DCustomEventListPage *m_customEventListPage = nullptr;
    DSoftKeyboardPage *m_softKeyboardPage = nullptr;
    DmouseConfigView *m_mouseConfigView = nullptr;
    DMousePerformanceView *m_mousePerformanceView = nullptr;
    ColorWheelTool *m_colorWheelTool = nullptr;
    lightDealMain *m_lightDealMain = nullptr;

    // ---- Devices ----
    QList<DDeviceListItem *> m_deviceItemList;
    DDeviceListItem *m_currentDeviceItem = nullptr;
    QList<hidStructInfo> m_hidDeviceList;
    QMap<QString, DDeviceListItem *> m_deviceItemMap;
    QMap<QString, hidStructInfo> m_hidInfoMap;
    bool m_isDeviceListBuilt = false;
    QStringList m_oldHidPathList;
    QStringList m_newHidPathList;
    // The software profiles of the list (index, name), in the file's order. Rows are made
    // only for those in view (RowWindow) and bound to them as the list scrolls.
    struct ProfileEntry
    {
        QString index;
        QString name;
    };
    QVector<ProfileEntry> m_profileEntries;
    // Every row made so far, and those bound to the profiles in view, top first.
    QList<profileListItem *> m_profileRows;
    QList<profileListItem *> m_profileItemList;
    RowWindow *m_profileRowWindow = nullptr;
    // The theme the rows were built under (profileListItem::themeLook).
    QString m_profileRowsLook;
    // The profile whose row was clicked last and applied; a click on it again does nothing
    // until the list is built anew.
    QString m_clickedProfileIndex;
    bool m_isMouseLightLoaded = false;
    MainHidInterFace *m_hidInterface = nullptr;
    DDeviceKeyboardLink *m_deviceLink = nullptr;
    QMap<QString, DDeviceKeyboardLink *> m_deviceLinkMap;
    hidStructInfo m_currentHidInfo;
    QString m_currentHidPath; // path of the current device, until the device rows exist
    int m_lightModeWaitMs = 1500;
    int m_onboardAckWaitMs = 100;
    KeyboardLightPicture m_lightPicture;

    // ---- Mouse ----
    DMousePage *m_mousePage = nullptr;
    int m_selectMouseKeyDec = 1;
    QString m_selectMouseButtonName;
    QMap<int, CustomKeyInfo> m_mouseKeyInfoMap;
    QMap<int, int> m_dpiCodeMap;
    DMouseLightPage *m_mouseLightPage = nullptr;
    mouseLightDealMain *m_mouseLightDealMain = nullptr;
    bool m_isScrollLinked = false;
    bool m_isLogoLinked = false;
    int m_mouseLightZone = 0;
    bool m_sniperActive = false;
    bool m_mouse0x47Acked = true;
    // Longest wait for the mouse's acknowledgement of one key-data report.
    int m_mouse0x47AckWaitMs = 100;

    // ---- Onboard ----
    OnboardState m_onboard;
    CustomKeyInfo m_onboardKeyInfo;
    QMap<int, int> m_onboardMacroMap;

    WindowsHookInterface m_hookInterface;

    // ---- Firmware upgrade ----
    bool m_isUpgradePending = false;
    QString m_upgradeHidPath;
    QString m_upgradeSerialNumber;
};
