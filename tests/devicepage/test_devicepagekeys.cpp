// Key selection: the stored function of a picked key or mouse button opens its editor,
// the editors get the key and files, and captured keys reach the right editor.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "cbnotice.h"
#include "dchangekeypage.h"
#include "dchangprofilepage.h"
#include "ddevicekeyboardlink.h"
#include "dhotkeypage.h"
#include "dkeycombinationpage.h"
#include "dkeydisablepage.h"
#include "dkeywithapppage.h"
#include "dkeywithtextpage.h"
#include "dmacrocmdpage.h"
#include "dmousekeypage.h"
#include "dmultimediapage.h"
#include "dresetdefaultpage.h"
#include "dsoftkeyboardpage.h"
#include "keyboardbutcustom.h"
#include "keyboardpage.h"
#include "mainhidinterface.h"
#include "simhid.h"
#include "xmlinterface.h"

#include <QTemporaryDir>
#include <QtTest>

// Each slot builds its own Fixture, so no page, profile file or simulated device is shared between
// test functions. init() clears the simulator before every slot, and a slot that plugs a second
// device resets it by hand first.
class TestDevicePageKeys : public QObject
{
    Q_OBJECT

    // A page whose current device is an opened simulated keyboard (or mouse) on profile 1.
    struct Fixture
    {
        // kind 1 plugs a simulated mouse named VM16. Any other value plugs a keyboard named VK108,
        // and info.kind keeps the value that was passed. The members are built in declaration
        // order, so dir, xml and the paths already exist when the constructor body points the page
        // at them.
        explicit Fixture(int kind = 0)
        {
            device = kind == 1 ? simhid::plugMouse() : simhid::plugKeyboard();
            // The hid path in info has to match m_currentHidPath. createDeviceLink files the link
            // under info's path, and open() looks it up under m_currentHidPath.
            HidTextField::copy(info.hidPath, simhid::path(device).toLatin1());
            HidTextField::copy(info.hidName, QByteArray(kind == 1 ? "VM16" : "VK108"));
            info.kind = kind;
            // Both files sit in the temporary directory, so every fixture starts from empty files.
            // Only the profile file is created here; the macro path is just handed to the page and
            // the editors.
            profilePath = dir.filePath("quorexProFile.xml");
            macroPath = dir.filePath("quorexMacro.xml");
            xml.createFile(QFile::encodeName(profilePath).constData());
            // The profile id "1" matches m_currentProfileIndex = 1 below and the profile "1" that
            // store() writes into. Without that match, a record written by store() would not be in
            // the profile the page reads when a key is clicked.
            xml.addProfileConfig(
                QFile::encodeName(profilePath).constData(), "1", "P1", "", "", kind);
            page.m_xml = &xml;
            page.m_profileFilePath = profilePath;
            page.m_macroFilePath = macroPath;
            page.m_currentProfileIndex = 1;
            page.m_currentHidInfo = info;
            page.m_currentHidPath = simhid::path(device);
            // Holds a few usages with their names: 4 is A, 5 is B and 0xE1 is L_SHIFT.
            // editorsGetKeyFilesAndExtras checks that the remap and combination editors receive
            // exactly this map.
            page.m_keyNameMap = { { 4, "A" }, { 5, "B" }, { 0xE1, "L_SHIFT" } };
            // Creates the link for this device and files it in m_deviceLinkMap under the hid path.
            // open() only finds it there and waits for it; it does not create it.
            page.createDeviceLink(info);
        }
        bool open()
        {
            // open() returns false if no link was created for the path, or if its hid interface
            // never reports open within QTest::qWaitFor's default timeout. Tests wrap it in
            // QVERIFY, so a device that will not open fails the test at this point.
            DDeviceKeyboardLink *link = page.m_deviceLinkMap.value(page.m_currentHidPath);
            if (!link || !QTest::qWaitFor([&] { return link->getHidInterface()->isHidOpen(); }))
                return false;
            // The page's link and interface are set only after the open succeeds. refusals relies
            // on this: before open(), the page answers "Please open hid first!".
            page.m_deviceLink = link;
            page.m_hidInterface = link->getHidInterface();
            return true;
        }
        // Writes a key record for keyCode into profile "1", with the function type and a value
        // that defaults to "4". The type string picks the editor that a later click on that key
        // opens.
        void store(int keyCode, const char *type, const char *value = "4")
        {
            xml.addKeyRecord(QFile::encodeName(profilePath).constData(), "1",
                QByteArray::number(keyCode).constData(), "key", type, "1", "1", value);
        }
        QWidget *customizePage() const { return page.ui->stackedWidget_Customize->currentWidget(); }
        // The editors in key-function id order.
        QList<KeyAssignPage *> editors() const
        {
            // The order of this list is the key-function id. editors().at(id) and
            // editorPages().at(id) name the editor and the stacked page that
            // onCurIndexChanged_Key(id) and m_selectKeyFunctionIndex refer to.
            return { page.m_resetDefaultPage, page.m_macroCmdPage, page.m_changeKeyPage,
                page.m_mouseKeyPage, page.m_keyWithTextPage, page.m_keyDisablePage,
                page.m_multimediaPage, page.m_keyCombinationPage, page.m_keyWithAppPage,
                page.m_hotKeyPage, page.m_changProfilePage };
        }
        QList<QWidget *> editorPages() const
        {
            const Ui::DDevicePage *ui = page.ui;
            return { ui->page_Default, ui->page_Macro, ui->page_RemapKey, ui->page_Mouse,
                ui->page_Text, ui->page_Disable, ui->page_Multimedia, ui->page_CombinationKey,
                ui->page_OpenApp, ui->page_Shortcuts, ui->page_SwitchProfile };
        }

