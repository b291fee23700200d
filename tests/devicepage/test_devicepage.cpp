// The device page's form, its construction, its button groups and its navigation.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "cbnotice.h"
#include "colorwheeltool.h"
#include "custombutton.h"
#include "dchangekeypage.h"
#include "dchangprofilepage.h"
#include "dcustomeventlistpage.h"
#include "ddevicekeyboardlink.h"
#include "dhotkeypage.h"
#include "dkeycombinationpage.h"
#include "dkeydisablepage.h"
#include "dkeywithapppage.h"
#include "dkeywithtextpage.h"
#include "dmacrocmdpage.h"
#include "dmouseconfigview.h"
#include "dmousekeypage.h"
#include "dmouseperformanceview.h"
#include "dmultimediapage.h"
#include "dperformancepage.h"
#include "dresetdefaultpage.h"
#include "dsoftkeyboardpage.h"
#include "mainhidinterface.h"
#include "simhid.h"

#include <QButtonGroup>
#include <QLayout>
#include <QMouseEvent>
#include <QtTest>

namespace {

// A form object's name and its exact class; the test compares className with
// metaObject()->className(), so a subclass fails, and frame_DeviceList must be a plain QWidget
// even though its name says frame.
struct FormObject
{
    const char *name;
    const char *className;
};

// Every named object of the form, with its class.
const FormObject kFormObjects[] = {
    { "verticalLayout_5", "QVBoxLayout" },
    { "frame_10", "QFrame" },
    { "horizontalLayout_5", "QHBoxLayout" },
    { "frame_ConfigSelect", "QFrame" },
    { "horizontalLayout_6", "QHBoxLayout" },
    { "label_currentProfileName", "QLabel" },
    { "pushButton_MoreOperate", "QPushButton" },
    { "frame_DeviceList", "QWidget" },
    { "horizontalLayout_7", "QHBoxLayout" },
    { "scrollArea", "QScrollArea" },
    { "scrollAreaWidgetContents", "QWidget" },
    { "horizontalLayout_24", "QHBoxLayout" },
    { "frame_11", "QFrame" },
    { "horizontalLayout", "QHBoxLayout" },
    { "frame", "QFrame" },
    { "verticalLayout", "QVBoxLayout" },
    { "pushButton_Custom", "QPushButton" },
    { "pushButton_Led", "QPushButton" },
    { "pushButton_PerformanceChang", "QPushButton" },
    { "frame_Custom", "QFrame" },
    { "verticalLayout_9", "QVBoxLayout" },
    { "stackedWidget_CustomAll", "QStackedWidget" },
    { "page_CustomKey", "QWidget" },
    { "horizontalLayout_11", "QHBoxLayout" },
    { "frame_2", "QFrame" },
    { "verticalLayout_2", "QVBoxLayout" },
    { "toolButton_Default", "CustomButton" },
    { "toolButton_Macro", "CustomButton" },
    { "toolButton_RemapKey", "CustomButton" },
    { "toolButton_Mouse", "CustomButton" },
    { "toolButton_Text", "CustomButton" },
    { "toolButton_Disable", "CustomButton" },
    { "toolButton_Multimedia", "CustomButton" },
    { "toolButton_CombinationKey", "CustomButton" },
    { "toolButton_Shortcuts", "CustomButton" },
    { "toolButton_SwitchProfile", "CustomButton" },
    { "toolButton_OpenApp", "CustomButton" },
    { "frame_3", "QFrame" },
    { "verticalLayout_6", "QVBoxLayout" },
    { "frame_15", "QFrame" },
    { "horizontalLayout_12", "QHBoxLayout" },
    { "pushButton_CloseKeyCustom", "QPushButton" },
    { "stackedWidget_Customize", "QStackedWidget" },
    { "page_Default", "QWidget" },
    { "verticalLayout_7", "QVBoxLayout" },
    { "page_Macro", "QWidget" },
    { "verticalLayout_16", "QVBoxLayout" },
    { "page_RemapKey", "QWidget" },
    { "verticalLayout_17", "QVBoxLayout" },
    { "page_Mouse", "QWidget" },
    { "verticalLayout_18", "QVBoxLayout" },
    { "page_Text", "QWidget" },
    { "verticalLayout_8", "QVBoxLayout" },
    { "page_Disable", "QWidget" },
    { "verticalLayout_19", "QVBoxLayout" },
    { "page_Multimedia", "QWidget" },
    { "verticalLayout_20", "QVBoxLayout" },
    { "page_CombinationKey", "QWidget" },
    { "verticalLayout_24", "QVBoxLayout" },
    { "page_Shortcuts", "QWidget" },
    { "verticalLayout_23", "QVBoxLayout" },
    { "page_SwitchProfile", "QWidget" },
    { "verticalLayout_22", "QVBoxLayout" },
    { "page_OpenApp", "QWidget" },
    { "verticalLayout_21", "QVBoxLayout" },
    { "page_CustomLed", "QWidget" },
    { "horizontalLayout_15", "QHBoxLayout" },
    { "frame_14", "QFrame" },
    { "verticalLayout_10", "QVBoxLayout" },
    { "frame_19", "QFrame" },
    { "horizontalLayout_10", "QHBoxLayout" },
    { "pushButton_KeyboardLed", "QPushButton" },
    { "pushButton_SideLed", "QPushButton" },
    { "stackedWidget", "QStackedWidget" },
    { "page_KeyboardLed", "QWidget" },
    { "verticalLayout_13", "QVBoxLayout" },
    { "frame_18", "QFrame" },
    { "verticalLayout_12", "QVBoxLayout" },
    { "toolButton_Static", "CustomButton" },
    { "toolButton_Neon", "CustomButton" },
    { "toolButton_Breath", "CustomButton" },
    { "toolButton_Wave", "CustomButton" },
    { "toolButton_Twinkle", "CustomButton" },
    { "toolButton_Snack", "CustomButton" },
    { "toolButton_Radar", "CustomButton" },
    { "toolButton_AutoRipple", "CustomButton" },
    { "toolButton_Striation", "CustomButton" },
    { "toolButton_Aurora", "CustomButton" },
    { "toolButton_Ripple", "CustomButton" },
    { "toolButton_Reactive", "CustomButton" },
    { "toolButton_Cross", "CustomButton" },
    { "toolButton_MouseDPI", "CustomButton" },
    { "toolButton_Fireworks", "CustomButton" },
    { "toolButton_SpeedRespond", "CustomButton" },
    { "toolButton_MusicalRhythm", "CustomButton" },
    { "toolButton_CustomLed", "CustomButton" },
    { "frame_CustomLight", "QFrame" },
    { "verticalLayout_40", "QVBoxLayout" },
    { "widget_4", "QWidget" },
    { "verticalLayout_38", "QVBoxLayout" },
    { "scrollArea_3", "QScrollArea" },
    { "scrollAreaWidgetContents_3", "QWidget" },
    { "verticalLayout_39", "QVBoxLayout" },
    { "page_SideLed", "QWidget" },
    { "verticalLayout_15", "QVBoxLayout" },
    { "frame_20", "QFrame" },
    { "verticalLayout_14", "QVBoxLayout" },
    { "toolButton_SideStatic", "CustomButton" },
    { "toolButton_SideNeon", "CustomButton" },
    { "toolButton_SideBreath", "CustomButton" },
    { "toolButton_SideWave", "CustomButton" },
    { "toolButton_SideCollision", "CustomButton" },
    { "page_MouseScrollAndLogo", "QWidget" },
    { "verticalLayout_42", "QVBoxLayout" },
    { "frame_31", "QFrame" },
    { "verticalLayout_41", "QVBoxLayout" },
    { "toolButton_MouseScrollAndLogoStatic", "CustomButton" },
    { "toolButton_MouseScrollAndLogoNeon", "CustomButton" },
    { "toolButton_MouseScrollAndLogoBreath", "CustomButton" },
    { "toolButton_MouseScrollAndLogoDPI", "CustomButton" },
    { "frame_16", "QFrame" },
    { "verticalLayout_11", "QVBoxLayout" },
    { "frame_17", "QFrame" },
    { "horizontalLayout_13", "QHBoxLayout" },
    { "pushButton_CloseLedCustom", "QPushButton" },
    { "frame_12", "QFrame" },
    { "verticalLayout_25", "QVBoxLayout" },
    { "stackedWidget_CustomizeLight", "QStackedWidget" },
    { "page", "QWidget" },
    { "verticalLayout_26", "QVBoxLayout" },
    { "page_ProfileOperate", "QWidget" },
    { "horizontalLayout_20", "QHBoxLayout" },
    { "frame_22", "QFrame" },
    { "verticalLayout_31", "QVBoxLayout" },
    { "frame_27", "QFrame" },
    { "horizontalLayout_23", "QHBoxLayout" },
    { "label_MacroGroup", "QLabel" },
    { "pushButton_Import", "QPushButton" },
    { "pushButton_Add", "QPushButton" },
    { "widget_profile", "QWidget" },
    { "verticalLayout_29", "QVBoxLayout" },
    { "scrollArea_2", "QScrollArea" },
    { "scrollAreaWidgetContents_2", "QWidget" },
    { "verticalLayout_30", "QVBoxLayout" },
    { "frame_13", "QFrame" },
    { "verticalLayout_28", "QVBoxLayout" },
    { "frame_21", "QFrame" },
    { "horizontalLayout_19", "QHBoxLayout" },
    { "pushButton_CloseProfile", "QPushButton" },
    { "stackedWidget_2", "QStackedWidget" },
    { "page_profileModify", "QWidget" },
    { "verticalLayout_34", "QVBoxLayout" },
    { "frame_23", "QFrame" },
    { "verticalLayout_32", "QVBoxLayout" },
    { "label", "QLabel" },
    { "textEdit_profileName", "QTextEdit" },
    { "frame_24", "QFrame" },
    { "verticalLayout_33", "QVBoxLayout" },
    { "label_3", "QLabel" },
    { "textEdit_profileLinkProgram", "QTextEdit" },
    { "frame_25", "QFrame" },
    { "horizontalLayout_22", "QHBoxLayout" },
    { "pushButton_selectAppPath", "QPushButton" },
    { "frame_26", "QFrame" },
    { "horizontalLayout_21", "QHBoxLayout" },
    { "pushButton_OK", "QPushButton" },
    { "pushButton_Cancel", "QPushButton" },
    { "stackedWidget_KeyboardArea", "QStackedWidget" },
    { "page_KeyboardShow", "QWidget" },
    { "verticalLayout_35", "QVBoxLayout" },
    { "frame_4", "QFrame" },
    { "verticalLayout_3", "QVBoxLayout" },
    { "frame_9", "QFrame" },
    { "horizontalLayout_2", "QHBoxLayout" },
    { "label_ProductName", "QLabel" },
    { "label_DeviceName", "QLabel" },
    { "frame_5", "QFrame" },
    { "verticalLayout_37", "QVBoxLayout" },
    { "frame_HidDeviceTypeChang", "QFrame" },
    { "horizontalLayout_32", "QHBoxLayout" },
    { "stackedWidget_Onboard", "QStackedWidget" },
    { "page_OnboardOperate", "QWidget" },
    { "horizontalLayout_37", "QHBoxLayout" },
    { "comboBox_OnboardProfile", "QComboBox" },
    { "pushButton_OnboardMoreOperate", "QPushButton" },
    { "page_OnboardModifyName", "QWidget" },
    { "horizontalLayout_36", "QHBoxLayout" },
    { "lineEdit_OnboardModifyProfileName", "QLineEdit" },
    { "pushButton_OnboardSave", "QPushButton" },
    { "pushButton_OnboardCancel", "QPushButton" },
    { "frame_ModeSelect", "QFrame" },
    { "horizontalLayout_34", "QHBoxLayout" },
    { "pushButton_AppMode", "QPushButton" },
    { "pushButton_OnboardMode", "QPushButton" },
    { "toolButton_Explain", "QToolButton" },
    { "frame_OnboardProfile", "QFrame" },
    { "horizontalLayout_35", "QHBoxLayout" },
    { "frame_Onboard", "QFrame" },
    { "horizontalLayout_33", "QHBoxLayout" },
    { "pushButton_Default", "QPushButton" },
    { "pushButton_FN1", "QPushButton" },
    { "pushButton_OnboardConfigMoreOperate", "QPushButton" },
    { "pushButton_Fn1Key", "QPushButton" },
    { "lightOperateFrame", "QFrame" },
    { "horizontalLayout_16", "QHBoxLayout" },
    { "checkBox_LightSynchronize", "QCheckBox" },
    { "stackedWidget_DeviceChang", "QStackedWidget" },
    { "page_deviceShow", "QWidget" },
    { "horizontalLayout_29", "QHBoxLayout" },
    { "frame_32", "QFrame" },
    { "verticalLayout_43", "QVBoxLayout" },
    { "hidDeviceShowFrame", "QWidget" },
    { "horizontalLayout_17", "QHBoxLayout" },
    { "page_MouseLight", "QWidget" },
    { "horizontalLayout_30", "QHBoxLayout" },
    { "mouseLightFrame", "QWidget" },
    { "horizontalLayout_31", "QHBoxLayout" },
    { "page_Onboard", "QWidget" },
    { "horizontalLayout_39", "QHBoxLayout" },
    { "onboardFrame", "QFrame" },
    { "horizontalLayout_40", "QHBoxLayout" },
    { "frame_OnboardDownload", "QFrame" },
    { "horizontalLayout_38", "QHBoxLayout" },
    { "label_LogMsg", "QLabel" },
    { "toolButton_RestoreFactorySettings", "QToolButton" },
    { "toolButton_OnboardDownload", "QToolButton" },
    { "frame_6", "QFrame" },
    { "verticalLayout_4", "QVBoxLayout" },
    { "frame_8", "QFrame" },
    { "horizontalLayout_3", "QHBoxLayout" },
    { "stackedWidget_Tool", "QStackedWidget" },
    { "page_Performance", "QWidget" },
    { "horizontalLayout_8", "QHBoxLayout" },
    { "page_CustomList", "QWidget" },
    { "horizontalLayout_9", "QHBoxLayout" },
    { "page_SoftKeyboard", "QWidget" },
    { "horizontalLayout_14", "QHBoxLayout" },
    { "page_LightOffOrOpen", "QWidget" },
    { "verticalLayout_27", "QVBoxLayout" },
    { "frame_LedControl", "QFrame" },
    { "horizontalLayout_18", "QHBoxLayout" },
    { "label_2", "QLabel" },
    { "pushButton_LightOnOff", "QPushButton" },
    { "page_MousePerformance", "QWidget" },
    { "horizontalLayout_27", "QHBoxLayout" },
    { "page_MouseDpiConfig", "QWidget" },
    { "horizontalLayout_28", "QHBoxLayout" },
    { "frame_7", "QFrame" },
    { "horizontalLayout_4", "QHBoxLayout" },
    { "pushButton_Performance", "QPushButton" },
    { "pushButton_CustomList", "QPushButton" },
    { "pushButton_MousePerformance", "QPushButton" },
    { "pushButton_MouseDpiConfig", "QPushButton" },
    { "pushButton_SoftKeyboard", "QPushButton" },
    { "page_TipShow", "QWidget" },
    { "horizontalLayout_25", "QHBoxLayout" },
    { "frame_28", "QFrame" },
    { "verticalLayout_36", "QVBoxLayout" },
    { "frame_29", "QFrame" },
    { "horizontalLayout_26", "QHBoxLayout" },
    { "frame_30", "QFrame" },
    { "label_Tip", "QLabel" },
};

// Receives the form's by-name connections and counts them.
class SlotCounter : public QWidget
{
    Q_OBJECT
public:
    // Keyed by object name, so a test can check both that the clicked button's slot ran once and
    // that no other slot ran.
    QMap<QString, int> calls;

public slots:
    // The slot names follow Qt's on_<objectName>_<signal> pattern, which
    // QMetaObject::connectSlotsByName links up when setupUi runs on this widget.
    void on_pushButton_CloseKeyCustom_clicked() { ++calls["pushButton_CloseKeyCustom"]; }
    void on_pushButton_CloseLedCustom_clicked() { ++calls["pushButton_CloseLedCustom"]; }
    void on_pushButton_CloseProfile_clicked() { ++calls["pushButton_CloseProfile"]; }
    void on_pushButton_MoreOperate_clicked() { ++calls["pushButton_MoreOperate"]; }
    void on_pushButton_Import_clicked() { ++calls["pushButton_Import"]; }
    void on_pushButton_Add_clicked() { ++calls["pushButton_Add"]; }
    void on_pushButton_selectAppPath_clicked() { ++calls["pushButton_selectAppPath"]; }
    void on_pushButton_OK_clicked() { ++calls["pushButton_OK"]; }
    void on_pushButton_LightOnOff_clicked() { ++calls["pushButton_LightOnOff"]; }
    void on_checkBox_LightSynchronize_clicked() { ++calls["checkBox_LightSynchronize"]; }
    void on_pushButton_OnboardMoreOperate_clicked() { ++calls["pushButton_OnboardMoreOperate"]; }
    void on_pushButton_OnboardConfigMoreOperate_clicked()
    {
        ++calls["pushButton_OnboardConfigMoreOperate"];
    }
    void on_pushButton_OnboardSave_clicked() { ++calls["pushButton_OnboardSave"]; }
    void on_pushButton_OnboardCancel_clicked() { ++calls["pushButton_OnboardCancel"]; }
    void on_pushButton_Fn1Key_clicked() { ++calls["pushButton_Fn1Key"]; }
    void on_toolButton_OnboardDownload_clicked() { ++calls["toolButton_OnboardDownload"]; }
    void on_toolButton_RestoreFactorySettings_clicked()
    {
        ++calls["toolButton_RestoreFactorySettings"];
    }
};

// Searches every QButtonGroup below the page, recursively, and returns the first one holding the
// button, or nullptr when none does.
QButtonGroup *groupOf(QWidget *page, QAbstractButton *button)
{
    for (QButtonGroup *group : page->findChildren<QButtonGroup *>()) {
        if (group->buttons().contains(button))
            return group;
    }
    return nullptr;
}

} // namespace

