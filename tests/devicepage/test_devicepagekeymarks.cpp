// After a save or reset: key marks, mouse captions, onboard labels and the FN1 rule, and
// the display texts of assignments.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "dmousepage.h"
#include "keyboardbutcustom.h"
#include "keyboardpage.h"
#include "simhid.h"
#include "xmlinterface.h"
#include "xmltext.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds an assignment record for key code 30, the only key these tests assign; the mode defaults
// to "1", the mode every row uses except the macro rows.
CustomKeyInfo record(const char *type, const char *value, const char *mode = "1")
{
    CustomKeyInfo r;
    // The fields are filled with xmltext::copyField rather than plain assignment.
    xmltext::copyField(r.keyCode, "30");
    xmltext::copyField(r.operateType, type);
    xmltext::copyField(r.Value, value);
    xmltext::copyField(r.mode, mode);
    return r;
}

} // namespace

// Each slot builds its own DDevicePage and sets the members it needs directly, so each rule is
// checked without a device or a loaded profile.
class TestDevicePageKeyMarks : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Makes a profile file inside m_dir holding the profiles "1" and "2", and returns its path as
    // encoded bytes, the form the xmlInterface calls take.
    QByteArray layerFile(const char *name)
    {
        const QByteArray path = QFile::encodeName(m_dir.filePath(name));
        xmlInterface xml;
        xml.createFile(path.constData());
        xml.addProfileConfig(path.constData(), "1", "Config1", "", "", 0);
        xml.addProfileConfig(path.constData(), "2", "Config2", "", "", 0);
        // The file stays on disk until the test object and its m_dir go away.
        return path;
    }