        // Stays -1 only until the constructor plugs the device.
        int device = -1;
        hidStructInfo info;
        // QTemporaryDir removes its directory, with the profile file in it, when the fixture is
        // destroyed.
        QTemporaryDir dir;
        QString profilePath;
        QString macroPath;
        xmlInterface xml;
        // page is declared last, so it is destroyed first, while the xml and files its pointers
        // refer to still exist.
        DDevicePage page;
    };

private slots:
    void init() { simhid::reset(); }

    // The stored function of a keyboard key opens its editor with the key.
    void storedTypeOpensItsEditor_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("id");
        // Maps each stored type to the editor id that a click opens, indexed by type. For example,
        // type "0" opens id 2 (the remap editor), "2" opens id 7 (the combination editor) and "7"
        // opens id 10 (profile switch).
        const int ids[] = { 2, 1, 7, 6, 3, 5, 4, 10, 8, 9 };
        for (int type = 0; type <= 9; ++type)
            QTest::addRow("type %d", type) << QString::number(type) << ids[type];
        // A key with no record opens id 0, the Default editor.
        QTest::newRow("no record") << QString() << 0;
    }

    void storedTypeOpensItsEditor()
    {
        QFETCH(QString, type);
        QFETCH(int, id);
        Fixture f;
        QVERIFY(f.open());
        // An empty type stands for "no record", so nothing is stored for key 20.
        if (!type.isEmpty())
            f.store(20, type.toLatin1().constData());
        f.page.onKeyboardClicked(20, "Q");
        QCOMPARE(f.page.m_selectKeyFunctionIndex, id);
        QCOMPARE(f.customizePage(), f.editorPages().at(id));
        QCOMPARE(f.editors().at(id)->currentKeyCode(), 20);
        QCOMPARE(f.editors().at(id)->currentKeyLabel(), QString("Q"));
        // Opening any editor also shows the customize frame.
        QVERIFY(!f.page.ui->frame_Custom->isHidden());
    }

    // A type no editor writes keeps the open editor for a key; a mouse button opens Default.
    void unknownTypeKeepsOrResets()
    {
        Fixture keyboard;
        QVERIFY(keyboard.open());
        // Key 20 gets type "6", which opens the text editor (id 4). Key 21 gets "10", a type that
        // no row of the type table maps to.
        keyboard.store(20, "6");
        keyboard.store(21, "10");
        keyboard.page.onKeyboardClicked(20, "Q");
        keyboard.page.onKeyboardClicked(21, "W");
        // The click on key 21 moves the selection to 21, but the editor chosen for key 20 stays
        // open.
        QCOMPARE(keyboard.page.m_selectKeyFunctionIndex, 4);
        QCOMPARE(keyboard.customizePage(), keyboard.page.ui->page_Text);
        QCOMPARE(keyboard.page.m_selectKeyDec, 21);

        // The keyboard fixture is still alive, so the simulator is reset by hand before the mouse
        // is plugged.
        simhid::reset();
        Fixture mouse(1);
        QVERIFY(mouse.open());
        mouse.store(2, "10");
        mouse.page.onMouseButtonClicked(4); // Right Click, key code 2
        // On a mouse, the same unknown type "10" falls back to the Default editor instead of
        // keeping the open one.
        QCOMPARE(mouse.page.m_selectKeyFunctionIndex, 0);
        QCOMPARE(mouse.page.m_selectKeyDec, 2);
    }

    // Forward_R shares key code 16 with Forward_L.
    void forwardButtonsShareOneRecord()
    {
        Fixture f(1);
        QVERIFY(f.open());
        // Type "3" with value "2" opens the multimedia editor (id 6), the same as type 3 does for
        // a key.
        f.store(16, "3", "2");
        // Button index 6 (Forward_R) resolves to key code 16, so it reads the record stored for
        // Forward_L. m_selectMouseButtonIndex still keeps 6.
        f.page.onMouseButtonClicked(6);
        QCOMPARE(f.page.m_selectKeyDec, 16);
        QCOMPARE(f.page.m_selectMouseButtonIndex, 6);
        QCOMPARE(f.page.m_selectKeyFunctionIndex, 6);
        QCOMPARE(f.page.m_multimediaPage->currentKeyCode(), 16);
        // A mouse button also switches the tool stack to the DPI configuration page.
        QCOMPARE(f.page.ui->stackedWidget_Tool->currentWidget(), f.page.ui->page_MouseDpiConfig);
    }

    void missingProfileFileOpensNoEditor()
    {
        Fixture f;
        QVERIFY(f.open());
        // A real picture for VK108, parented to the page so the page deletes it. It lets the test
        // check which key buttons the page marks as selected.
        auto *picture = new keyboardPage(&f.page);
        picture->setKeyboardModel("VK108");
        f.page.m_keyboardPage = picture;
        keyboardButCustom *first = picture->getKeyButtonMap().value(4);
        keyboardButCustom *second = picture->getKeyButtonMap().value(20);
        QVERIFY(first && second);
        // The profile path now points at a file that does not exist, so no key record can be read.
        f.page.m_profileFilePath = f.dir.filePath("gone.xml");
        f.page.onKeyboardClicked(4, "A");
        f.page.onKeyboardClicked(20, "Q");
        QCOMPARE(f.page.m_selectKeyDec, 20);
        // With no file, no editor opens and the function index stays -1, but m_selectKeyDec still
        // follows the last click.
        QCOMPARE(f.page.m_selectKeyFunctionIndex, -1);
        QVERIFY(f.page.ui->frame_Custom->isHidden());
        // The key is still selected on the picture, and only that one.
        QVERIFY(second->isSelected());
        QVERIFY(!first->isSelected());
        QCOMPARE(f.page.m_selectedKeyButton, second);
    }

    void keyLabels_data()
    {
        QTest::addColumn<int>("usage");
        QTest::addColumn<QString>("character");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("label");
        // Quotes around the character are stripped: "\"Q\"" becomes Q. Under language 31, usage 52
        // is labelled "' \"" instead of the bare apostrophe.
        QTest::newRow("quotes removed") << 20 << "\"Q\"" << 31 << "Q";
        QTest::newRow("apostrophe key") << 52 << "'" << 31 << "' \"";
        // Under language 91, usages 47, 51 and 52 take fixed labels whatever character is passed.
        // Under language 31, usage 47 keeps the character it is given.
        QTest::newRow("layout 91, 47") << 47 << "x" << 91 << QString::fromUtf8("´ `");
        QTest::newRow("layout 91, 51") << 51 << "x" << 91 << QString::fromUtf8("Ç");
        QTest::newRow("layout 91, 52") << 52 << "'" << 91 << "~^";
        QTest::newRow("layout 31, 47") << 47 << "[" << 31 << "[";
    }

    void keyLabels()
    {
        QFETCH(int, usage);
        QFETCH(QString, character);
        QFETCH(int, language);
        QFETCH(QString, label);
        Fixture f;
        QVERIFY(f.open());
        f.page.m_languageNum = language;
        f.page.onKeyboardClicked(usage, character);
        QCOMPARE(f.page.m_selectKeyCharacter, label);
        QCOMPARE(f.page.m_resetDefaultPage->currentKeyLabel(), label);
    }

    // Each editor gets the key, the two files, and the extras of its row.
    void editorsGetKeyFilesAndExtras_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("nameMap");
        QTest::addColumn<int>("softMode"); // -1: not set
        // Only ids 2 (remap) and 7 (combination) get the name map. The soft keyboard mode is set
        // to 0 for id 2 and 1 for id 7, and -1 means the editor leaves the mode alone.
        for (int id = 0; id <= 10; ++id)
            QTest::addRow("id %d", id) << id << (id == 2 || id == 7)
                                       << (id == 2          ? 0
                                                  : id == 7 ? 1
                                                            : -1);
    }

    void editorsGetKeyFilesAndExtras()
    {
        QFETCH(int, id);
        QFETCH(bool, nameMap);
        QFETCH(int, softMode);
        Fixture f;
        QVERIFY(f.open());
        // Mode 7 is neither of the values the editors set, so a mode still at 7 afterwards shows
        // that the editor did not touch it.
        f.page.m_softKeyboardPage->setKeyPageMode(7);
        f.page.onKeyboardClicked(20, "Q");
        f.page.onCurIndexChanged_Key(id);
        KeyAssignPage *editor = f.editors().at(id);
        QCOMPARE(f.customizePage(), f.editorPages().at(id));
        QCOMPARE(editor->currentKeyCode(), 20);
        QCOMPARE(editor->keyFilePath(), f.profilePath);
        QCOMPARE(editor->macroFilePath(), f.macroPath);
        QCOMPARE(editor->hidInterface(), f.page.m_hidInterface);
        QCOMPARE(editor->xml(), &f.xml);
        // Outside onboard mode the editors do not apply changes on their own; onboardEditors
        // expects 1 here.
        QCOMPARE(editor->autoApply(), 0);
        if (nameMap) {
            const QMap<int, QString> map = id == 2 ? f.page.m_changeKeyPage->keyNameMap()
                                                   : f.page.m_keyCombinationPage->keyNameMap();
            QCOMPARE(map, f.page.m_keyNameMap);
        }
        QCOMPARE(f.page.m_softKeyboardPage->getKeyPageMode(), softMode < 0 ? 7 : softMode);
        QWidget *tool = f.page.ui->stackedWidget_Tool->currentWidget();
        // Only the remap and combination editors bring up the soft keyboard in the tool stack.
        if (id == 2 || id == 7)
            QCOMPARE(tool, f.page.ui->page_SoftKeyboard);
        else
            QVERIFY(tool != f.page.ui->page_SoftKeyboard);
        // For a keyboard key, the mouse-key editor hides its sniper key.
        if (id == 3)
            QVERIFY(!f.page.m_mouseKeyPage->isSniperKeyVisible());
    }

    // Onboard: the layer file, auto-apply, "Empty" for Default, and no editor for the
    // functions the device cannot hold.
    void onboardEditors_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("layer");
        QTest::addColumn<bool>("opens");
        for (int id = 0; id <= 10; ++id) {
            // The device cannot hold ids 4, 5 and 8 to 10, so those open no editor. The layer
            // alternates with the parity of the id, so even ids read the default layer file and
            // odd ids read the FN1 file.
            const bool opens = !(id == 4 || id == 5 || id >= 8);
            QTest::addRow("id %d", id) << id << (id % 2) << opens;
        }
    }

    void onboardEditors()
    {
        QFETCH(int, id);
        QFETCH(int, layer);
        QFETCH(bool, opens);
        Fixture f;
        QVERIFY(f.open());
        // m_selMode 1 puts the page in onboard mode. The editors then take the onboard key (30,
        // labelled "1") and the layer's file, not m_selectKeyDec or the profile file.
        f.page.m_onboard.m_selMode = 1;
        f.page.m_onboard.m_onboardLayer = layer;
        f.page.m_onboard.m_onboardDefaultProFilePath = f.dir.filePath("OnboardDefaultProFile.xml");
        f.page.m_onboard.m_onboardFN1ProFilePath = f.dir.filePath("OnboardFN1ProFile.xml");
        f.page.m_onboard.m_onboardSelectedKeyDec = 30;
        f.page.m_onboard.m_onboardSelectedKeyCharacter = "1";
        QWidget *before = f.customizePage();
        QWidget *toolBefore = f.page.ui->stackedWidget_Tool->currentWidget();
        f.page.onCurIndexChanged_Key(id);
        // Maps each id to the m_selectPage value it sets, even for ids that open nothing. For
        // example, id 2 sets 1 and id 7 sets 2, the values that capturedKeysReachTheFocusedEditor
        // uses for the remap and combination editors.
        const int kinds[] = { 10, 0, 1, 4, 6, 5, 3, 2, 8, 9, 7 };
        QCOMPARE(f.page.m_selectPage, kinds[id]);
        // In onboard mode the tool stack is never switched, not even for the remap and combination
        // editors.
        QCOMPARE(f.page.ui->stackedWidget_Tool->currentWidget(), toolBefore);
        KeyAssignPage *editor = f.editors().at(id);
        // A refused function leaves the customize page where it was and gives its editor no key
        // (-1).
        if (!opens) {
            QCOMPARE(f.customizePage(), before);
            QCOMPARE(editor->currentKeyCode(), -1);
            return;
        }
        QCOMPARE(f.customizePage(), f.editorPages().at(id));
        QCOMPARE(editor->currentKeyCode(), 30);
        // The Default editor shows "Empty" in place of the key's character.
        QCOMPARE(editor->currentKeyLabel(), id == 0 ? QString("Empty") : QString("1"));
        QCOMPARE(editor->keyFilePath(),
            layer == 1 ? f.page.m_onboard.m_onboardFN1ProFilePath
                       : f.page.m_onboard.m_onboardDefaultProFilePath);
        QCOMPARE(editor->autoApply(), 1);
    }

    void refusals()
    {
        Fixture f;
        // Before open() there is no interface, so the page refuses and keeps the function index at
        // -1.
        f.page.onCurIndexChanged_Key(2);
        QCOMPARE(f.page.m_notice->text(), QString("Please open hid first!"));
        QCOMPARE(f.page.m_selectKeyFunctionIndex, -1);
        QVERIFY(f.open());
        // Once open, but with no key picked, the index does move to 2, yet the remap editor gets
        // no key code.
        f.page.onCurIndexChanged_Key(2);
        QCOMPARE(f.page.m_notice->text(), QString("Please select one Key first!"));
        QCOMPARE(f.page.m_selectKeyFunctionIndex, 2);
        QCOMPARE(f.page.m_changeKeyPage->currentKeyCode(), -1);
    }

    // Cancel in any editor shows the Default editor of the current key.
    void cancelOpensDefault()
    {
        Fixture f;
        QVERIFY(f.open());
        f.page.onKeyboardClicked(20, "Q");
        f.page.onCurIndexChanged_Key(7);
        // Emits the cancel signal directly, as a click on Cancel in the combination editor would.
        emit f.page.m_keyCombinationPage->sigClickedCancel();
        QCOMPARE(f.page.m_selectKeyFunctionIndex, 0);
        QCOMPARE(f.customizePage(), f.page.ui->page_Default);
        QCOMPARE(f.page.m_resetDefaultPage->currentKeyCode(), 20);
    }

    // Hook keys reach the editor with key focus only on key-down while the key or profile
    // panel is the main one; soft-keyboard clicks whatever the panel.
    void capturedKeysReachTheFocusedEditor_data()
    {
        QTest::addColumn<bool>("hook");
        QTest::addColumn<int>("mainPanel");
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("selectPage");
        QTest::addColumn<bool>("focus");
        QTest::addColumn<int>("remap"); // captured key of the remap editor
        // Modifier mask of the combination editor: it is sent Left Ctrl, the remap editor A.
        QTest::addColumn<int>("combination");
        // The hook delivers usage 4 with flag 1 (key-down) while panel 0 (keys) is the main one,
        // so the remap editor captures 4. The next row sends 0xE0 (Left Ctrl) under panel 2, so
        // the combination editor's mask becomes 1.
        QTest::newRow("hook down, remap") << true << 0 << 1 << 1 << true << 4 << 0;
        QTest::newRow("hook down, combination") << true << 2 << 1 << 2 << true << -1 << 1;
        // These four rows each break one condition: flag 0 (key-up), panel 1 (lighting), no focus,
        // or selectPage 3, which is neither editor. Nothing is captured in any of them.
        QTest::newRow("hook up") << true << 0 << 0 << 1 << true << -1 << 0;
        QTest::newRow("hook, lighting panel") << true << 1 << 1 << 1 << true << -1 << 0;
        QTest::newRow("hook, no focus") << true << 0 << 1 << 1 << false << -1 << 0;
        QTest::newRow("hook, other editor") << true << 0 << 1 << 3 << true << -1 << 0;
        // Soft keyboard clicks reach the focused editor even under panel 1, where the hook rows
        // capture nothing.
        QTest::newRow("soft key, remap") << false << 1 << 1 << 1 << true << 4 << 0;
        QTest::newRow("soft key, combination") << false << 1 << 1 << 2 << true << -1 << 1;
    }

    void capturedKeysReachTheFocusedEditor()
    {
        QFETCH(bool, hook);
        QFETCH(int, mainPanel);
        QFETCH(int, flag);
        QFETCH(int, selectPage);
        QFETCH(bool, focus);
        QFETCH(int, remap);
        QFETCH(int, combination);
        Fixture f;
        QVERIFY(f.open());
        // No function is picked through onCurIndexChanged_Key here, so both editors get the page's
        // name map by hand.
        f.page.m_changeKeyPage->setKeyNameMap(f.page.m_keyNameMap);
        f.page.m_keyCombinationPage->setKeyNameMap(f.page.m_keyNameMap);
        // m_stopPageIndexp stands for the main panel, and m_selectPage for the open editor (1 is
        // remap, 2 is combination). The focus slot then says whether the editor has key focus.
        f.page.m_stopPageIndexp = mainPanel;
        f.page.m_selectPage = selectPage;
        f.page.onChangKeyOrCombinationKeyFocusIn(focus);
        // The combination editor is sent Left Ctrl (0xE0); any other page is sent A (4).
        const int usage = selectPage == 2 ? 0xE0 : 4;
        if (hook)
            f.page.onHookKeyboardRecviveStreamToDevice(0, usage, flag);
        else
            f.page.onSoftKeyboardClicked(usage, usage == 4 ? "A" : "L_CTRL");
        QCOMPARE(f.page.m_changeKeyPage->capturedKey(), remap);
        QCOMPARE(f.page.m_keyCombinationPage->capturedMask(), combination);
        // The soft keyboard's combination focus is true only when the editor is focused and the
        // combination editor is the open one.
        QCOMPARE(f.page.m_softKeyboardPage->getCombinationFocus(), focus && selectPage == 2);
    }
};

QTEST_MAIN(TestDevicePageKeys)
#include "test_devicepagekeys.moc"
