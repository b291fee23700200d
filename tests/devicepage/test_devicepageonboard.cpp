// The onboard editor on the device page, against the simulated keyboards: the mode switch,
// configurations, presets, single keys and the factory reset, with scripted prompts.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "arrowwidget.h"
#include "cbnotice.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "dkeycombinationpage.h"
#include "donboardpage.h"
#include "dresetdefaultpage.h"
#include "fakeprompts.h"
#include "mainhidinterface.h"
#include "modeltables.h"
#include "onboardprofilemenutoolwidget.h"
#include "simhid.h"
#include "simwait.h"
#include "softkeyboardbutcustom.h"
#include "xmlinterface.h"
#include "xmltext.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Returns an empty array when the file cannot be opened. A missing file therefore compares as
// empty and does not fail the test on its own.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestDevicePageOnboard : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        // Plugs a simulated keyboard of the given model and hands the page the macro path and
        // `xml`. It then reports one scan record for that device, which is what opens the HID
        // interface the tests check.
        explicit Fixture(const QByteArray &model = "VK108")
        {
            device = simhid::plugKeyboard(model);
            macroPath = dir.filePath("quorexMacro.xml");
            page.setXmlInterface(QFile::encodeName(macroPath).constData(), &xml);
            page.updateHidDeviceList({ testsupport::scanRecord(device, model, 0) });
        }
        Ui::DDevicePage *ui() { return page.ui; }
        OnboardState &state() { return page.m_onboard; }
        QString notice() { return page.m_notice->text(); }
        QByteArray path(const QString &file) { return QFile::encodeName(file); }
        QString defaultFile() { return state().m_onboardDefaultProFilePath; }
        QString fn1File() { return state().m_onboardFN1ProFilePath; }
        QString listFile() { return state().m_onboardProFileListPath; }
        // Yields null for a key code the onboard page has no button for, since the map's `value`
        // returns a default-constructed pointer.
        SoftKeyboardButCustom *cap(int key)
        {
            return state().m_onboardPage->getKeyButtonMap().value(key);
        }
        // Every record of layer `index`, in file order: "code:type:value".
        QStringList records(const QString &file, int index)
        {
            // The layer file is copied to a scratch file so the real one stays untouched. Each
            // record is removed from the copy after it is read, so a repeated code reads its next
            // record rather than the first again. The VK61 preset holds two 251 and two 41
            // records.
            const QString scratch = dir.filePath("scratch.xml");
            QFile::remove(scratch);
            QFile::copy(file, scratch);
            QStringList codes;
            xml.listKeyCodes(
                path(scratch).constData(), QByteArray::number(index).constData(), codes);
            QStringList out;
            for (const QString &code : qAsConst(codes)) {
                const CustomKeyInfo r = OnboardFiles::keyRecord(xml, scratch, index, code.toInt());
                out << QStringLiteral("%1:%2:%3").arg(r.keyCode, r.operateType, r.Value);
                xml.removeKeyRecord(path(scratch).constData(),
                    QByteArray::number(index).constData(), code.toUtf8().constData());
            }
            return out;
        }
        QStringList selectorNames()
        {
            QStringList names;
            for (int i = 0; i < ui()->comboBox_OnboardProfile->count(); ++i)
                names << ui()->comboBox_OnboardProfile->itemText(i);
            return names;
        }

        // `page` is declared last and destroyed first, while `xml`, the scripted prompts and the
        // temporary folder it was given still exist.
        QTemporaryDir dir;
        QString macroPath;
        int device = 0;
        ScriptedPrompts prompts;
        xmlInterface xml;
        DDevicePage page;
    };

    // The keyboard leaves, and the page hears of it as it does from the main window's scan.
    static void unplug(Fixture &f)
    {
        simhid::unplug(f.device);
        f.page.updateHidDeviceList({});
        f.page.handleHidDeviceChange(false, simhid::path(f.device));
    }

