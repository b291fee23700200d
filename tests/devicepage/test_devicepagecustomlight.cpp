// Custom light schemes on the device page: the default schemes of a new profile, the
// scheme rows, the slot rule, storing the picture into a scheme and the 0x09 upload as it
// reaches the simulated keyboard.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "cbnotice.h"
#include "colorwheeltool.h"
#include "custombutton.h"
#include "dcustomlightlistitem.h"
#include "ddatamanager.h"
#include "hidcmdframe.h"
#include "keyboardbutcustom.h"
#include "keyboardpage.h"
#include "lightdealmain.h"
#include "modeltables.h"
#include "simhid.h"
#include "simwait.h"
#include "xmlinterface.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using testsupport::loadModelTables;
using testsupport::scanRecord;

struct Cell
{
    int row;
    int column;
};

// The 0x09 and 0x07 reports the device got, in order.
QList<QByteArray> customUploads(int device)
{
    QList<QByteArray> reports;
    for (const simhid::Written &w : simhid::written(device)) {
        // Byte 1 of each written report holds the command code; reports with any other command are
        // dropped, so the list keeps the 0x09 colour packets and the 0x07 effect reports in the
        // order they were written.
        const int command = quint8(w.report.at(1));
        if (command == 0x09 || command == 0x07)
            reports << w.report;
    }
    return reports;
}

// The 132 cells' colours of a complete upload (eight 0x09 reports), by cell.
QList<QColor> uploadedCells(const QList<QByteArray> &reports)
{
    // Cells are appended in packet order, so index n is packet times 18 plus the key within the
    // packet; on the 6 by 22 grid that is row times 22 plus column.
    QList<QColor> cells;
    for (const QByteArray &r : reports) {
        if (quint8(r.at(1)) != 0x09)
            continue;
        // Byte 5 holds the count of colour bytes and each cell takes three (R, G, B from offset
        // 6), so a full packet of 54 gives 18 cells and the last packet of 18 gives 6; seven full
        // packets plus that one make 132.
        for (int i = 0; i < quint8(r.at(5)) / 3; ++i)
            cells << QColor(
                quint8(r.at(6 + 3 * i)), quint8(r.at(7 + 3 * i)), quint8(r.at(8 + 3 * i)));
    }
    return cells;
}

} // namespace

// Every test plugs a simulated keyboard and reads the page's state, the profile file and the
// reports the device received; init clears the simulation and the config folder between tests.
class TestDevicePageCustomLight : public QObject
{
    Q_OBJECT