// Builds the form alone or a whole DDevicePage and checks widget state, button-group ids and the
// views the page opens. Private members are reached by reference, so a test can set the state a
// device handler would set and then call the page's methods.
class TestDevicePage : public QObject
{
    Q_OBJECT

    // Access to the page's state, as the device handlers would set it.
    static int &selectPage(DDevicePage &page) { return page.m_selectPage; }
    // The tests set 1 for the onboard editor and 0 for APP mode.
    static int &selMode(DDevicePage &page) { return page.m_onboard.m_selMode; }
    // Read by value; it stays -1 until the page opens a view.
    static int mainView(DDevicePage &page) { return page.m_stopPageIndexp; }
    // A reference to the pointer, so a test can hand the page an already opened interface.
    static MainHidInterFace *&hid(DDevicePage &page) { return page.m_hidInterface; }
    static Ui::DDevicePage *form(DDevicePage &page) { return page.ui; }
    static CbNotice *notice(DDevicePage &page) { return page.m_notice; }
    static DSoftKeyboardPage *softKeyboard(DDevicePage &page) { return page.m_softKeyboardPage; }
    static QMap<int, QString> keyNames(DDevicePage &page) { return page.m_keyNameMap; }
    // Calls eventFilter directly, without installing the filter, so its return value shows whether
    // the page consumed the event.
    static bool filter(DDevicePage &page, QObject *watched, QEvent *event)
    {
        return page.eventFilter(watched, event);
    }

private slots:
    // simhid::reset before every test, so a keyboard plugged by one test is gone in the next.
    void init() { simhid::reset(); }