private slots:
    // The model tables load once for all tests. `init` runs before each test, resetting the
    // simulator and the user configuration folder so that files and devices from one test never
    // reach the next.
    void initTestCase() { testsupport::loadModelTables(); }
    void init()
    {
        simhid::reset();
        testsupport::resetUserConfigDir();
    }

    // Mode 1 is onboard. The first switch creates the list file, the Default layer file and the
    // FN1 layer file under a folder named after the model. It does so without a notice or prompt
    // and with one configuration, NewConfig1.
    void firstSwitchCreatesFilesSilently()
    {
        Fixture f;
        QVERIFY(f.page.m_hidInterface && f.page.m_hidInterface->isHidOpen());
        f.page.onCurIndexChangedSelMode(1);
        QCOMPARE(f.state().m_selMode, 1);
        for (const QString &file : { f.listFile(), f.defaultFile(), f.fn1File() })
            QVERIFY2(QFile::exists(file), qPrintable(file));
        QVERIFY(f.listFile().contains("/VK108/"));
        QCOMPARE(f.selectorNames(), QStringList({ "NewConfig1" }));
        QCOMPARE(f.notice(), QString());
        QVERIFY(f.prompts.calls.isEmpty());
        // A fresh FN1 layer holds only the -10 record, shown as "Fn". The Default layer holds 132
        // records, with key 4 shown as "A".
        QCOMPARE(f.records(f.fn1File(), 1), QStringList({ "-10:0:-10" }));
        QCOMPARE(f.records(f.defaultFile(), 1).size(), 132);
        QCOMPARE(f.cap(4)->getDisplayText(), QString("A"));
        QCOMPARE(f.cap(-10)->getDisplayText(), QString("Fn"));
        QCOMPARE(f.ui()->stackedWidget_DeviceChang->currentWidget(), f.ui()->page_Onboard);
        QVERIFY(f.ui()->toolButton_Text->isHidden());
        QVERIFY(f.page.m_deviceLink->getOnboardMode());

        // The keyboard is told it maps its keys itself, until APP mode again. Keep-alives
        // queued before the switch have landed before the record starts.
        QVERIFY(simhid::clearWhenWritten(f.device));
        QTRY_VERIFY_WITH_TIMEOUT(!simhid::writtenWith(f.device, 0x01).isEmpty(), 20000);
        QCOMPARE(int(simhid::writtenWith(f.device, 0x01).last().at(6)), 1);
        // Returning to mode 0 destroys the onboard view and shows the text button again.
        f.page.onCurIndexChangedSelMode(0);
        QVERIFY(!f.state().m_onboardPage);
        QVERIFY(!f.ui()->toolButton_Text->isHidden());
        QVERIFY(simhid::clearWhenWritten(f.device));
        QTRY_VERIFY_WITH_TIMEOUT(!simhid::writtenWith(f.device, 0x01).isEmpty(), 20000);
        QCOMPARE(int(simhid::writtenWith(f.device, 0x01).last().at(6)), 0);
    }

    // VK68 has no onboard memory. The switch is refused with a notice, the APP mode button stays
    // checked, the mode stays 0 and no onboard view is built.
    void keyboardWithoutOnboardMemory()
    {
        Fixture f("VK68");
        f.page.onCurIndexChangedSelMode(1);
        QCOMPARE(f.notice(), QString("The device is not support On-board"));
        QVERIFY(f.ui()->pushButton_AppMode->isChecked());
        QCOMPARE(f.state().m_selMode, 0);
        QVERIFY(!f.page.m_deviceLink->getOnboardMode());
        QVERIFY(!f.state().m_onboardPage);
    }

    // After NewConfig2 is created, leaving onboard mode deletes the view, which the `QPointer`
    // observes. The list file is then given index 9, which names no configuration, so re-entering
    // falls back to index 1 and writes that back.
    void reenteringBuildsANewViewAndRepairsTheSelection()
    {
        Fixture f;
        f.page.onCurIndexChangedSelMode(1);
        f.page.onProfileCreateNew();
        QPointer<DOnboardPage> first = f.state().m_onboardPage;
        f.page.onCurIndexChangedSelMode(0);
        QVERIFY(!first);
        f.xml.writeProfileIndex(f.path(f.listFile()).constData(), 9);
        f.page.onCurIndexChangedSelMode(1);
        QVERIFY(f.state().m_onboardPage);
        QCOMPARE(f.state().currentOnboardProfileIndex, 1);
        QCOMPARE(f.ui()->comboBox_OnboardProfile->currentText(), QString("NewConfig1"));
        QCOMPARE(f.xml.readProfileIndex(f.path(f.listFile()).constData()), 1);
    }

    // With the list file gone, re-entering keeps byte-for-byte copies of both layer files under a
    // ".bak" suffix.
    void lostListFileKeepsLayers()
    {
        Fixture f;
        f.page.onCurIndexChangedSelMode(1);
        f.page.onCurIndexChangedSelMode(0);
        const QByteArray def = bytesOf(f.defaultFile());
        const QByteArray fn1 = bytesOf(f.fn1File());
        QFile::remove(f.listFile());
        f.page.onCurIndexChangedSelMode(1);
        QCOMPARE(bytesOf(f.defaultFile() + ".bak"), def);
        QCOMPARE(bytesOf(f.fn1File() + ".bak"), fn1);
    }

    // Layer 1 is FN1, where key 4 has no caption. Index 2 is ignored and leaves the layer at 1.
    // Index 0 brings back the Default layer with "A".
    void layerChoice()
    {
        Fixture f;
        f.page.onCurIndexChangedSelMode(1);
        f.page.onCurIndexChangedOn_board(1);
        QCOMPARE(f.state().m_onboardLayer, 1);
        QCOMPARE(f.cap(4)->getDisplayText(), QString());
        f.page.onCurIndexChangedOn_board(2);
        QCOMPARE(f.state().m_onboardLayer, 1);
        f.page.onCurIndexChangedOn_board(0);
        QCOMPARE(f.cap(4)->getDisplayText(), QString("A"));
    }

    // New configurations are numbered in order. The rename applies to the current configuration,
    // NewConfig3, since the last one created becomes current.
    void createDeleteRename()
    {
        Fixture f;
        f.page.onCurIndexChangedSelMode(1);
        f.page.onProfileCreateNew();
        QCOMPARE(f.notice(), QString("Create new config successful"));
        QCOMPARE(f.ui()->comboBox_OnboardProfile->currentText(), QString("NewConfig2"));
        f.page.onProfileCreateNew();
        // Rename NewConfig3 to Arcade; a name in use and an over-long one are refused.
        f.page.onProfileModifyName();
        f.ui()->lineEdit_OnboardModifyProfileName->setText("NewConfig1");
        f.page.on_pushButton_OnboardSave_clicked();
        QCOMPARE(f.notice(), QString("Config name already exists"));
        // 64 characters are refused, and the rename page stays open after each refusal.
        f.ui()->lineEdit_OnboardModifyProfileName->setText(QString(64, 'x'));
        f.page.on_pushButton_OnboardSave_clicked();
        QCOMPARE(f.notice(), QString("Config name is too long"));
        QCOMPARE(f.ui()->stackedWidget_Onboard->currentWidget(), f.ui()->page_OnboardModifyName);
        f.ui()->lineEdit_OnboardModifyProfileName->setText("Arcade");
        f.page.on_pushButton_OnboardSave_clicked();
        QCOMPARE(f.selectorNames(), QStringList({ "NewConfig1", "NewConfig2", "Arcade" }));

        // Deleting NewConfig2 moves the selection to Arcade. Arcade keeps index 3, so indices are
        // not renumbered, and the deleted configuration's layer-2 records leave the Default file.
        // Of the next two deletes the first succeeds and the second is refused, leaving one
        // configuration.
        f.ui()->comboBox_OnboardProfile->setCurrentText("NewConfig2");
        QCOMPARE(f.state().currentOnboardProfileIndex, 2);
        f.page.onProfileDelete();
        QCOMPARE(f.ui()->comboBox_OnboardProfile->currentText(), QString("Arcade"));
        QCOMPARE(f.state().currentOnboardProfileIndex, 3);
        QVERIFY(f.records(f.defaultFile(), 2).isEmpty());
        f.page.onProfileDelete();
        f.page.onProfileDelete();
        QCOMPARE(f.notice(), QString("Need keep at least one config"));
        QCOMPARE(f.selectorNames().size(), 1);
    }

    // The explain pop-up deletes itself when closed; the pointer leaving the explain button
    // afterwards (as when another page is chosen) must not reach for it.
    void explainPopupClosedThenLeft()
    {
        Fixture f;
        f.page.onCurIndexChangedSelMode(1);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(f.ui()->toolButton_Explain, &enter);
        QPointer<QWidget> popup = f.page.m_popupWidget;
        QVERIFY(popup);
        popup->close();
        QTRY_VERIFY_WITH_TIMEOUT(!popup, 30000);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(f.ui()->toolButton_Explain, &leave);
        QVERIFY(!f.page.m_popupWidget);
    }

    // Two directory answers are queued, one for each export. The second export finds the first
    // one's file and asks; button 0 is "Replace".
    void exportAndImport()
    {
        Fixture f;
        f.page.onCurIndexChangedSelMode(1);
        const QString out = f.dir.filePath("out");
        QDir().mkpath(out);
        f.prompts.answerText(out);
        f.prompts.answerText(out);
        f.page.onProfileExport();
        // The second export asks before it replaces the first one's file.
        f.prompts.answerButton(0);
        f.page.onProfileExport();
        QCOMPARE(f.prompts.calls.last().kind, ScriptedPrompts::Kind::Question);
        QCOMPARE(f.prompts.calls.last().buttons, QStringList({ "Replace", "Keep both", "Cancel" }));
        QCOMPARE(f.notice(), QString("Export profile successful"));
        const QString file = out + "/NewConfig1.xml";
        IndexNameList configs;
        f.xml.listProfileConfigs(f.path(file).constData(), configs);
        QCOMPARE(configs.size(), 2);

        // Importing the exported file adds NewConfig2 while the selection stays on NewConfig1. It
        // writes a full Default layer of 132 records and a fresh FN1 layer under index 2.
        f.prompts.answerText(file);
        f.page.onProfileImport();
        QCOMPARE(f.notice(), QString("Import profile successful"));
        QCOMPARE(f.selectorNames(), QStringList({ "NewConfig1", "NewConfig2" }));
        QCOMPARE(f.ui()->comboBox_OnboardProfile->currentText(), QString("NewConfig1"));
        QCOMPARE(f.records(f.defaultFile(), 2).size(), 132);
        QCOMPARE(f.records(f.fn1File(), 2), QStringList({ "-10:0:-10" }));

        // A file of three configurations changes nothing.
        const QString bad = f.dir.filePath("three.xml");
        f.xml.createFile(f.path(bad).constData());
        for (const char *i : { "1", "2", "3" })
            f.xml.addProfileConfig(f.path(bad).constData(), i, "x", "", "", 0);
        const QByteArray list = bytesOf(f.listFile());
        const QByteArray def = bytesOf(f.defaultFile());
        f.prompts.answerText(bad);
        f.page.onProfileImport();
        QCOMPARE(f.notice(), QString("Import profile failed"));
        QCOMPARE(bytesOf(f.listFile()), list);
        QCOMPARE(bytesOf(f.defaultFile()), def);

        // A name that climbs out of the folder is written inside it.
        f.ui()->comboBox_OnboardProfile->setCurrentText("NewConfig2");
        f.page.onProfileModifyName();
        f.ui()->lineEdit_OnboardModifyProfileName->setText("../x");
        f.page.on_pushButton_OnboardSave_clicked();
        f.prompts.answerText(out);
        f.page.onProfileExport();
        QCOMPARE(QDir(out).entryList(QDir::Files).size(), 2);
        QVERIFY(!QFile::exists(f.dir.filePath("x.xml")));

        // No directory answer is queued for this export, so it stops and reports the notice below.
        f.page.onProfileExport(); // cancelled
        QCOMPARE(f.notice(), QString("Please select save directory first"));
    }

    // Selecting key 57 and then pressing the FN1 button writes a 57:0:-20 record into both layer
    // files, and the same happens for 58. Key 58's caption then reads "FN1".
    void presetsAndCleanLayer()
    {
        Fixture f;
        f.page.onCurIndexChangedSelMode(1);
        f.page.onOnboardKeyboardClicked(57, "Caps Lock");
        f.page.on_pushButton_Fn1Key_clicked();
        QCOMPARE(f.notice(), QString("Set FN1 key successful"));
        f.page.onOnboardKeyboardClicked(58, "F1");
        f.page.on_pushButton_Fn1Key_clicked();
        for (const QString &file : { f.defaultFile(), f.fn1File() }) {
            const QStringList records = f.records(file, 1);
            QVERIFY(records.contains("57:0:-20") && records.contains("58:0:-20"));
        }
        QCOMPARE(f.cap(58)->getDisplayText(), QString("FN1"));

        // Clean the FN1 layer keeping the FN1 keys, then without them.
        f.page.onCurIndexChangedOn_board(1);
        f.prompts.answerButton(0);
        f.page.onConfigCleanLayer();
        QCOMPARE(f.prompts.calls.last().text, QString("Do you want to keep the FN1 key setting?"));
        QCOMPARE(f.records(f.fn1File(), 1), QStringList({ "-10:0:-10", "57:0:-20", "58:0:-20" }));
        f.prompts.answerButton(1);
        f.page.onConfigCleanLayer();
        QCOMPARE(f.notice(), QString("Clean layer successful"));
        QCOMPARE(f.records(f.fn1File(), 1), QStringList({ "-10:0:-10" }));
        QVERIFY(!f.records(f.defaultFile(), 1).contains("57:0:-20"));

        // QWERTY on the FN1 layer.
        f.page.onCurIndexChangedOn_board(0);
        f.page.onOnboardKeyboardClicked(57, "Caps Lock");
        f.page.on_pushButton_Fn1Key_clicked();
        f.page.onCurIndexChangedOn_board(1);
        f.page.onConfigQWERTY();
        QCOMPARE(f.notice(), QString("Fast config successful"));
        QCOMPARE(f.records(f.fn1File(), 1).size(), 132);
        QVERIFY(!f.records(f.defaultFile(), 1).contains("57:0:-20"));
        QCOMPARE(f.cap(4)->getDisplayText(), QString("A"));

        // Set FN1 right after a selection is refused.
        f.page.onProfileCreateNew();
        f.page.on_pushButton_Fn1Key_clicked();
        QCOMPARE(f.notice(), QString("Please select one Key first!"));
    }

    void keysHandedToTheOpenPage()
    {
        Fixture f;
        f.page.onCurIndexChangedSelMode(1);
        // The Default page is open after the switch.
        f.page.onOnboardKeyboardClicked(30, "1!");
        QCOMPARE(f.page.m_resetDefaultPage->currentKeyCode(), 30);
        QCOMPARE(f.page.m_resetDefaultPage->currentKeyLabel(), QString("Empty"));
        QCOMPARE(f.page.m_resetDefaultPage->keyFilePath(), f.defaultFile());

        // Page 2 routes clicks to the combination page. A modifier captured before the click is
        // cleared by it, and after the layer change the page points at the FN1 file.
        f.page.m_selectPage = 2;
        f.page.m_keyCombinationPage->addCapturedKey(0xE0);
        f.page.onCurIndexChangedOn_board(1);
        f.page.onOnboardKeyboardClicked(52, "\"");
        QCOMPARE(f.page.m_keyCombinationPage->currentKeyLabel(), QString("' \""));
        QCOMPARE(f.page.m_keyCombinationPage->keyFilePath(), f.fn1File());
        QCOMPARE(f.page.m_keyCombinationPage->capturedMask(), 0);
    }

    // The right-click menu offers one item, "Empty", picked by answer 0. Emptying removes the FN1
    // record from both files, drops the menu and its action, and leaves the key with no display
    // code (-1).
    void emptyingKeysFromTheMenu()
    {
        Fixture f;
        f.page.onCurIndexChangedSelMode(1);
        f.page.onOnboardKeyboardClicked(57, "Caps Lock");
        f.page.on_pushButton_Fn1Key_clicked();
        f.prompts.answerMenu(0);
        f.page.onKeyboardMouseRightKeyClicked(57, "Caps Lock");
        QCOMPARE(f.prompts.calls.last().buttons, QStringList({ "Empty" }));
        QCOMPARE(f.notice(), QString("Empty the key successful"));
        QVERIFY(!f.records(f.fn1File(), 1).contains("57:0:-20"));
        QVERIFY(!f.records(f.defaultFile(), 1).contains("57:0:-20"));
        QVERIFY(!f.state().m_onboardKeyMenu && !f.state().m_onboardKeyEmptyAction);
        QCOMPARE(f.cap(57)->getDisplayKeyDec(), -1);
    }

    // VK61 starts with preset records on its FN1 layer, each pair repeated. Its more-operations
    // bubble is 110 high with two items.
    void menusOfTheDedicatedModel()
    {
        Fixture f("VK61");
        f.page.onCurIndexChangedSelMode(1);
        QCOMPARE(f.records(f.fn1File(), 1),
            QStringList({ "251:0:-20", "41:0:41", "251:0:-20", "41:0:41" }));
        f.page.on_pushButton_OnboardConfigMoreOperate_clicked();
        auto *bubble = qobject_cast<ArrowWidget *>(f.page.m_popupWidget);
        QVERIFY(bubble);
        QCOMPARE(bubble->height(), 110);
        auto *menu = bubble->findChild<onboardProfileMenuToolWidget *>();
        QCOMPARE(menu->shownItems().size(), 2);
        QPointer<QWidget> older = bubble;
        // Opening the other bubble replaces the first one. The old one is deleted later, so the
        // check waits for it.
        f.page.on_pushButton_OnboardMoreOperate_clicked();
        QTRY_VERIFY(!older);
    }

    // For VK108 the factory reset button is hidden in the download frame. The handler is still
    // called directly. Extra records are placed in configuration 2 of the Default file and in
    // configuration 1 of the FN1 file.
    void factoryReset()
    {
        Fixture f;
        f.page.onCurIndexChangedSelMode(1);
        QVERIFY(
            !f.ui()->toolButton_RestoreFactorySettings->isVisibleTo(f.ui()->frame_OnboardDownload));
        f.page.onProfileCreateNew();
        f.xml.addKeyRecord(
            f.path(f.defaultFile()).constData(), "2", "30", "1!", "0", "1", "1", "5");
        f.ui()->comboBox_OnboardProfile->setCurrentText("NewConfig1");
        f.xml.addKeyRecord(f.path(f.fn1File()).constData(), "1", "30", "1!", "0", "1", "1", "5");
        const QByteArray list = bytesOf(f.listFile());
        const QStringList other = f.records(f.defaultFile(), 2);
        QVERIFY(simhid::clearWhenWritten(f.device));
        f.prompts.answerButton(0);
        // One confirmation prompt is answered "Yes" (0). Exactly one report matching 0x14 is then
        // sent, with 0 at offset 5 and 1 at offset 6.
        f.page.on_toolButton_RestoreFactorySettings_clicked();
        QCOMPARE(f.prompts.calls.size(), 1);
        QCOMPARE(f.notice(), QString("Restore the factory settings successful"));
        QTRY_COMPARE(simhid::writtenWith(f.device, 0x14).size(), 1);
        const QByteArray reset = simhid::writtenWith(f.device, 0x14).first();
        QCOMPARE(int(reset.at(5)), 0);
        QCOMPARE(int(reset.at(6)), 1);
        // Only the current configuration's layers are rebuilt. The list file and configuration 2's
        // records stay as they were.
        QCOMPARE(f.records(f.fn1File(), 1), QStringList({ "-10:0:-10" }));
        QCOMPARE(f.records(f.defaultFile(), 1).size(), 132);
        QCOMPARE(bytesOf(f.listFile()), list);
        QCOMPARE(f.records(f.defaultFile(), 2), other);

        // "No" changes nothing.
        const QByteArray def = bytesOf(f.defaultFile());
        f.prompts.answerButton(1);
        f.page.on_toolButton_RestoreFactorySettings_clicked();
        QCOMPARE(bytesOf(f.defaultFile()), def);
    }

    // For VK61 the button is visible and is clicked as a user would. Both layer files end with the
    // model's two preset records.
    void factoryResetOfTheDedicatedModel()
    {
        Fixture f("VK61");
        f.page.onCurIndexChangedSelMode(1);
        QVERIFY(
            f.ui()->toolButton_RestoreFactorySettings->isVisibleTo(f.ui()->frame_OnboardDownload));
        f.prompts.answerButton(0);
        QTest::mouseClick(f.ui()->toolButton_RestoreFactorySettings, Qt::LeftButton);
        for (const QString &file : { f.defaultFile(), f.fn1File() }) {
            const QStringList records = f.records(file, 1);
            QCOMPARE(records.mid(records.size() - 2), QStringList({ "251:0:-20", "41:0:41" }));
        }
    }

    // With the keyboard unplugged the reset reports failure. The FN1 layer of the local file is
    // still rebuilt to its single -10 record.
    void factoryResetUnplugged()
    {
        Fixture f;
        f.page.onCurIndexChangedSelMode(1);
        f.xml.addKeyRecord(f.path(f.fn1File()).constData(), "1", "30", "1!", "0", "1", "1", "5");
        unplug(f);
        f.prompts.answerButton(0);
        f.page.on_toolButton_RestoreFactorySettings_clicked();
        QCOMPARE(f.notice(), QString("Restore the factory settings failed"));
        QCOMPARE(f.records(f.fn1File(), 1), QStringList({ "-10:0:-10" }));
    }
};

// The macro supplies `main`. The moc include is needed because the `Q_OBJECT` class is declared in
// this source file.
QTEST_MAIN(TestDevicePageOnboard)
#include "test_devicepageonboard.moc"