private slots:
    // Clears the simulated devices before each test.
    void init() { simhid::reset(); }

    // For each row, "type" is the assignment's operateType, "value" its Value, "mode" its mode,
    // and "text" the label onboardKeyLabel must give. An empty "text" marks a record that gets no
    // label.
    void displayTexts_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("text");
        // For a combination ("2"), the value is "mask,key". Mask 3 sets bits 0 and 1, which the
        // row expects as L_CTRL and L_SHIFT. Key 4 gives "A" through m_keyNameMap.
        QTest::newRow("mask 3, key 4") << "2"
                                       << "3,4"
                                       << "1"
                                       << "L_CTRL+L_SHIFT+A";
        // Key 99 has no name in the map, so only the modifiers are left.
        QTest::newRow("mask 3, unnamed key") << "2"
                                             << "3,99"
                                             << "1"
                                             << "L_CTRL+L_SHIFT";
        // 144 is 0x90, bits 4 and 7, which the row expects as R_CTRL and R_WIN. Key 5 gives "B".
        QTest::newRow("mask 0x90, key 5") << "2"
                                          << "144,5"
                                          << "1"
                                          << "R_CTRL+R_WIN+B";
        QTest::newRow("combination without comma") << "2"
                                                   << "abc"
                                                   << "1"
                                                   << "";
        // Macro rows ("1") take their text from the mode, not the value. Mode 0 gives no text.
        QTest::newRow("macro mode 1") << "1"
                                      << "3"
                                      << "1"
                                      << "Play once";
        QTest::newRow("macro mode 4") << "1"
                                      << "3"
                                      << "4"
                                      << "Play while assigned key is pressed";
        QTest::newRow("macro mode 0") << "1"
                                      << "3"
                                      << "0"
                                      << "";
        // Multimedia ("3") values without a text of their own, such as 7, give "Unknow", spelled
        // as the page spells it. A value that is not a number gives no text.
        QTest::newRow("multimedia 0") << "3"
                                      << "0"
                                      << "1"
                                      << "Volume Up";
        QTest::newRow("multimedia 7") << "3"
                                      << "7"
                                      << "1"
                                      << "Unknow";
        QTest::newRow("multimedia 12") << "3"
                                       << "12"
                                       << "1"
                                       << "Email";
        QTest::newRow("multimedia abc") << "3"
                                        << "abc"
                                        << "1"
                                        << "";
        // Mouse ("4") values follow the same rules: 8 gives "Unknow" and "abc" gives nothing.
        QTest::newRow("mouse 4") << "4"
                                 << "4"
                                 << "1"
                                 << "Scroll Down";
        QTest::newRow("mouse 7") << "4"
                                 << "7"
                                 << "1"
                                 << "Sniper Key";
        QTest::newRow("mouse 8") << "4"
                                 << "8"
                                 << "1"
                                 << "Unknow";
        QTest::newRow("mouse abc") << "4"
                                   << "abc"
                                   << "1"
                                   << "";
        // Disable ("5") has no label.
        QTest::newRow("disable") << "5"
                                 << "0"
                                 << "1"
                                 << "";
    }

    void displayTexts()
    {
        QFETCH(QString, type);
        QFETCH(QString, value);
        QFETCH(QString, mode);
        QFETCH(QString, text);
        DDevicePage page;
        // Only keys 4 and 5 have names, so any other key code resolves to no name.
        page.m_keyNameMap = { { 4, "A" }, { 5, "B" } };
        QCOMPARE(
            page.onboardKeyLabel(record(type.toLatin1(), value.toLatin1(), mode.toLatin1())), text);
    }

    // Configuration 2 calls the key named exactly "Win" "Com".
    void onboardRemapLabel_data()
    {
        // "configuration" goes into currentOnboardProfileIndex, and "name" is the name
        // m_keyNameMap gives key 227.
        QTest::addColumn<int>("configuration");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        // Only an exact "Win" in configuration 2 becomes "Com": the same name in configuration 1,
        // a longer name that contains "Win", and FN1 all stay as they are.
        QTest::newRow("Win, configuration 2") << 2 << "Win"
                                              << "Com";
        QTest::newRow("Win, configuration 1") << 1 << "Win"
                                              << "Win";
        QTest::newRow("Win/Command, configuration 2") << 2 << "Win/Command"
                                                      << "Win/Command";
        QTest::newRow("FN1") << 2 << "FN1"
                             << "FN1";
    }

    void onboardRemapLabel()
    {
        QFETCH(int, configuration);
        QFETCH(QString, name);
        QFETCH(QString, label);
        DDevicePage page;
        page.m_keyNameMap = { { 227, name } };
        page.m_onboard.currentOnboardProfileIndex = configuration;
        // The record is a type "0" assignment to key 227, so its label comes from the name map.
        QCOMPARE(page.onboardKeyLabel(record("0", "227")), label);
    }

    // A key is FN1 in one layer at most: another function for it in one layer removes
    // the other layer's FN1 record, and so does clearing it.
    void fn1RecordOfTheOtherLayer_data()
    {
        // Layer 0 is OnboardDefaultProFile.xml and layer 1 is OnboardFN1ProFile.xml, matching the
        // indexes into layers[].
        QTest::addColumn<int>("layer"); // the layer edited
        QTest::addColumn<QString>("type"); // new record in the edited layer; empty: cleared
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("otherKept");
        QTest::newRow("layer 0 remapped") << 0 << "0"
                                          << "4" << false;
        QTest::newRow("layer 1 cleared") << 1 << ""
                                         << "" << false;
        // A type "0" record with value "-20" is what this test writes as the FN1 record, so the
        // edited layer gets the same FN1 record and the other layer's record must stay.
        QTest::newRow("layer 0 made FN1 too") << 0 << "0"
                                              << "-20" << true;
    }

    void fn1RecordOfTheOtherLayer()
    {
        QFETCH(int, layer);
        QFETCH(QString, type);
        QFETCH(QString, value);
        QFETCH(bool, otherKept);
        const QByteArray layers[]
            = { layerFile("OnboardDefaultProFile.xml"), layerFile("OnboardFN1ProFile.xml") };
        xmlInterface xml;
        const QByteArray &edited = layers[layer];
        const QByteArray &other = layers[1 - layer];
        // The other layer always starts with the FN1 record for key 30 in profile 1.
        xml.addKeyRecord(other.constData(), "1", "30", "K", "0", "1", "1", "-20");
        // An empty type leaves the edited layer with no record for key 30, which is the cleared
        // case.
        if (!type.isEmpty())
            xml.addKeyRecord(
                edited.constData(), "1", "30", "K", type.toLatin1(), "1", "1", value.toLatin1());

        DDevicePage page;
        page.m_xml = &xml;
        // The onboard mode, the edited layer, profile 1 and both layer paths are set so that
        // onShoudUpdateKeyboard(30) acts on these two files.
        page.m_onboard.m_selMode = 1;
        page.m_onboard.m_onboardLayer = layer;
        page.m_onboard.currentOnboardProfileIndex = 1;
        page.m_onboard.m_onboardDefaultProFilePath = QFile::decodeName(layers[0]);
        page.m_onboard.m_onboardFN1ProFilePath = QFile::decodeName(layers[1]);
        page.onShoudUpdateKeyboard(30);
        // The other layer keeps its record only in the FN1 row. The edited layer keeps its record
        // whenever one was written.
        QCOMPARE(xml.hasKeyRecord(other.constData(), "1", "30"), otherKept);
        QCOMPARE(xml.hasKeyRecord(edited.constData(), "1", "30"), !type.isEmpty());
    }

    // Saving a key twice lists it twice; one reset takes one entry out and unmarks it.
    void keyboardMarks()
    {
        DDevicePage page;
        // The picture is parented to the page, so the page deletes it. Key 4 must exist on the
        // VK108 picture for the marks to be checked.
        auto *picture = new keyboardPage(&page);
        picture->setKeyboardModel("VK108");
        keyboardButCustom *button = picture->getKeyButtonMap().value(4);
        QVERIFY(button);
        page.m_keyboardPage = picture;
        // kind 0 goes with the keyboard picture here, as kind 1 goes with the mouse page in
        // mouseCaptions.
        page.m_currentHidInfo.kind = 0;
        page.onShoudUpdateKeyboard(4);
        page.onShoudUpdateKeyboard(4);
        // Key 9999 has no button on the picture, so it must not be added to m_assignedKeyList.
        page.onShoudUpdateKeyboard(9999); // no such key on the picture
        QCOMPARE(page.m_assignedKeyList, QStringList({ "4", "4" }));
        QVERIFY(button->isMarked());
        // The reset removes one "4" of the two and clears the mark, even though one entry is still
        // listed.
        page.onKeyboardAlreadyLoad(4);
        QCOMPARE(page.m_assignedKeyList, QStringList({ "4" }));
        QVERIFY(!button->isMarked());
    }

    // A mouse save renews the button's caption from its record, or puts the default
    // caption back when the profile has no record; a reset puts it back too.
    void mouseCaptions()
    {
        const QByteArray profile = layerFile("quorexProFile.xml");
        xmlInterface xml;
        DDevicePage page;
        // The mouse page is parented to the page. The caption is set through code 2 and read back
        // at position 4, as this page's calls expect.
        auto *mouse = new DMousePage("VM16", &page);
        page.m_mousePage = mouse;
        page.m_xml = &xml;
        page.m_profileFilePath = QFile::decodeName(profile);
        // Profile 1 of the new file has no record for button 2, so the first save restores
        // m_selectMouseButtonName as the caption.
        page.m_currentProfileIndex = 1;
        page.m_currentHidInfo.kind = 1;
        page.m_selectKeyDec = 2;
        page.m_selectMouseButtonName = "Right Click";
        mouse->setButtonCaption(2, "Something else");
        page.onShoudUpdateKeyboard(2);
        QCOMPARE(mouse->buttonCaption(4), QString("Right Click"));

        // A type "5" record for button 2 makes the next save show "Disable".
        xml.addKeyRecord(profile.constData(), "1", "2", "Right Click", "5", "1", "1", "0");
        page.onShoudUpdateKeyboard(2);
        QCOMPARE(mouse->buttonCaption(4), QString("Disable"));
        mouse->setButtonCaption(2, "Something else");
        // A reset restores the default caption even though the record is still in the file.
        page.onKeyboardAlreadyLoad(2);
        QCOMPARE(mouse->buttonCaption(4), QString("Right Click"));
    }
};

// QTEST_MAIN creates the application and runs every private slot, with init before each slot and
// every data row of a slot in turn.
QTEST_MAIN(TestDevicePageKeyMarks)
#include "test_devicepagekeymarks.moc"