    void formObjectsExist_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        // One row per form object, named after the object, so a failure names the missing or
        // mistyped widget.
        for (const FormObject &object : kFormObjects)
            QTest::newRow(object.name) << object.name << object.className;
    }
    void formObjectsExist()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QWidget host;
        Ui::DDevicePage ui;
        // setupUi on a plain QWidget tests the form alone, without anything DDevicePage's
        // constructor changes.
        ui.setupUi(&host);
        // findChildren searches recursively and the test demands one match, so a duplicated object
        // name fails too.
        const QList<QObject *> found = host.findChildren<QObject *>(name);
        QCOMPARE(found.size(), 1);
        QCOMPARE(QString(found.first()->metaObject()->className()), className);
    }

    void formStartState()
    {
        QWidget host;
        Ui::DDevicePage ui;
        ui.setupUi(&host);
        // setupUi names the host only when it has no name yet; namedPageKeepsItsName covers the
        // other case.
        QCOMPARE(host.objectName(), QString("DDevicePage"));
        QCOMPARE(host.size(), QSize(1200, 790));
        // Only stackedWidget_Customize starts away from its first page; the constructionState test
        // shows the constructor moving it to page_Default.
        QCOMPARE(ui.stackedWidget_Customize->currentIndex(), 2);
        for (QStackedWidget *stack : host.findChildren<QStackedWidget *>()) {
            if (stack != ui.stackedWidget_Customize)
                QVERIFY2(stack->currentIndex() == 0, qPrintable(stack->objectName()));
        }
        // The three lists hold only their trailing stretch.
        for (QLayout *list : { static_cast<QLayout *>(ui.horizontalLayout_24),
                 static_cast<QLayout *>(ui.verticalLayout_30),
                 static_cast<QLayout *>(ui.verticalLayout_39) }) {
            // A count of 1 with a spacer means the form adds no items; the page fills these lists
            // at run time.
            QCOMPARE(list->count(), 1);
            QVERIFY(list->itemAt(0)->spacerItem());
        }
        // Nothing is hidden by the form itself; four buttons start checked.
        for (const FormObject &object : kFormObjects) {
            auto *widget = host.findChild<QWidget *>(object.name);
            // findChild<QWidget *> returns null for layout names, so layouts are skipped; children
            // of a QStackedWidget are skipped because the stack hides every page but the current
            // one.
            if (widget && !widget->parentWidget()->inherits("QStackedWidget"))
                QVERIFY2(!widget->isHidden(), object.name);
        }
        QStringList checked;
        for (QAbstractButton *button : host.findChildren<QAbstractButton *>()) {
            if (button->isChecked())
                checked << button->objectName();
        }
        // Sorted because the order findChildren returns is not what is checked.
        checked.sort();
        QCOMPARE(checked,
            QStringList({ "pushButton_AppMode", "pushButton_Default", "pushButton_KeyboardLed",
                "pushButton_Performance" }));
        // The tool tabs stand in their own order, apart from their ids.
        QList<QWidget *> tabs;
        for (int i = 0; i < ui.horizontalLayout_4->count(); ++i) {
            if (QWidget *widget = ui.horizontalLayout_4->itemAt(i)->widget())
                tabs << widget;
        }
        // Tab order in the layout differs from the group ids: SoftKeyboard has id 2 but comes
        // last, after MousePerformance and MouseDpiConfig.
        QCOMPARE(tabs,
            QList<QWidget *>({ ui.pushButton_Performance, ui.pushButton_CustomList,
                ui.pushButton_MousePerformance, ui.pushButton_MouseDpiConfig,
                ui.pushButton_SoftKeyboard }));
        // Only the DPI effect button may grow taller than 35 pixels.
        QCOMPARE(ui.toolButton_MouseDPI->maximumHeight(), QWIDGETSIZE_MAX);
        QCOMPARE(ui.toolButton_Static->maximumHeight(), 35);
        // The 400-pixel panel width is the same 400 that noticePosition adds half of when the
        // panel shows.
        QCOMPARE(ui.frame_Custom->maximumWidth(), 400);
    }

    void namedPageKeepsItsName()
    {
        QWidget host;
        host.setObjectName("MyPage");
        Ui::DDevicePage ui;
        ui.setupUi(&host);
        // A host that already has a name keeps it after setupUi.
        QCOMPARE(host.objectName(), QString("MyPage"));
    }

    void byNameSlotRunsOncePerClick_data()
    {
        QTest::addColumn<QString>("name");
        // Every by-name slot in SlotCounter has a row, one per connected button.
        for (const char *name : { "pushButton_CloseKeyCustom", "pushButton_CloseLedCustom",
                 "pushButton_CloseProfile", "pushButton_MoreOperate", "pushButton_Import",
                 "pushButton_Add", "pushButton_selectAppPath", "pushButton_OK",
                 "pushButton_LightOnOff", "checkBox_LightSynchronize",
                 "pushButton_OnboardMoreOperate", "pushButton_OnboardConfigMoreOperate",
                 "pushButton_OnboardSave", "pushButton_OnboardCancel", "pushButton_Fn1Key",
                 "toolButton_OnboardDownload", "toolButton_RestoreFactorySettings" })
            QTest::newRow(name) << name;
    }
    void byNameSlotRunsOncePerClick()
    {
        QFETCH(QString, name);
        SlotCounter host;
        Ui::DDevicePage ui;
        ui.setupUi(&host);
        auto *button = host.findChild<QAbstractButton *>(name);
        QVERIFY(button);
        // click() emits clicked once; for the check box it also toggles the check state, which the
        // slot ignores.
        button->click();
        QCOMPARE(host.calls.value(name), 1);
        // A size of 1 shows that no other slot ran, so a click reaches only the slot named after
        // its own button.
        QCOMPARE(host.calls.size(), 1);
    }

    void buttonGroupIds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");
        // Several groups reuse ids from 0, and ids need not follow the form order:
        // toolButton_AutoRipple, placed before toolButton_Aurora in the form, has id 15 while
        // toolButton_Aurora has 7.
        const QList<QPair<const char *, int>> ids = { { "pushButton_Custom", 0 },
            { "pushButton_Led", 1 }, { "pushButton_PerformanceChang", 2 },
            { "toolButton_Default", 0 }, { "toolButton_Macro", 1 }, { "toolButton_RemapKey", 2 },
            { "toolButton_Mouse", 3 }, { "toolButton_Text", 4 }, { "toolButton_Disable", 5 },
            { "toolButton_Multimedia", 6 }, { "toolButton_CombinationKey", 7 },
            { "toolButton_OpenApp", 8 }, { "toolButton_Shortcuts", 9 },
            { "toolButton_SwitchProfile", 10 }, { "pushButton_KeyboardLed", 0 },
            { "pushButton_SideLed", 1 }, { "toolButton_Static", 0 }, { "toolButton_Neon", 1 },
            { "toolButton_Breath", 2 }, { "toolButton_Wave", 3 }, { "toolButton_Twinkle", 4 },
            { "toolButton_Snack", 5 }, { "toolButton_Radar", 6 }, { "toolButton_Aurora", 7 },
            { "toolButton_Ripple", 8 }, { "toolButton_SpeedRespond", 9 },
            { "toolButton_Reactive", 10 }, { "toolButton_CustomLed", 11 },
            { "toolButton_Cross", 12 }, { "toolButton_MouseDPI", 13 },
            { "toolButton_MusicalRhythm", 14 }, { "toolButton_AutoRipple", 15 },
            { "toolButton_Striation", 16 }, { "toolButton_Fireworks", 17 },
            { "toolButton_SideStatic", 0 }, { "toolButton_SideNeon", 1 },
            { "toolButton_SideBreath", 2 }, { "toolButton_SideWave", 3 },
            { "toolButton_SideCollision", 4 }, { "toolButton_MouseScrollAndLogoStatic", 0 },
            { "toolButton_MouseScrollAndLogoNeon", 1 },
            { "toolButton_MouseScrollAndLogoBreath", 2 }, { "toolButton_MouseScrollAndLogoDPI", 3 },
            { "pushButton_Performance", 0 }, { "pushButton_CustomList", 1 },
            { "pushButton_SoftKeyboard", 2 }, { "pushButton_MousePerformance", 3 },
            { "pushButton_MouseDpiConfig", 4 }, { "pushButton_AppMode", 0 },
            { "pushButton_OnboardMode", 1 }, { "pushButton_Default", 0 }, { "pushButton_FN1", 1 } };
        for (const auto &entry : ids)
            QTest::newRow(entry.first) << entry.first << entry.second;
    }
    void buttonGroupIds()
    {
        QFETCH(QString, name);
        QFETCH(int, id);
        // A full DDevicePage, since the constructor creates the button groups and the form has
        // none.
        DDevicePage page;
        auto *button = page.findChild<QAbstractButton *>(name);
        QVERIFY(button);
        QButtonGroup *group = groupOf(&page, button);
        QVERIFY(group);
        // The group must be parented to the page itself, not to a nested widget.
        QCOMPARE(group->parent(), &page);
        QSignalSpy clicked(group, &QButtonGroup::idClicked);
        button->click();
        // Exactly one idClicked per click, carrying the group id checked below.
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.first().first().toInt(), id);
    }

    void constructionState()
    {
        DDevicePage page;
        Ui::DDevicePage *ui = form(page);
        // The constructor hides these, although the plain form leaves every widget outside a stack
        // visible.
        for (QWidget *hidden : { static_cast<QWidget *>(ui->pushButton_MoreOperate),
                 static_cast<QWidget *>(ui->pushButton_PerformanceChang),
                 static_cast<QWidget *>(ui->frame_24), static_cast<QWidget *>(ui->frame_Custom),
                 static_cast<QWidget *>(ui->stackedWidget_Onboard),
                 static_cast<QWidget *>(ui->frame_OnboardProfile),
                 static_cast<QWidget *>(ui->frame_OnboardDownload) })
            QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
        QVERIFY(!ui->checkBox_LightSynchronize->isChecked());
        // The plain form's checked buttons do not include pushButton_Custom; the constructor
        // checks it.
        QVERIFY(ui->pushButton_Custom->isChecked());
        // The form starts this stack at index 2; the constructor switches it to page_Default.
        QCOMPARE(ui->stackedWidget_Customize->currentWidget(), ui->page_Default);
        QVERIFY(notice(page)->isHidden());

        // The soft keyboard of the default model names the keys until a keyboard loads.
        DSoftKeyboardPage reference;
        reference.loadSoftKeyboardInfo("VK108");
        // Checked as non-empty so two empty maps cannot pass the comparison below.
        QVERIFY(!reference.getKeyNameMap().isEmpty());
        QCOMPARE(keyNames(page), reference.getKeyNameMap());

        // Each page hosts its editor or tool page.
        const QList<QPair<QWidget *, const char *>> hosted = { { ui->page_Default,
                                                                   "DResetDefaultPage" },
            { ui->page_Macro, "DMacroCmdPage" }, { ui->page_RemapKey, "DChangeKeyPage" },
            { ui->page_Mouse, "DMouseKeyPage" }, { ui->page_Text, "DKeyWithTextPage" },
            { ui->page_Disable, "DKeyDisablePage" }, { ui->page_Multimedia, "DMultimediaPage" },
            { ui->page_CombinationKey, "DKeyCombinationPage" },
            { ui->page_Shortcuts, "DHotKeyPage" }, { ui->page_SwitchProfile, "DChangProfilePage" },
            { ui->page_OpenApp, "DKeyWithAppPage" }, { ui->page, "ColorWheelTool" },
            { ui->page_Performance, "DPerformancePage" },
            { ui->page_CustomList, "DCustomEventListPage" },
            { ui->page_SoftKeyboard, "DSoftKeyboardPage" },
            { ui->page_MousePerformance, "DMousePerformanceView" },
            { ui->page_MouseDpiConfig, "DmouseConfigView" } };
        // Each listed page's layout holds exactly one item, a widget of the exact class named,
        // including the spelling DmouseConfigView.
        for (const auto &host : hosted) {
            QCOMPARE(host.first->layout()->count(), 1);
            QWidget *inside = host.first->layout()->itemAt(0)->widget();
            QVERIFY(inside);
            QCOMPARE(QString(inside->metaObject()->className()), QString(host.second));
        }
        // Selector names come from the page, not from the form's numbers.
        QCOMPARE(ui->toolButton_OpenApp->caption(), QString("Launch application"));
        QCOMPARE(ui->toolButton_OpenApp->iconPath(), QString(":/images/device/openAppDef.png"));
        QCOMPARE(ui->toolButton_Snack->caption(), QString("Snack"));
        QCOMPARE(ui->toolButton_MouseScrollAndLogoDPI->iconPath(),
            QString(":/images/deviceLed/DpiDef.png"));
        QCOMPARE(ui->pushButton_Import->toolTip(), QString("Import"));
    }

    // Without an open device the key, lighting and profile entries refuse and change nothing.
    void noDeviceRefuses_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("key button") << "pushButton_Custom";
        QTest::newRow("lighting button") << "pushButton_Led";
        QTest::newRow("profile name") << "label_currentProfileName";
    }
    void noDeviceRefuses()
    {
        QFETCH(QString, entry);
        DDevicePage page;
        page.show();
        Ui::DDevicePage *ui = form(page);
        QWidget *widget = page.findChild<QWidget *>(entry);
        // The buttons are clicked; the label is not a button, so it gets a mouse press, which
        // reaches the page through its event filter.
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            button->click();
        else
            QTest::mousePress(widget, Qt::LeftButton);
        // The notice shows the refusal and is centred on getNoticePos, with integer halves of its
        // width and height.
        QCOMPARE(notice(page)->text(), QString("Please open hid first!"));
        const CbNotice *toast = notice(page);
        QCOMPARE(QPoint(toast->x() + toast->width() / 2, toast->y() + toast->height() / 2),
            page.getNoticePos());
        // A refusal opens nothing: the panel stays hidden, both stacks stay on index 0 and the
        // main view stays -1.
        QVERIFY(ui->frame_Custom->isHidden());
        QCOMPARE(ui->stackedWidget_CustomAll->currentIndex(), 0);
        QCOMPARE(ui->stackedWidget_Tool->currentIndex(), 0);
        QCOMPARE(mainView(page), -1);
    }

    void profileNamePressWithOpenDevice()
    {
        const int device = simhid::plugKeyboard();
        hidStructInfo info;
        // The device info gets the simulated keyboard's path and the model name VK108.
        HidTextField::copy(info.hidPath, simhid::path(device).toLatin1());
        HidTextField::copy(info.hidName, QByteArray("VK108"));
        DDeviceKeyboardLink link(1);
        link.openDevice(info);
        // QTRY_VERIFY retries until the link has an interface and it is open; the && checks the
        // pointer before calling isHidOpen.
        QTRY_VERIFY(link.getHidInterface() && link.getHidInterface()->isHidOpen());

        DDevicePage page;
        page.show();
        Ui::DDevicePage *ui = form(page);
        // With the link's open interface set, the presses below get past the no-device refusal
        // that noDeviceRefuses shows.
        hid(page) = link.getHidInterface();
        QLabel *label = ui->label_currentProfileName;

        // A right press is left to the label and opens nothing.
        QMouseEvent right(QEvent::MouseButtonPress, QPointF(2, 2), Qt::RightButton, Qt::RightButton,
            Qt::NoModifier);
        // false means the event goes on to the label; a right press opens no panel.
        QVERIFY(!filter(page, label, &right));
        QVERIFY(ui->frame_Custom->isHidden());

        // The onboard editor keeps the software profiles closed.
        selMode(page) = 1;
        QMouseEvent left(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
            Qt::NoModifier);
        // In onboard mode the press is refused with a notice and still not consumed, and the main
        // view stays -1.
        QVERIFY(!filter(page, label, &left));
        QCOMPARE(notice(page)->text(), QString("Currently in On-board mode, please exit first"));
        QVERIFY(ui->frame_Custom->isHidden());
        QCOMPARE(mainView(page), -1);

        // In APP mode the press opens the profile panel and is consumed.
        selMode(page) = 0;
        // In APP mode the filter consumes the press and opens view 2, the profile panel, over the
        // performance tool page.
        QVERIFY(filter(page, label, &left));
        QCOMPARE(mainView(page), 2);
        QVERIFY(ui->frame_Custom->isVisible());
        QCOMPARE(ui->stackedWidget_CustomAll->currentWidget(), ui->page_ProfileOperate);
        QVERIFY(ui->pushButton_PerformanceChang->isChecked());
        QVERIFY(!ui->pushButton_Custom->isChecked());
        QCOMPARE(ui->stackedWidget_Tool->currentWidget(), ui->page_Performance);
        // Opening the profile view limits frame_6 to 200 pixels high.
        QCOMPARE(ui->frame_6->maximumHeight(), 200);

        // Closing the panel hides it; the key view then opens over the key list.
        ui->pushButton_CloseProfile->click();
        QVERIFY(ui->frame_Custom->isHidden());
        ui->pushButton_Custom->click();
        QCOMPARE(mainView(page), 0);
        QVERIFY(ui->frame_Custom->isVisible());
        QCOMPARE(ui->stackedWidget_CustomAll->currentWidget(), ui->page_CustomKey);
        QCOMPARE(ui->stackedWidget_Tool->currentWidget(), ui->page_CustomList);
        QVERIFY(ui->pushButton_CustomList->isChecked());
        // The key view hides the lighting controls.
        QVERIFY(ui->lightOperateFrame->isHidden());
    }

    void noticePosition_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("panelShown");
        QTest::addColumn<int>("x");
        // Centre x of the page is (width - 1) / 2; the icon bar is 45 wide, the panel 400.
        QTest::newRow("1200, panel hidden") << 1200 << false << 599 + 22;
        // With the panel shown, half of its 400 pixels, 200, moves the notice further right.
        QTest::newRow("1200, panel shown") << 1200 << true << 599 + 22 + 200;
        // (1401 - 1) / 2 = 700; y is always 125.
        QTest::newRow("1401, panel hidden") << 1401 << false << 700 + 22;
        QTest::newRow("1401, panel shown") << 1401 << true << 700 + 22 + 200;
    }
    void noticePosition()
    {
        QFETCH(int, width);
        QFETCH(bool, panelShown);
        QFETCH(int, x);
        DDevicePage page;
        page.resize(width, 790);
        page.show();
        form(page)->frame_Custom->setVisible(panelShown);
        // processEvents lets the layout apply the panel's new visibility before the position is
        // read.
        QCoreApplication::processEvents();
        QCOMPARE(page.getNoticePos(), QPoint(x, 125));
    }

    void contentMargins_data()
    {
        QTest::addColumn<int>("areaWidth");
        QTest::addColumn<int>("left");
        // The margin is half the area width minus 380: 1600 / 2 - 380 = 420.
        QTest::newRow("wide") << 1600 << 420;
        // 760 / 2 - 380 = 0.
        QTest::newRow("exactly 760") << 760 << 0;
        // 500 / 2 - 380 = -130; contentMarginForWidth returns the negative value as is.
        QTest::newRow("narrow, negative kept") << 500 << -130;
        // 301 / 2 truncates to 150, and 150 - 380 = -230.
        QTest::newRow("odd width truncates") << 301 << -230;
        // 1001 / 2 truncates to 500, and 500 - 380 = 120.
        QTest::newRow("odd wide width") << 1001 << 120;
    }
    void contentMargins()
    {
        QFETCH(int, areaWidth);
        QFETCH(int, left);
        QCOMPARE(DDevicePage::contentMarginForWidth(areaWidth), left);
        if (left < 0)
            return; // the layouts take a negative margin as the style's own
        DDevicePage page;
        Ui::DDevicePage *ui = form(page);
        ui->stackedWidget_KeyboardArea->resize(areaWidth, 600);
        // adjustContentMargins reads the keyboard area's width, so resizing that stack alone
        // drives the result.
        page.adjustContentMargins();
        int l, t, r, b;
        ui->horizontalLayout_32->getContentsMargins(&l, &t, &r, &b);
        // Only the left margin follows the width; the right margin is fixed at 9 for
        // horizontalLayout_32 and at 36 for horizontalLayout_35.
        QCOMPARE(QList<int>({ l, t, r, b }), QList<int>({ left, 0, 9, 0 }));
        ui->horizontalLayout_35->getContentsMargins(&l, &t, &r, &b);
        QCOMPARE(QList<int>({ l, t, r, b }), QList<int>({ left, 0, 36, 0 }));
    }

    void resizeFollowsDeviceAreaWidth()
    {
        DDevicePage page;
        page.show();
        // The page must be exposed, so resizes are delivered and laid out as in real use.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        Ui::DDevicePage *ui = form(page);
        for (int width : { 1500, 1800 }) {
            page.resize(width, 790);
            QCoreApplication::processEvents();
            int l, t, r, b;
            ui->horizontalLayout_32->getContentsMargins(&l, &t, &r, &b);
            // An area wider than 800 gives a margin of at least 20, so the comparison below checks
            // a positive value the layout keeps as given.
            QVERIFY(ui->stackedWidget_KeyboardArea->width() > 800);
            // The margin follows the keyboard area's width, not the page width passed to resize.
            QCOMPARE(l, ui->stackedWidget_KeyboardArea->width() / 2 - 380);
        }
    }

    void softKeyboardModeFollowsEditor_data()
    {
        QTest::addColumn<int>("editorKind");
        QTest::addColumn<int>("mode");
        // Editor kind 1 gives soft keyboard mode 0 and kind 2 gives mode 1.
        QTest::newRow("remap editor") << 1 << 0;
        QTest::newRow("combination editor") << 2 << 1;
        // Any other editor kind, here -1, 0 and 10, gives mode 2.
        QTest::newRow("no editor yet") << -1 << 2;
        QTest::newRow("macro editor") << 0 << 2;
        QTest::newRow("default editor") << 10 << 2;
    }
    void softKeyboardModeFollowsEditor()
    {
        QFETCH(int, editorKind);
        QFETCH(int, mode);
        DDevicePage page;
        Ui::DDevicePage *ui = form(page);
        selectPage(page) = editorKind;
        // Index 2 selects the soft keyboard tool page, and the page passes the current editor kind
        // to it.
        page.onCurIndexChangedOperate(2);
        QCOMPARE(softKeyboard(page)->getKeyPageMode(), mode);
        QCOMPARE(ui->stackedWidget_Tool->currentWidget(), ui->page_SoftKeyboard);
        // No device row: the soft keyboard gets an empty model name.
        QCOMPARE(softKeyboard(page)->getHidName(), QString());
    }

    void toolPagesByIndex()
    {
        DDevicePage page;
        Ui::DDevicePage *ui = form(page);
        const QList<QWidget *> pages = { ui->page_Performance, ui->page_CustomList,
            ui->page_SoftKeyboard, ui->page_MousePerformance, ui->page_MouseDpiConfig };
        for (int index = 0; index < pages.size(); ++index) {
            // Indices 0 to 4 select the tool pages in the same order as the tab group's ids.
            page.onCurIndexChangedOperate(index);
            QCOMPARE(ui->stackedWidget_Tool->currentWidget(), pages.at(index));
        }
        // An index beyond the pages leaves the tool stack where it was, on the last page set.
        page.onCurIndexChangedOperate(7);
        QCOMPARE(ui->stackedWidget_Tool->currentWidget(), ui->page_MouseDpiConfig);
    }
};

// QTEST_MAIN creates a QApplication here, which the widget tests need.
QTEST_MAIN(TestDevicePage)
#include "test_devicepage.moc"