    // A keyboard with its first profile and the lighting view shown.
    struct Loaded
    {
        // Plugs the simulated keyboard, binds the page to the xml interface, hands it a one-device
        // scan and switches the main page to index 1 (the lighting view), then waits for the
        // resulting writes so each test starts from a settled device.
        explicit Loaded(const QByteArray &model = "VK84", unsigned short pid = 0xA084)
        {
            device = simhid::plugKeyboard(model, pid);
            page.setXmlInterface("", &xml);
            page.updateHidDeviceList({ scanRecord(device, model, 0) });
            page.onCurIndexChangedMainPage(1);
            if (!simhid::waitUntilWritten(device))
                qWarning("the device's reports did not all land");
        }
        // The profile path is encoded as a local file name because the xml interface takes char
        // pointers.
        QByteArray path() const { return QFile::encodeName(page.m_profileFilePath); }
        // Reads schemes back from the profile file, so checks see what was stored rather than what
        // the page holds.
        QList<CustomLedInfo> schemes(const char *profile = "1")
        {
            QList<CustomLedInfo> list;
            xml.listCustomLeds(path().constData(), profile, list);
            return list;
        }
        QList<CustomLedKeyInfo> keys(const char *scheme, const char *profile = "1")
        {
            QList<CustomLedKeyInfo> list;
            xml.listCustomLedKeys(path().constData(), profile, scheme, list);
            return list;
        }
        void chooseCustom() { page.ui->toolButton_CustomLed->click(); }
        // QList::value gives a null pointer for an index out of range, so a missing row shows up
        // as null.
        DCustomLightListItem *row(int i) const { return page.m_customLightItems.value(i); }
        keyboardButCustom *cell(int r, int c) const
        {
            // Grid positions without a key are null, which is why picture() tests each one; r must
            // lie in 0..5 and c in 0..21, since nothing here checks the range.
            return page.m_keyboardPage->keyButtonGrid[r][c];
        }
        // Confirms the panel and waits until its effect report reached the keyboard.
        void confirm()
        {
            // The 0x07 count is taken before the click, and the wait ends only when a new 0x07
            // arrives; that report follows the eight 0x09 packets, so all of them are logged by
            // the time confirm returns, or the test fails after 10 seconds.
            const int before = simhid::writtenWith(device, 0x07).size();
            page.m_colorWheelTool->findChild<QPushButton *>("pushButton_OK")->click();
            QTRY_VERIFY_WITH_TIMEOUT(simhid::writtenWith(device, 0x07).size() > before, 10000);
        }
        void tick(int i)
        {
            const int before = simhid::writtenWith(device, 0x07).size();
            // Ticking a row's check box also ends in an effect report, so the same wait applies.
            row(i)->findChild<QCheckBox *>("checkBox")->click();
            QTRY_VERIFY_WITH_TIMEOUT(simhid::writtenWith(device, 0x07).size() > before, 10000);
        }
        // Walks the grid row-major into 132 entries, giving transparent black for empty positions
        // so that index n matches cell n of uploadedCells.
        QList<QColor> picture() const
        {
            QList<QColor> colors;
            for (int r = 0; r < 6; ++r) {
                for (int c = 0; c < 22; ++c) {
                    const keyboardButCustom *b = cell(r, c);
                    colors << (b ? b->getLightColor() : QColor(0, 0, 0, 0));
                }
            }
            return colors;
        }
        int device = -1;
        // xml is declared before page, so it is built first and destroyed after the page, which
        // keeps the page's pointer to it valid.
        xmlInterface xml;
        DDevicePage page;
    };

    // A snapshot of the key-number map taken once the model tables load; init restores it because
    // defaultSchemes overrides the entry for VK84.
    QMap<QString, int> m_keyNums;

private slots:
    void initTestCase()
    {
        loadModelTables();
        m_keyNums = DDataManager::getInstance()->getKeyNumMap();
    }
    void init()
    {
        simhid::reset();
        testsupport::resetUserConfigDir();
        DDataManager::getInstance()->setKeyNumMap(m_keyNums);
    }

    // Each row maps a key number to the default scheme file and the grid positions of the arrow
    // keys as row, column pairs; 69 shares the 84 file, 97 uses the 98 file, and 61 has no arrows,
    // so its WASD scheme holds only four keys.
    void defaultSchemes_data()
    {
        QTest::addColumn<int>("keyNum");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<int>>("arrows"); // row, column of Up, Left, Down, Right
        const QList<int> near { 4, 14, 5, 13, 5, 14, 5, 15 };
        QTest::newRow("84") << 84 << "customLightDefaultConfig_84.xml" << near;
        QTest::newRow("69") << 69 << "customLightDefaultConfig_84.xml" << near;
        QTest::newRow("97") << 97 << "customLightDefaultConfig_98.xml" << near;
        QTest::newRow("83") << 83 << "customLightDefaultConfig_83.xml"
                            << QList<int> { 4, 15, 5, 14, 5, 15, 5, 16 };
        QTest::newRow("61") << 61 << "customLightDefaultConfig_61.xml" << QList<int>();
        QTest::newRow("110") << 110 << "customLightDefaultConfig.xml"
                             << QList<int> { 4, 16, 5, 15, 5, 16, 5, 17 };
    }
    void defaultSchemes()
    {
        QFETCH(int, keyNum);
        QFETCH(QString, file);
        QFETCH(QList<int>, arrows);
        QCOMPARE(DDevicePage::defaultCustomLightFile(keyNum), file);
        QMap<QString, int> keyNums = m_keyNums;
        // Giving VK84 this key number makes the new profile take its default schemes from the file
        // under test.
        keyNums.insert("VK84", keyNum);
        DDataManager::getInstance()->setKeyNumMap(keyNums);
        Loaded board;

        const QList<CustomLedInfo> schemes = board.schemes();
        // A new profile holds five schemes: the first two in use in slots 0 and 1, and the other
        // three unused with slot -1 and no keys.
        QCOMPARE(schemes.size(), 5);
        const char *names[] = { "Alphabets", "WASD+Arrows", "Custom 3", "Custom 4", "Custom 5" };
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(QByteArray(schemes[i].index), QByteArray::number(i));
            QCOMPARE(QByteArray(schemes[i].name), QByteArray(names[i]));
            QCOMPARE(QByteArray(schemes[i].isUsing), QByteArray(i < 2 ? "Using" : "UnUsing"));
            QCOMPARE(schemes[i].usingFlagIndex, i < 2 ? i : -1);
            if (i >= 2)
                QVERIFY(board.keys(schemes[i].index).isEmpty());
        }
        const QList<CustomLedKeyInfo> alphabets = board.keys("0");
        QCOMPARE(alphabets.size(), 34);
        for (const CustomLedKeyInfo &k : alphabets)
            QCOMPARE(QColor(k.colorR, k.colorG, k.colorB), QColor(0, 0, 255));
        // Key code 52 must be among the 34 blue keys; later tests use it as the quote key.
        QVERIFY(std::any_of(alphabets.begin(), alphabets.end(),
            [](const CustomLedKeyInfo &k) { return QByteArray(k.keyCode) == "52"; }));

        const QList<CustomLedKeyInfo> wasd = board.keys("1");
        // Each arrow pair adds one key, so eight numbers give 4 + 4 = 8 keys and the empty list
        // for 61 gives 4.
        QCOMPARE(wasd.size(), 4 + arrows.size() / 2);
        QList<int> found;
        for (const CustomLedKeyInfo &k : wasd) {
            QCOMPARE(QColor(k.colorR, k.colorG, k.colorB), QColor(255, 0, 0));
            // Names longer than one character pick out the arrow keys; the comparison below only
            // holds if W, A, S and D have one-letter names, and it also checks the order Up, Left,
            // Down, Right.
            if (QByteArray(k.codeName).size() > 1)
                found << k.indexX << k.indexY;
        }
        QCOMPARE(found, arrows);
    }

    // Without the default file the schemes come without keys.
    void missingDefaultsGiveEmptySchemes()
    {
        Loaded board;
        // Points the page at a folder that does not exist before adding profile 2.
        board.page.m_customLightDefaultsFolder = QStringLiteral(":/no/such/folder/");
        board.page.on_pushButton_Add_clicked();
        // The five scheme entries are still created even though no key lists could be read.
        QCOMPARE(board.schemes("2").size(), 5);
        QVERIFY(board.keys("0", "2").isEmpty());
        QVERIFY(board.keys("1", "2").isEmpty());
    }

    void customBuildsTheRows()
    {
        Loaded board;
        board.chooseCustom();
        QCOMPARE(board.page.m_customLightItems.size(), 5);
        QVERIFY(board.page.ui->frame_CustomLight->isVisibleTo(&board.page));
        QCOMPARE(board.page.m_currentCustomLightItem, board.row(0));
        QVERIFY(board.row(0)->isSelected() && !board.row(1)->isSelected());
        QCOMPARE(board.row(1)->getCustomLightName(), QString("WASD+Arrows"));
        QVERIFY(board.row(1)->isCheckBoxChecked() && !board.row(2)->isCheckBoxChecked());
        // The rows stand in front of the list's stretch.
        QCOMPARE(board.page.ui->verticalLayout_39->count(), 6);
        QVERIFY(board.page.ui->verticalLayout_39->itemAt(5)->spacerItem());
        // Scheme 0 on the picture, the rest blank.
        const CustomLedKeyInfo q = board.keys("0").first();
        // Scheme keys are painted at alpha 180 and blank cells at alpha 128, while the file stores
        // only RGB.
        QCOMPARE(board.cell(q.indexX, q.indexY)->getLightColor(), QColor(0, 0, 255, 180));
        QCOMPARE(board.cell(0, 0)->getLightColor(), QColor(0, 0, 0, 128));

        // Building again replaces the rows.
        board.page.refreshCustomLightList();
        // The counts staying at 5 and 6 show that the old rows are removed rather than added to.
        QCOMPARE(board.page.m_customLightItems.size(), 5);
        QCOMPARE(board.page.ui->verticalLayout_39->count(), 6);
    }

    void uploadLayout()
    {
        QByteArray colors;
        // 54 bytes, values 1 to 54, fill exactly 18 keys.
        for (int i = 0; i < 54; ++i)
            colors.append(char(i + 1));
        const QByteArray first = DDevicePage::buildCustomLightReport(1, 0, colors);
        QCOMPARE(first.size(), 64);
        // The header bytes are 0x01, the command 0x09, slot 1, zero, packet 0 and the length 0x36
        // = 54; the colours follow from offset 6 and four zero bytes pad the report to 6 + 54 + 4
        // = 64.
        QCOMPARE(first.left(6), QByteArray::fromHex("010901000036"));
        QCOMPARE(first.mid(6, 54), colors);
        QCOMPARE(first.mid(60), QByteArray(4, '\0'));
        // More than 18 keys never spill over the report.
        const QByteArray cut = DDevicePage::buildCustomLightReport(2, 7, colors + "xyz");
        QCOMPARE(int(cut.at(5)), 54);
        QCOMPARE(cut.mid(6, 54), colors);

        // On the keyboard: eight reports for 132 cells, then the effect report.
        Loaded board;
        board.chooseCustom();
        board.cell(0, 0)->setLightColor(QColor(1, 2, 3));
        board.cell(5, 21)->setLightColor(QColor(4, 5, 6));
        // Cell 61 is row 2 times 22 plus column 17; 61 / 18 gives packet 3 with remainder 7.
        board.cell(2, 17)->setLightColor(QColor(7, 8, 9)); // cell 61: packet 3, key 7
        // The device log is emptied once earlier writes have landed, so only the reports caused by
        // the confirm are counted.
        QVERIFY(simhid::clearWhenWritten(board.device));
        // The picture is taken before confirming; the upload carries RGB only, so each expected
        // colour gets alpha 255 below.
        const QList<QColor> shown = board.picture();
        board.confirm();
        const QList<QByteArray> reports = customUploads(board.device);
        QCOMPARE(reports.size(), 9);
        for (int p = 0; p < 8; ++p) {
            QCOMPARE(int(reports[p].at(1)), 0x09);
            QCOMPARE(int(reports[p].at(2)), 0); // scheme 0 holds slot 0
            QCOMPARE(int(reports[p].at(4)), p);
            // Seven packets of 54 bytes carry 126 cells and the eighth carries the remaining 6.
            QCOMPARE(int(reports[p].at(5)), p < 7 ? 54 : 18);
        }
        QCOMPARE(int(reports[8].at(1)), 0x07);
        // Byte 6 of the effect report is 10, the same value the page keeps in m_keyboardLightType.
        QCOMPARE(int(reports[8].at(6)), 10);
        // This reads the blue byte of key 7 in packet 3, which belongs to cell 61.
        QCOMPARE(int(quint8(reports[3].at(6 + 3 * 7 + 2))), 9);
        const QList<QColor> cells = uploadedCells(reports);
        QCOMPARE(cells.size(), 132);
        for (int n = 0; n < 132; ++n) {
            QColor expected = shown[n];
            expected.setAlpha(255);
            QCOMPARE(cells[n], expected);
        }
        QCOMPARE(board.page.m_keyboardLightType, 10);
    }

    void confirmStoresThePicture()
    {
        Loaded board;
        board.chooseCustom();
        keyboardButCustom *quote = nullptr;
        keyboardButCustom *gap = nullptr;
        keyboardButCustom *plain = nullptr;
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 22; ++c) {
                keyboardButCustom *b = board.cell(r, c);
                if (!b)
                    continue;
                // Every cell is blanked to alpha 128 first, so only the three cells lit below can
                // reach the file.
                b->setLightColor(QColor(0, 0, 0, 128));
                if (b->getKeyDec() == 52)
                    quote = b;
                else if (b->getKeyDec() == 0 && !gap)
                    gap = b;
                else if (b->getKeyDec() == 4)
                    plain = b;
            }
        }
        QVERIFY(quote && gap && plain);
        quote->setLightColor(QColor(10, 20, 30, 180));
        // A gap of the layout with a negative code is not stored.
        gap->setKeyInfo(-3, QString());
        gap->setLightColor(QColor(40, 50, 60, 180));
        plain->setKeyInfo(4, "A\"x\"");
        plain->setLightColor(QColor(0, 0, 1, 180));
        board.confirm();
        const QList<CustomLedKeyInfo> keys = board.keys("0");
        // Only the quote key and key 4 are stored; the negative-code cell and the blank alpha-128
        // cells are left out.
        QCOMPARE(keys.size(), 2);
        QMap<QByteArray, CustomLedKeyInfo> byCode;
        for (const CustomLedKeyInfo &k : keys)
            byCode.insert(QByteArray(k.keyCode), k);
        // The quote key keeps its name with a double quote, while key 4's name "A\"x\"" is stored
        // as "Ax".
        QCOMPARE(QByteArray(byCode["52"].codeName), QByteArray("' \""));
        QCOMPARE(QColor(byCode["52"].colorR, byCode["52"].colorG, byCode["52"].colorB),
            QColor(10, 20, 30));
        // indexX holds the grid row and indexY holds the grid column.
        QCOMPARE(byCode["52"].indexX, quote->getGridRow());
        QCOMPARE(byCode["52"].indexY, quote->getGridColumn());
        // transparentNum is stored as 128 even though the key was painted at alpha 180.
        QCOMPARE(byCode["52"].transparentNum, 128);
        QCOMPARE(QByteArray(byCode["4"].codeName), QByteArray("Ax"));
        QCOMPARE(byCode["4"].colorB, 1);
    }

    void rowsChangeOnlyThePicture()
    {
        Loaded board;
        board.chooseCustom();
        // A snapshot of the profile file, used to prove that selecting rows writes nothing.
        const QByteArray file = [&] {
            QFile f(board.page.m_profileFilePath);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        const QList<QColor> before = board.picture();
        QVERIFY(simhid::clearWhenWritten(board.device));
        // Clicking the row that is already selected leaves the picture untouched.
        QTest::mouseClick(board.row(0), Qt::LeftButton);
        QCOMPARE(board.picture(), before);
        QTest::mouseClick(board.row(1), Qt::LeftButton);
        QCOMPARE(board.page.m_currentCustomLightItem, board.row(1));
        QVERIFY(board.row(1)->isSelected() && !board.row(0)->isSelected());
        const CustomLedKeyInfo w = board.keys("1").first();
        QCOMPARE(board.cell(w.indexX, w.indexY)->getLightColor(), QColor(255, 0, 0, 180));
        const CustomLedKeyInfo q = board.keys("0").first();
        // Scheme 0's keys fall back to the blank alpha 128 once scheme 1 is shown.
        QCOMPARE(board.cell(q.indexX, q.indexY)->getLightColor(), QColor(0, 0, 0, 128));
        QVERIFY(simhid::waitUntilWritten(board.device));
        // Selecting rows sends neither colour packets nor an effect report.
        QCOMPARE(customUploads(board.device).size(), 0);
        QFile f(board.page.m_profileFilePath);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), file);

        // A scheme not in use is confirmed into the spare slot 2.
        QTest::mouseClick(board.row(3), Qt::LeftButton);
        // Scheme 3 is not in use, so this single lit cell becomes its only stored key.
        board.cell(3, 5)->setLightColor(QColor(9, 9, 9, 180));
        QVERIFY(simhid::clearWhenWritten(board.device));
        board.confirm();
        const QList<QByteArray> reports = customUploads(board.device);
        QCOMPARE(reports.size(), 9);
        // Slots 0 and 1 are held by schemes 0 and 1, so the confirm goes to slot 2.
        QCOMPARE(int(reports.first().at(2)), 2);
        QCOMPARE(board.keys("3").size(), 1);
    }

    void slotRule()
    {
        Loaded board;
        CustomLedKeyInfo key;
        qstrcpy(key.keyCode, "30");
        key.indexX = 1;
        key.indexY = 1;
        key.colorG = 200;
        // One green key at row 1, column 1 is added to scheme 2 before the rows are built.
        board.xml.addCustomLedKey(board.path().constData(), "1", "2", key);
        board.chooseCustom();

        // A third scheme takes slot 1 from its holder; slot 0 stays.
        QVERIFY(simhid::clearWhenWritten(board.device));
        // Both slots are held, so scheme 2 takes slot 1 from scheme 1 and scheme 0 keeps slot 0.
        board.tick(2);
        QCOMPARE(board.page.m_currentCustomLightItem, board.row(2));
        QList<CustomLedInfo> schemes = board.schemes();
        QCOMPARE(QByteArray(schemes[0].isUsing), QByteArray("Using"));
        QCOMPARE(schemes[0].usingFlagIndex, 0);
        QCOMPARE(QByteArray(schemes[1].isUsing), QByteArray("UnUsing"));
        QCOMPARE(schemes[1].usingFlagIndex, -1);
        QCOMPARE(QByteArray(schemes[2].isUsing), QByteArray("Using"));
        QCOMPARE(schemes[2].usingFlagIndex, 1);
        QVERIFY(!board.row(1)->isCheckBoxChecked());
        QCOMPARE(board.row(1)->getUsingStatus(), QString("UnUsing"));
        QCOMPARE(board.row(1)->getUsingFlagIndex(), -1);
        QVERIFY(board.row(2)->isCheckBoxChecked());
        QCOMPARE(board.row(2)->getUsingFlagIndex(), 1);
        QList<QByteArray> reports = customUploads(board.device);
        QCOMPARE(reports.size(), 9);
        QCOMPARE(int(reports.first().at(2)), 1);
        QList<QColor> cells = uploadedCells(reports);
        // Cell 23 is row 1, column 1, the key added above; all other 131 cells are black.
        QCOMPARE(cells[22 + 1], QColor(0, 200, 0));
        QCOMPARE(cells.count(QColor(0, 0, 0)), 131);

        // Unticking uploads black to the freed slot and leaves the other alone.
        QVERIFY(simhid::clearWhenWritten(board.device));
        // Unticking scheme 0 frees slot 0, and all eight packets go to that slot, filled with
        // black.
        board.tick(0);
        schemes = board.schemes();
        QCOMPARE(QByteArray(schemes[0].isUsing), QByteArray("UnUsing"));
        QCOMPARE(schemes[0].usingFlagIndex, -1);
        QCOMPARE(schemes[2].usingFlagIndex, 1);
        reports = customUploads(board.device);
        QCOMPARE(reports.size(), 9);
        for (int p = 0; p < 8; ++p)
            QCOMPARE(int(reports[p].at(2)), 0);
        cells = uploadedCells(reports);
        QCOMPARE(cells.count(QColor(0, 0, 0)), 132);

        // With one in use the free slot is taken: slot 0 again.
        QVERIFY(simhid::clearWhenWritten(board.device));
        // Only slot 1 is held, so the newly ticked scheme takes slot 0.
        board.tick(4);
        QCOMPARE(board.schemes()[4].usingFlagIndex, 0);
        QCOMPARE(int(customUploads(board.device).first().at(2)), 0);
    }

    // Applying a profile whose effect is Custom outside the lighting view uploads the
    // scheme in use to its slot.
    void hiddenViewUploadsTheSchemeInUse()
    {
        Loaded board;
        board.chooseCustom();
        QTest::mouseClick(board.row(1), Qt::LeftButton);
        board.confirm();
        // Switching the main page away from the lighting view makes the apply below take the path
        // for a hidden view.
        board.page.onCurIndexChangedMainPage(0);
        QVERIFY(simhid::clearWhenWritten(board.device));
        const int before = simhid::writtenWith(board.device, 0x07).size();
        board.page.applyKeyboardProfile(1);
        QTRY_VERIFY_WITH_TIMEOUT(simhid::writtenWith(board.device, 0x07).size() > before, 10000);
        const QList<QByteArray> reports = customUploads(board.device);
        QCOMPARE(reports.size(), 9);
        // Scheme 0 is the first in use: slot 0, its 34 blue keys.
        QCOMPARE(int(reports.first().at(2)), 0);
        // The upload comes from scheme 0, the first one in use, rather than from scheme 1, which
        // was selected and confirmed; the selection also moves back to row 0.
        QCOMPARE(uploadedCells(reports).count(QColor(0, 0, 255)), 34);
        QCOMPARE(board.page.m_currentCustomLightItem, board.row(0));
    }

    // With the picture shown the engine runs its Custom frames on it; confirming twice
    // keeps the scheme's colours (brightness 3 of 4 dims nothing).
    void confirmKeepsTheColours()
    {
        Loaded board;
        board.page.resize(1280, 700);
        // Showing the page at a real size lets the engine run its Custom frames on the picture,
        // and the 300 ms wait gives them time before the confirms.
        board.page.show();
        board.chooseCustom();
        QTest::qWait(300);
        board.confirm();
        board.confirm();
        // Brightness 3 of 4 dims nothing, so two confirms in a row still store the original blue.
        QCOMPARE(board.page.m_colorWheelTool->getColorInfoData().ledBrightness, 3);
        const QList<CustomLedKeyInfo> keys = board.keys("0");
        QCOMPARE(keys.size(), 34);
        for (const CustomLedKeyInfo &k : keys)
            QCOMPARE(QColor(k.colorR, k.colorG, k.colorB), QColor(0, 0, 255));
    }

    void profileWithoutSchemes()
    {
        Loaded board;
        // Profile 2 is added without any scheme entries and is selected by setting the index
        // directly.
        board.xml.addProfileConfig(board.path().constData(), "2", "Bare", "", "", 0);
        board.page.m_currentProfileIndex = 2;
        board.chooseCustom();
        QCOMPARE(board.page.m_customLightItems.size(), 0);
        QVERIFY(!board.page.m_currentCustomLightItem);
        QVERIFY(simhid::clearWhenWritten(board.device));
        // The button is clicked directly because confirm() would wait for a 0x07 report, and this
        // test expects none.
        board.page.m_colorWheelTool->findChild<QPushButton *>("pushButton_OK")->click();
        board.page.m_isKeyboardLightPage = false;
        // Clearing the lighting-page flag drives the send down the hidden-view path, which with no
        // schemes must upload nothing.
        board.page.onSendSetKeyboardColorData();
        QVERIFY(simhid::waitUntilWritten(board.device));
        QCOMPARE(customUploads(board.device).size(), 0);
    }

    void renameNotices()
    {
        Loaded board;
        board.chooseCustom();
        DCustomLightListItem *row = board.row(2);
        // A double click puts the row into name editing.
        QTest::mouseDClick(row, Qt::LeftButton);
        QVERIFY(row->isEditingName());
        auto *edit = row->findChild<QLineEdit *>("lineEdit_CustomItemName");
        edit->setText(QString());
        row->findChild<QPushButton *>("pushButton_Save")->click();
        // An empty name is refused with a notice, and the second attempt with "Mine" is saved into
        // scheme 2's entry in the file.
        QCOMPARE(board.page.m_notice->text(), QString("Custom light name can't be empty"));
        edit->setText("Mine");
        row->findChild<QPushButton *>("pushButton_Save")->click();
        QCOMPARE(board.page.m_notice->text(), QString("Modify custom light name successful"));
        QCOMPARE(QByteArray(board.schemes()[2].name), QByteArray("Mine"));
    }
};

QTEST_MAIN(TestDevicePageCustomLight)
#include "test_devicepagecustomlight.moc"
