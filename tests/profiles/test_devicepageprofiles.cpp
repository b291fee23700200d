// The software profile panel of the device page against simulated keyboards and mice,
// with the prompt boxes answered by a script.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "arrowwidget.h"
#include "cbnotice.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "fakeprompts.h"
#include "hidcmdframe.h"
#include "modeltables.h"
#include "profilelistitem.h"
#include "simhid.h"
#include "simwait.h"
#include "xmlinterface.h"
#include "xmlsavebatch.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "keptpermissions.h"
#include "ownerrules.h"

namespace {

using testsupport::loadModelTables;
using testsupport::scanRecord;

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds the 64-byte report expected from a reset, all zero except bytes 0, 1, 5 and 6. The
// argument goes into byte 5. The keyboard test passes 1 and the mouse test passes 0.
QByteArray resetReport(char length)
{
    QByteArray report(64, '\0');
    report[0] = 0x01;
    report[1] = 0x14;
    report[5] = length;
    report[6] = 0x01;
    return report;
}

} // namespace

// Each test builds its own DDevicePage on simulated HID devices and reaches into the page's
// members. m_xml is shared: the page writes the profile file through it, and the helpers read the
// file back through it.
class TestDevicePageProfiles : public QObject
{
    Q_OBJECT

    xmlInterface m_xml;
    // Created by loadDevice or by the test itself, and deleted in cleanup.
    DDevicePage *m_page = nullptr;
    int m_device = -1;
    // The profile file path in local 8-bit encoding, as the xmlInterface calls take a const char
    // *.
    QByteArray m_path;

    Ui::DDevicePage *form() { return m_page->ui; }
    QString notice() { return m_page->m_notice->text(); }

    // A page with one device loaded; its profile file holds profile 1.
    void loadDevice(bool mouse = false)
    {
        // The scan record gives model VM16 with 1 for a mouse, or VK108 with 0 for a keyboard.
        m_device = mouse ? simhid::plugMouse() : simhid::plugKeyboard();
        m_page = new DDevicePage;
        m_page->setXmlInterface("", &m_xml);
        m_page->updateHidDeviceList(
            { scanRecord(m_device, mouse ? "VM16" : "VK108", mouse ? 1 : 0) });
        // The profile file path is only known after the device list is updated, and the file must
        // already exist by then.
        m_path = QFile::encodeName(m_page->m_profileFilePath);
        QVERIFY(QFile::exists(m_page->m_profileFilePath));
        m_page->loadProfileList(0);
    }

    // Profiles 1 to n, added through the panel.
    void addUpTo(int count)
    {
        // Counts up from the profiles already in the file. After loadDevice the file holds one
        // profile, so addUpTo(3) clicks Add twice.
        for (int i = profiles().size(); i < count; ++i)
            m_page->on_pushButton_Add_clicked();
        QCOMPARE(profiles().size(), count);
    }

    // Reads the file itself, not the page's rows, giving "index name" entries in the file's order.
    QStringList profiles()
    {
        IndexNameList list;
        m_xml.listProfileConfigs(m_path.constData(), list);
        QStringList result;
        for (const IndexNamePair &pair : qAsConst(list))
            result << QString("%1 %2").arg(pair.index, QString::fromUtf8(pair.name));
        return result;
    }

    // Returns nullptr when no row is built for the index, which in a long list includes every
    // profile out of view.
    profileListItem *row(const QString &index)
    {
        for (profileListItem *item : qAsConst(m_page->m_profileItemList))
            if (item->profileIndex() == index)
                return item;
        return nullptr;
    }

    QStringList selectedRows()
    {
        QStringList result;
        for (profileListItem *item : qAsConst(m_page->m_profileItemList))
            if (item->isSelected())
                result << item->profileIndex();
        return result;
    }

    void click(const QString &index)
    {
        profileListItem *item = row(index);
        QVERIFY(item);
        // Only a press is sent, at a point just inside the row's corner.
        QTest::mousePress(item, Qt::LeftButton, {}, QPoint(5, 5));
    }

    // Lets the transport write what it has queued: returns once the device's transport rests
    // with everything asked for so far written.
    void settle() { QVERIFY(simhid::waitUntilWritten(m_device)); }

    void clearWritten()
    {
        // Settling first makes sure reports still queued before the clear are not counted
        // afterwards.
        settle();
        simhid::clearWritten();
    }

    // Reports of a command the device has received so far, once the transport is idle.
    int countWritten(unsigned char command)
    {
        // Each call settles first, so the count includes everything asked for so far.
        settle();
        return simhid::writtenWith(m_device, command).size();
    }

    ProfileInfo info(const char *index)
    {
        ProfileInfo result;
        m_xml.readProfileInfo(m_path.constData(), index, &result);
        return result;
    }

private slots:
    void initTestCase() { loadModelTables(); }

    void init()
    {
        // Each test starts with fresh simulated devices and a fresh user config folder, so
        // loadDevice writes a new profile file every time.
        simhid::reset();
        testsupport::resetUserConfigDir();
    }

    void cleanup()
    {
        delete m_page;
        m_page = nullptr;
    }

    // New indexes follow the highest; deleted ones are not reused unless highest.
    void addAfterDelete_data()
    {
        // deleted is the profile removed before one more Add; after is the file's list afterwards.
        // With 3 profiles, deleting 2 and adding gives 4. Deleting 3 leaves 2 as the highest, so
        // the add gives 3 again.
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("middle") << "2" << QStringList{ "1 Profile1", "3 Profile3", "4 Profile4" };
        QTest::newRow("highest") << "3" << QStringList{ "1 Profile1", "2 Profile2", "3 Profile3" };
    }

    void addAfterDelete()
    {
        QFETCH(QString, deleted);
        QFETCH(QStringList, after);
        loadDevice();
        addUpTo(3);
        QCOMPARE(notice(), QString("Add profile successful"));
        QCOMPARE(m_page->m_profileItemList.size(), 3);
        // Adding leaves the selection on profile 1.
        QCOMPARE(selectedRows(), QStringList{ "1" }); // adding does not switch
        row(deleted)->onProfileDelete();
        QCOMPARE(notice(), QString("Delete profile successful"));
        m_page->on_pushButton_Add_clicked();
        QCOMPARE(profiles(), after);
        // The stored current profile stays 1 through the adds and the delete.
        QCOMPARE(m_xml.readProfileIndex(m_path.constData()), 1);
    }

    void newProfileContents_data()
    {
        QTest::addColumn<bool>("mouse");
        QTest::newRow("keyboard") << false;
        QTest::newRow("mouse") << true;
    }

    void newProfileContents()
    {
        QFETCH(bool, mouse);
        loadDevice(mouse);
        m_page->on_pushButton_Add_clicked();
        // The new profile 2 has light items in zones 0 to 2. A keyboard's zone 1 is checked with
        // 1; every other zone, and every zone of a mouse, is checked with 2.
        for (int zone = 0; zone < 3; ++zone)
            QVERIFY(m_xml.hasLightItem(m_path.constData(), "2", zone, zone == 1 && !mouse ? 1 : 2));
        QList<CustomLedInfo> schemes;
        m_xml.listCustomLeds(m_path.constData(), "2", schemes);
        // A keyboard profile gets 5 custom LED schemes and no DPI levels; a mouse profile gets 6
        // DPI levels and no schemes.
        QCOMPARE(schemes.size(), mouse ? 0 : 5);
        QList<DpiConfigInfo> levels;
        m_xml.listDpiItems(m_path.constData(), "2", levels);
        QCOMPARE(levels.size(), mouse ? 6 : 0);
        QCOMPARE(m_xml.readLightLinkStatus(m_path.constData(), "2", 1), 0);
        QCOMPARE(QByteArray(info("2").proFileAppName), QByteArray());
    }

    void fileWithoutProfilesAddsTwo()
    {
        loadDevice();
        // With profile 1 removed the file holds no profiles, yet the next Add writes index 2.
        m_xml.removeRootElement(m_path.constData(), "1");
        m_page->on_pushButton_Add_clicked();
        QCOMPARE(profiles(), QStringList{ "2 Profile2" });
    }

    // A file that went missing gets the first profile a load writes, lights included.
    void missingFileGetsTheFirstProfile()
    {
        loadDevice();
        // The file is removed after the page has loaded it. Add then writes only profile 1, not 1
        // and 2, with the contents a first load writes.
        QVERIFY(QFile::remove(m_page->m_profileFilePath));
        m_page->on_pushButton_Add_clicked();
        QCOMPARE(profiles(), QStringList{ "1 Profile1" });
        QCOMPARE(QByteArray(info("1").proFileAppName), QByteArray());
        QCOMPARE(QByteArray(info("1").proFileAppIco), QByteArray());
        QVERIFY(m_xml.hasLightItem(m_path.constData(), "1", 0, 2));
        QList<CustomLedInfo> schemes;
        m_xml.listCustomLeds(m_path.constData(), "1", schemes);
        QCOMPARE(schemes.size(), 5);
    }

    // A profileIndex that names no profile (out of range, negative) is told as a damaged
    // profile file is: the first profile is used, and the notice names the copy of the file
    // as it was.
    void profileIndexNamingNoProfile_data()
    {
        QTest::addColumn<int>("stored");
        // Row names are the stored values: the int maximum and -1.
        QTest::newRow("2147483647") << 2147483647;
        QTest::newRow("-1") << -1;
    }
    void profileIndexNamingNoProfile()
    {
        QFETCH(int, stored);
        loadDevice();
        m_xml.writeProfileIndex(m_path.constData(), stored);
        const QByteArray before = fileBytes(m_page->m_profileFilePath);
        // Earlier notices are cleared so that only those from the reload below are checked.
        m_page->m_keptProfileNotices.clear();
        // Re-scanning with the same list and then reporting the device as arrived makes the page
        // load the file with its bad index.
        m_page->updateHidDeviceList(m_page->getHidDeviceList());
        m_page->handleHidDeviceChange(true, "hidPath");
        // QTRY waits, as the reload may finish later in the event loop.
        QTRY_COMPARE(m_page->m_currentProfileIndex, 1);
        const QString folder = QFileInfo(m_page->m_profileFilePath).absolutePath();
        // Exactly one copy named quorexProFile.xml.damaged-* sits beside the file, holding the
        // bytes from before the reload.
        const QStringList aside = QDir(folder).entryList({ "quorexProFile.xml.damaged-*" });
        QCOMPARE(aside.size(), 1);
        QCOMPARE(fileBytes(folder + "/" + aside.first()), before);
        QTRY_COMPARE(m_page->m_keptProfileNotices.value(m_page->m_profileFilePath),
            QStringList { QString("The profile file named a profile it does not hold; profile 1 "
                                  "is used, and a copy of the file as it was is kept as %1")
                              .arg(folder + "/" + aside.first()) });
    }

    // A data folder whose owner may not enter it: the page says that the profile file, named,
    // can be neither read nor saved, once, in place of the failure toasts of the first
    // profile's saves.
    void profileFileInAFolderThatCannotBeEntered()
    {
        // The device is plugged in before the folder loses its permissions.
        const QString folder = DDataManager::getInstance()->getUserConfigDir();
        m_device = simhid::plugKeyboard();
        const testsupport::KeptPermissions kept(folder);
        // Read and write but no execute bit on the folder, so the owner can list it but not open
        // files inside it.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        {
            testsupport::OwnerRulesOnly ownerRules;
            // Permission bits only stop the owner when the check really applies, so the test needs
            // either the owner rules active or a user other than root.
            QVERIFY(ownerRules.isActive() || ::geteuid() != 0);
            m_page = new DDevicePage;
            m_page->setXmlInterface("", &m_xml);
            m_page->updateHidDeviceList({ scanRecord(m_device, "VK108", 0) });
            QVERIFY(!m_page->m_profileFilePath.isEmpty());
            // Exactly one notice for that path, naming the file.
            QTRY_COMPARE(m_page->m_keptProfileNotices.value(m_page->m_profileFilePath),
                QStringList { QString("The profile file %1 cannot be read or saved, as its folder "
                                      "cannot be opened or written; changes to it will not be "
                                      "saved")
                                  .arg(m_page->m_profileFilePath) });
        }
    }

    void atMostTenProfiles()
    {
        loadDevice();
        addUpTo(10);
        QCOMPARE(notice(), QString("Add profile successful"));
        const QByteArray before = fileBytes(m_page->m_profileFilePath);
        // The eleventh Add is refused with a notice and leaves the file unchanged.
        m_page->on_pushButton_Add_clicked();
        QCOMPARE(notice(), QString("The number of profile has reached the maximum"));
        QCOMPARE(fileBytes(m_page->m_profileFilePath), before);

        ScriptedPrompts prompts;
        QTemporaryDir dir;
        prompts.answerText(dir.filePath("any.xml"));
        // Import is refused at the cap too. The answered path names a file that was never created,
        // yet the notice is the cap's.
        m_page->on_pushButton_Import_clicked();
        QCOMPARE(notice(), QString("The number of profile has reached the maximum"));
        QCOMPARE(fileBytes(m_page->m_profileFilePath), before);
    }

    void lastProfileStays()
    {
        loadDevice();
        const QByteArray before = fileBytes(m_page->m_profileFilePath);
        // Deleting the only profile is refused, and the file and the row stay.
        row("1")->onProfileDelete();
        QCOMPARE(notice(), QString("Need keep at least one profile"));
        QCOMPARE(fileBytes(m_page->m_profileFilePath), before);
        QCOMPARE(m_page->m_profileItemList.size(), 1);
    }

    // Deleting the current profile switches to the lowest one as a click would, side
    // report twice included; deleting another one changes nothing of the current.
    void deleteCurrentAndOther()
    {
        loadDevice();
        addUpTo(3);
        // The click stores 2 as current both in the file and on the device link.
        click("2");
        QCOMPARE(m_xml.readProfileIndex(m_path.constData()), 2);
        QCOMPARE(m_page->m_deviceLink->getCurrentProfileIndex(), 2);
        // Cleared so that only the reports sent for the delete are counted.
        clearWritten();

        row("2")->onProfileDelete();
        QCOMPARE(profiles(), (QStringList{ "1 Profile1", "3 Profile3" }));
        QCOMPARE(m_page->m_currentProfileIndex, 1);
        QCOMPARE(m_page->m_currentProfileIndexText, QString("1"));
        QCOMPARE(form()->label_currentProfileName->text(), QString("Profile1"));
        QCOMPARE(selectedRows(), QStringList{ "1" });
        QCOMPARE(m_xml.readProfileIndex(m_path.constData()), 1);
        QCOMPARE(m_page->m_deviceLink->getCurrentProfileIndex(), 1);
        // The switch after the delete sends two 0x08 reports, the same as a click does at 1041.
        QCOMPARE(countWritten(0x08), 2);

        clearWritten();
        row("3")->onProfileDelete();
        QCOMPARE(profiles(), QStringList{ "1 Profile1" });
        QCOMPARE(m_page->m_currentProfileIndex, 1);
        QCOMPARE(selectedRows(), QStringList{ "1" });
        QCOMPARE(m_xml.readProfileIndex(m_path.constData()), 1);
        // Deleting a profile that is not current sends no 0x08 report.
        QCOMPARE(countWritten(0x08), 0);
    }

    // A click applies the profile once; the same row again does nothing until the list is
    // built anew.
    void clickTheSameRow()
    {
        loadDevice();
        addUpTo(2);
        clearWritten();
        click("2");
        QCOMPARE(selectedRows(), QStringList{ "2" });
        QCOMPARE(form()->label_currentProfileName->text(), QString("Profile2"));
        QCOMPARE(form()->textEdit_profileName->toPlainText(), QString("Profile2"));
        // A click applies the profile with 0x07 reports and two 0x08 reports.
        QVERIFY(countWritten(0x07) > 0);
        QCOMPARE(countWritten(0x08), 2);

        clearWritten();
        // Clicking the row that is already current sends nothing.
        click("2");
        QCOMPARE(countWritten(0x07), 0);
        QCOMPARE(countWritten(0x08), 0);

        // Rebuilding the list keeps 2 selected, but the next click applies it again.
        m_page->loadProfileList(0);
        QCOMPARE(selectedRows(), QStringList{ "2" });
        click("2");
        QVERIFY(countWritten(0x07) > 0);
    }

    // A long list makes rows only for the profiles in view and binds them as it scrolls:
    // the row far down selects its profile, keeps the selection through scrolling away and
    // back, and deletes its own profile.
    void longListRowsInView()
    {
        loadDevice();
        {
            // The 299 additions are made inside one batch, which ends at the closing brace before
            // the page is shown.
            XmlSaveBatch batch;
            for (int i = 2; i <= 300; ++i)
                m_xml.addProfileConfig(m_path.constData(), QByteArray::number(i).constData(),
                    ("Profile" + QByteArray::number(i)).constData(), "", "", 0);
        }
        // The page is shown at a fixed size and waited on until exposed, so the scroll area lays
        // out real rows.
        m_page->resize(1400, 900);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page));
        m_page->openProfilePanel();
        QScrollBar *bar = form()->scrollArea_2->verticalScrollBar();
        // Wait until the list is taller than the view, so there is a range to scroll.
        QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > 0, 10000);
        const int rows = m_page->m_profileItemList.size();
        // Fewer than 40 rows are built for 300 profiles: only those in view get one.
        QVERIFY(rows > 0 && rows < 40);
        QCOMPARE(m_page->m_profileItemList.first()->profileIndex(), QString("1"));
        QCOMPARE(selectedRows(), QStringList{ "1" });

        bar->setValue(bar->maximum());
        QCOMPARE(m_page->m_profileItemList.last()->profileIndex(), QString("300"));
        QVERIFY(m_page->m_profileItemList.size() <= rows);
        // Scrolling reuses rows rather than adding them: at most one row widget beyond the first
        // count exists.
        QVERIFY(m_page->findChildren<profileListItem *>().size() <= rows + 1);
        // At the bottom, profile 1's row is out of view, so no built row is selected.
        QVERIFY(selectedRows().isEmpty());
        click("295");
        QCOMPARE(m_page->m_currentProfileIndex, 295);
        QCOMPARE(selectedRows(), QStringList{ "295" });
        QCOMPARE(m_xml.readProfileIndex(m_path.constData()), 295);

        bar->setValue(0);
        // The selection belongs to the profile, not to the row widget. It disappears at the top
        // and returns at the bottom.
        QVERIFY(selectedRows().isEmpty());
        bar->setValue(bar->maximum());
        QCOMPARE(selectedRows(), QStringList{ "295" });

        // Deleting from a row far down keeps 300 as the last row and the selection on 295.
        row("298")->onProfileDelete();
        QCOMPARE(notice(), QString("Delete profile successful"));
        QCOMPARE(profiles().size(), 299);
        QVERIFY(!profiles().contains("298 Profile298"));
        QVERIFY(!row("298"));
        QCOMPARE(m_page->m_profileItemList.last()->profileIndex(), QString("300"));
        QCOMPARE(selectedRows(), QStringList{ "295" });
        // Neighbouring rows follow each other in the file's order.
        const QStringList listed = profiles();
        // The pattern is anchored and ends in a space, so "1" does not match "10 Profile10". Every
        // row from there must match the next entry of the file's list.
        const int top = listed.indexOf(QRegularExpression(
            "^" + m_page->m_profileItemList.first()->profileIndex() + " .*"));
        for (int i = 0; i < m_page->m_profileItemList.size(); ++i)
            QCOMPARE(listed.value(top + i).section(' ', 0, 0),
                m_page->m_profileItemList.at(i)->profileIndex());
    }

    void rename_data()
    {
        // typed is what goes into the name box; stored is the bytes expected in the file.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored");
        // Only spaces are still a name; only an empty name is refused.
        QTest::newRow("spaces") << "   " << QByteArray("   ");
        QTest::newRow("letters") << QString::fromUtf8("Spiel Ä") << QString::fromUtf8("Spiel Ä").toUtf8();
        // Seventy Ä come back as 31, which is 62 bytes in UTF-8, so the cut falls between
        // characters.
        QTest::newRow("too long") << QString(70, QChar(0x00C4)) << QString(31, QChar(0x00C4)).toUtf8();
        QTest::newRow("markup stays text") << "<b>x</b>" << QByteArray("<b>x</b>");
    }

    // The name is stored (cut to what the file keeps), the program kept, the icon emptied,
    // and the label and the list show what was stored.
    void rename()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        loadDevice();
        // The program and icon are set first, so the rename can be seen to keep the program and
        // empty the icon.
        m_xml.writeProfileInfo(m_path.constData(), "1", nullptr, "Profile1", "/opt/game", "EXEico");
        m_page->loadProfileList(0);
        QCOMPARE(form()->textEdit_profileLinkProgram->toPlainText(), QString("/opt/game"));
        form()->textEdit_profileName->setPlainText(typed);
        QTest::mouseClick(form()->pushButton_OK, Qt::LeftButton);
        QCOMPARE(notice(), QString("Modify profile info successful"));
        QCOMPARE(QByteArray(info("1").name), stored);
        QCOMPARE(QByteArray(info("1").proFileAppName), QByteArray("/opt/game"));
        QCOMPARE(QByteArray(info("1").proFileAppIco), QByteArray());
        // The label, the page's field, the row and the edit box all show the stored, cut name, not
        // what was typed.
        QCOMPARE(form()->label_currentProfileName->text(), QString::fromUtf8(stored));
        QCOMPARE(m_page->m_currentProfileName, QString::fromUtf8(stored));
        QCOMPARE(row("1")->profileName(), QString::fromUtf8(stored));
        QCOMPARE(form()->textEdit_profileName->toPlainText(), QString::fromUtf8(stored));
    }

    // An empty name is refused; Cancel puts the stored name back.
    void renameRefusedAndCancelled()
    {
        loadDevice();
        const QByteArray before = fileBytes(m_page->m_profileFilePath);
        form()->textEdit_profileName->setPlainText("");
        // An empty name is refused with a notice, and the file keeps its bytes.
        QTest::mouseClick(form()->pushButton_OK, Qt::LeftButton);
        QCOMPARE(notice(), QString("Profile name can't empty"));
        QCOMPARE(fileBytes(m_page->m_profileFilePath), before);
        form()->textEdit_profileName->setPlainText("Edited");
        // Cancel puts the stored name back in the box and writes nothing.
        QTest::mouseClick(form()->pushButton_Cancel, Qt::LeftButton);
        QCOMPARE(form()->textEdit_profileName->toPlainText(), QString("Profile1"));
        QCOMPARE(fileBytes(m_page->m_profileFilePath), before);
    }

    // Export through the row's menu: the pop-up is gone when the folder is asked for, the
    // box starts on the desktop, and the file holds the profile with its own index.
    void exportFromTheMenu()
    {
        loadDevice();
        addUpTo(2);
        m_xml.writeProfileInfo(m_path.constData(), "2", nullptr, "N", "", "");
        m_page->loadProfileList(0);
        QTemporaryDir dir;
        ScriptedPrompts prompts;
        // Two folder answers are queued. The menu export uses the first, and the direct call at
        // 1193 uses the second, so none remains at 1195.
        prompts.answerText(dir.path());
        prompts.answerText(dir.path());
        bool popupShown = true;
        // Runs when the prompt is asked, recording whether the row's pop-up was still visible at
        // that moment.
        prompts.onAsk = [&](const ScriptedPrompts::Call &) {
            popupShown = row("2")->menuPopup() && row("2")->menuPopup()->isVisible();
        };
        m_page->show();
        QTest::mouseClick(row("2")->findChild<QPushButton *>("pushButton_ProfileOperate"),
            Qt::LeftButton);
        QVERIFY(row("2")->menuPopup()->isVisible());
        // Releasing the mouse on the pop-up's Export label starts the export.
        QTest::mouseRelease(row("2")->menuPopup()->findChild<QWidget *>("label_Export"),
            Qt::LeftButton);
        QVERIFY(!popupShown);
        QCOMPARE(prompts.calls.size(), 1);
        QCOMPARE(prompts.calls[0].kind, ScriptedPrompts::Kind::Folder);
        QCOMPARE(prompts.calls[0].caption, QString("Save directory"));
        QCOMPARE(prompts.calls[0].start, Prompts::desktopPath());
        QCOMPARE(prompts.calls[0].parent.data(), static_cast<QWidget *>(m_page));
        QCOMPARE(notice(), QString("Export profile successful"));

        const QByteArray exported = QFile::encodeName(dir.filePath("N.xml"));
        // The exported file stores profileIndex 1, while its only config keeps index 2 and its
        // name.
        QCOMPARE(m_xml.readProfileIndex(exported.constData()), 1);
        IndexNameList list;
        m_xml.listProfileConfigs(exported.constData(), list);
        QCOMPARE(list.size(), 1);
        QCOMPARE(QByteArray(list[0].index), QByteArray("2"));
        QCOMPARE(QByteArray(list[0].name), QByteArray("N"));

        // A second export under the same name into the same folder adds to the earlier export
        // file, which then holds two configs, without a question.
        m_page->onExportProfileChildList("2", "N");
        QCOMPARE(fileBytes(dir.filePath("N.xml")).count("<config "), 2);
        QCOMPARE(prompts.unanswered, 0);
    }

    void exportOutcomes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("chooseFolder");
        QTest::addColumn<QString>("expectedFile"); // in the chosen folder; empty: none
        QTest::addColumn<QString>("message");
        // An empty folder answer means the box was cancelled, so no file is written.
        QTest::newRow("cancelled") << "P" << false << "" << "Please select save directory first";
        // In "../evil" the leading dot and the slash each become "_", so the file lands in the
        // chosen folder as "_._evil.xml".
        QTest::newRow("parent folder") << "../evil" << true << "_._evil.xml"
                                       << "Export profile successful";
        // The slash becomes "_", so nothing goes into the existing subfolder "a".
        QTest::newRow("separator") << "a/b" << true << "a_b.xml" << "Export profile successful";
    }

    void exportOutcomes()
    {
        QFETCH(QString, name);
        QFETCH(bool, chooseFolder);
        QFETCH(QString, expectedFile);
        QFETCH(QString, message);
        loadDevice();
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("chosen/a"));
        ScriptedPrompts prompts;
        prompts.answerText(chooseFolder ? root.filePath("chosen") : QString());
        m_page->onExportProfileChildList("1", name);
        QCOMPARE(notice(), message);
        // Hidden files are listed too, so a file whose name starts with a dot would be counted.
        QStringList files = QDir(root.filePath("chosen")).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(files, expectedFile.isEmpty() ? QStringList() : QStringList{ expectedFile });
        QVERIFY(QDir(root.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QVERIFY(QDir(root.filePath("chosen/a")).entryList(QDir::Files).isEmpty());
    }

    // A file of the export's name that is no export file of profiles (text, another XML
    // document, a link to anything): never added to. The question decides: Replace writes
    // over a file (never a link), Keep both beside it, Cancel writes nothing and claims
    // nothing.
    void exportOverAnotherFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("link");
        // answer indexes the question's buttons. For a link there is no Replace, so 0 means Keep
        // both there.
        QTest::addColumn<int>("answer"); // -1: the box closed
        QTest::addColumn<QString>("written"); // the file that holds the export; empty: none
        const QByteArray notes = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<notes>\r\n"
                                 "    <note>mine</note>\r\n</notes>\r\n";
        // An export file of profiles; in the link rows the link points to it, and it must still
        // not be added to.
        const QByteArray exported = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n"
                                    "<Parameters profileIndex=\"1\">\r\n    <config index=\"4\" "
                                    "name=\"Old\" />\r\n</Parameters>\r\n";
        QTest::newRow("text, closed") << QByteArray("not a profile") << false << -1 << "";
        QTest::newRow("notes, replace") << notes << false << 0 << "Profile1.xml";
        QTest::newRow("notes, keep both") << notes << false << 1 << "Profile1 (2).xml";
        QTest::newRow("notes, cancel") << notes << false << 2 << "";
        QTest::newRow("link to an export file, keep both")
            << exported << true << 0 << "Profile1 (2).xml";
        QTest::newRow("link to an export file, cancel") << exported << true << 1 << "";
    }

    void exportOverAnotherFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, link);
        QFETCH(int, answer);
        QFETCH(QString, written);
        loadDevice();
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("chosen") && QDir(dir.path()).mkdir("elsewhere"));
        const QString name = dir.filePath("chosen/Profile1.xml");
        // In the link rows the real file sits in another folder, and the name in the chosen folder
        // is a symbolic link to it.
        const QString own = link ? dir.filePath("elsewhere/Old.xml") : name;
        {
            QFile file(own);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        if (link)
            QVERIFY(QFile::link(own, name));
        ScriptedPrompts prompts;
        prompts.answerText(dir.filePath("chosen"));
        if (answer >= 0)
            prompts.answerButton(answer);
        m_page->onExportProfileChildList("1", "Profile1");

        // Two prompts: the folder, then the question about the existing name.
        QCOMPARE(prompts.calls.size(), 2);
        QCOMPARE(prompts.calls[1].kind, ScriptedPrompts::Kind::Question);
        // Replace is offered only when the name is not a link.
        QCOMPARE(prompts.calls[1].buttons,
            link ? QStringList({ "Keep both", "Cancel" })
                 : QStringList({ "Replace", "Keep both", "Cancel" }));
        const bool replaced = written == "Profile1.xml";
        // Unless replaced, the existing file, or the link's target, keeps its bytes.
        if (!replaced)
            QCOMPARE(fileBytes(own), content);
        QCOMPARE(QFileInfo(name).isSymLink(), link);
        const QStringList files
            = QDir(dir.filePath("chosen")).entryList(QDir::Files | QDir::Hidden | QDir::System);
        if (written.isEmpty()) {
            QVERIFY(notice() != QString("Export profile successful"));
            // Closed or cancelled: only the existing name is in the folder, and no success notice
            // is shown.
            QCOMPARE(files, QStringList { "Profile1.xml" });
            return;
        }
        QCOMPARE(notice(), QString("Export profile successful"));
        // Keep both writes "Profile1 (2).xml" beside the existing file, which makes two files.
        QCOMPARE(files.size(), replaced ? 1 : 2);
        IndexNameList list;
        m_xml.listProfileConfigs(
            QFile::encodeName(dir.filePath("chosen/" + written)).constData(), list);
        QCOMPARE(list.size(), 1);
        // Whatever file was written holds just profile 1, never the other document's contents.
        QCOMPARE(QByteArray(list[0].index), QByteArray("1"));
    }

    // A failed export says it failed, and why: not a failed change, and never nothing.
    void exportFailureIsReported_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("text");
        // place says what the chosen folder is when the file is written, and text is the notice
        // expected.
        QTest::newRow("folder gone") << "gone"
                                     << "Export profile failed: the folder cannot be opened";
        QTest::newRow("folder became a file")
            << "file"
            << "Export profile failed: the folder cannot be opened";
        QTest::newRow("read-only earlier export") << "read-only"
                                                  << "Export profile failed: the file is read-only";
    }
    void exportFailureIsReported()
    {
        QFETCH(QString, place);
        QFETCH(QString, text);
        loadDevice();
        QTemporaryDir dir;
        const QString chosen = dir.filePath("chosen");
        const QByteArray earlier = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n"
                                   "<Parameters profileIndex=\"1\">\r\n    <config index=\"4\" "
                                   "name=\"Old\" />\r\n</Parameters>\r\n";
        // "file" makes the chosen path a regular file. "read-only" puts an earlier export there
        // that only its owner may read.
        if (place == "file") {
            QFile file(chosen);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (place == "read-only") {
            QVERIFY(QDir().mkdir(chosen));
            QFile file(chosen + "/Profile1.xml");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(earlier);
            file.close();
            QVERIFY(file.setPermissions(QFileDevice::ReadOwner));
        }
        ScriptedPrompts prompts;
        // The folder is gone (or another thing) by the time the file is written.
        prompts.answerText(place == "gone" ? dir.filePath("gone") : chosen);
        m_page->onExportProfileChildList("1", "Profile1");
        QCOMPARE(notice(), text);
        if (place == "read-only") {
            QCOMPARE(fileBytes(chosen + "/Profile1.xml"), earlier);
            // Not told again as a change that failed.
            QCoreApplication::processEvents();
            QCOMPARE(notice(), text);
        }
    }

    // The highest profile of the chosen file comes in after the device's highest, with
    // its own name, and is not made current.
    void importAfterTheHighest()
    {
        loadDevice();
        addUpTo(2);
        // Profile 2 is rewritten as "Two" and profile 5 is added, making 5 the device's highest
        // index.
        m_xml.removeRootElement(m_path.constData(), "2");
        m_xml.addProfileConfig(m_path.constData(), "2", "Two", "", "", 0);
        m_xml.addProfileConfig(m_path.constData(), "5", "Five", "", "", 0);
        QTemporaryDir dir;
        const QByteArray source = QFile::encodeName(dir.filePath("in.xml"));
        m_xml.createFile(source.constData());
        // The source file's only profile, 3, comes in as 6, one past the device's highest, under
        // its own name.
        m_xml.addProfileConfig(source.constData(), "3", "Mine", "", "", 0);
        ScriptedPrompts prompts;
        prompts.answerText(QFile::decodeName(source));
        m_page->on_pushButton_Import_clicked();
        QCOMPARE(prompts.calls[0].kind, ScriptedPrompts::Kind::OpenFile);
        QCOMPARE(prompts.calls[0].caption, QString("Open profile file"));
        QCOMPARE(prompts.calls[0].filter, QString("Profile files(*.xml)"));
        QCOMPARE(notice(), QString("Import profile successful"));
        QCOMPARE(profiles(), (QStringList{ "1 Profile1", "2 Two", "5 Five", "6 Mine" }));
        QCOMPARE(m_page->m_profileItemList.size(), 4);
        // The import leaves profile 1 selected and current.
        QCOMPARE(selectedRows(), QStringList{ "1" });
        QCOMPARE(m_xml.readProfileIndex(m_path.constData()), 1);
    }

    void importFailures_data()
    {
        // A null array writes no file at all; QByteArray("") is not null, so the "empty" row
        // writes an empty file.
        QTest::addColumn<QByteArray>("content"); // null: no file at the chosen path
        QTest::addColumn<bool>("choose");
        QTest::addColumn<QString>("message");
        QTest::newRow("cancelled") << QByteArray() << false << "Please select import file first";
        QTest::newRow("unreadable") << QByteArray() << true << "Import profile failed";
        QTest::newRow("empty") << QByteArray("") << true << "Import profile failed";
        QTest::newRow("no profiles") << QByteArray("<?xml version=\"1.0\" ?>\r\n<Parameters />\r\n")
                                     << true << "Import profile failed";
    }

    void importFailures()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, choose);
        QFETCH(QString, message);
        loadDevice();
        const QByteArray before = fileBytes(m_page->m_profileFilePath);
        QTemporaryDir dir;
        const QString file = dir.filePath("in.xml");
        if (!content.isNull()) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        ScriptedPrompts prompts;
        prompts.answerText(choose ? file : QString());
        m_page->on_pushButton_Import_clicked();
        QCOMPARE(notice(), message);
        // Every failure leaves the profile file unchanged.
        QCOMPARE(fileBytes(m_page->m_profileFilePath), before);
    }

    // The reset keeps index and name, writes the contents of a new profile and tells the
    // device; "No" leaves everything alone.
    void keyboardReset()
    {
        loadDevice();
        addUpTo(3);
        // Profile 3 gets a name, a program, a key record and a function setting, so the reset can
        // be seen keeping the name and clearing the rest.
        m_xml.writeProfileInfo(m_path.constData(), "3", nullptr, "N", "/opt/game", "");
        m_xml.addKeyRecord(m_path.constData(), "3", "4", "A", "0", "1", "1", "5");
        m_xml.writeFunctionSetting(m_path.constData(), "3", "1", "1", "1", "0");
        m_page->loadProfileList(0);
        click("3");
        ScriptedPrompts prompts;

        // Button 1 is "No".
        prompts.answerButton(1);
        const QByteArray before = fileBytes(m_page->m_profileFilePath);
        clearWritten();
        m_page->onResetoreCurrentProfile();
        QCOMPARE(prompts.calls.size(), 1);
        const ScriptedPrompts::Call &question = prompts.calls[0];
        QCOMPARE(question.kind, ScriptedPrompts::Kind::Question);
        QCOMPARE(question.caption, QString("Tip"));
        QCOMPARE(question.text, QString("Whether to reset the current profile?"));
        QCOMPARE(question.buttons, (QStringList{ "Yes", "No" }));
        QCOMPARE(question.defaultButton, 0);
        // There is no escape button (-1); "Yes" is the default.
        QCOMPARE(question.escapeButton, -1);
        QCOMPARE(fileBytes(m_page->m_profileFilePath), before);
        // No file change and no 0x14 report after "No".
        QCOMPARE(countWritten(0x14), 0);

        prompts.answerButton(0);
        m_page->onResetoreCurrentProfile();
        QCOMPARE(notice(), QString("Reset the current profile successful"));
        QCOMPARE(QByteArray(info("3").name), QByteArray("N"));
        // Unlike a rename, the reset empties the program.
        QCOMPARE(QByteArray(info("3").proFileAppName), QByteArray());
        QCOMPARE(profiles(), (QStringList{ "1 Profile1", "2 Profile2", "3 N" }));
        for (int zone = 0; zone < 3; ++zone) {
            // The lights come back as in a new keyboard profile, with zone 1 checked with 1 and
            // the other zones with 2.
            QVERIFY(m_xml.hasLightItem(m_path.constData(), "3", zone, zone == 1 ? 1 : 2));
        }
        QList<CustomLedInfo> schemes;
        m_xml.listCustomLeds(m_path.constData(), "3", schemes);
        QCOMPARE(schemes.size(), 5);
        QVERIFY(!m_xml.hasKeyRecord(m_path.constData(), "3", "4"));
        // The function features read back as a new profile's, so the setting written at 1416 is
        // gone.
        QCOMPARE(m_xml.readFunctionFeature(m_path.constData(), "3", 3), 1);
        QCOMPARE(m_xml.readFunctionFeature(m_path.constData(), "3", 0), 0);
        // The reset profile stays current.
        QCOMPARE(m_page->m_currentProfileIndex, 3);
        QCOMPARE(m_xml.readProfileIndex(m_path.constData()), 3);
        // QTRY waits for the transport, and exactly one 0x14 report reaches the device, with 1 in
        // byte 5.
        QTRY_COMPARE(simhid::writtenWith(m_device, 0x14), QList<QByteArray>{ resetReport(1) });
    }

    void mouseReset()
    {
        loadDevice(true);
        // The DPI index is set to 5 so the reset can be seen putting it back to 3 while keeping
        // the name.
        m_xml.writeDpiUsingIndex(m_path.constData(), "1", 5);
        ScriptedPrompts prompts;
        prompts.answerButton(0);
        clearWritten();
        m_page->onResetoreMouseCurrentProfile();
        QCOMPARE(notice(), QString("Reset the current profile successful"));
        QCOMPARE(m_xml.readDpiUsingIndex(m_path.constData(), "1"), 3);
        QCOMPARE(m_xml.readLightLinkStatus(m_path.constData(), "1", 2), 0);
        QCOMPARE(QByteArray(info("1").name), QByteArray("Profile1"));
        QTRY_COMPARE(simhid::writtenWith(m_device, 0x14), QList<QByteArray>{ resetReport(0) });
    }

    // A switch key: an index the file does not hold changes nothing; a held one is
    // applied and the page follows it, so that a rename acts on the shown profile.
    void switchAtTheDevicesRequest()
    {
        loadDevice();
        addUpTo(3);
        const QByteArray before = fileBytes(m_page->m_profileFilePath);
        clearWritten();
        // Index 9 is not in the file: no change to the file, the page or the link, and no 0x07
        // report.
        emit m_page->m_deviceLink->sigCustomEventChangProfile(9);
        QCOMPARE(fileBytes(m_page->m_profileFilePath), before);
        QCOMPARE(m_page->m_currentProfileIndex, 1);
        QCOMPARE(m_page->m_deviceLink->getCurrentProfileIndex(), 1);
        QCOMPARE(countWritten(0x07), 0);

        // Index 3 is held: the file, the link, the labels, the edit box and the selection all
        // follow it.
        emit m_page->m_deviceLink->sigCustomEventChangProfile(3);
        QCOMPARE(m_xml.readProfileIndex(m_path.constData()), 3);
        QCOMPARE(m_page->m_deviceLink->getCurrentProfileIndex(), 3);
        QCOMPARE(m_page->m_currentProfileIndexText, QString("3"));
        QCOMPARE(form()->label_currentProfileName->text(), QString("Profile3"));
        QCOMPARE(form()->textEdit_profileName->toPlainText(), QString("Profile3"));
        QCOMPARE(selectedRows(), QStringList{ "3" });
        QVERIFY(countWritten(0x07) > 0);

        form()->textEdit_profileName->setPlainText("Renamed");
        // The rename then lands on profile 3, the one shown.
        m_page->on_pushButton_OK_clicked();
        QCOMPARE(profiles(), (QStringList{ "1 Profile1", "2 Profile2", "3 Renamed" }));
    }

    // A second keyboard's switch key switches that keyboard's own profile file.
    void switchRequestOfAnotherDevice()
    {
        loadDevice();
        // The second keyboard is added to the scan list and announced, so the page builds a
        // separate link for its path.
        const int second = simhid::plugKeyboard();
        QList<hidStructInfo> list = m_page->getHidDeviceList();
        list << scanRecord(second, "VK108", 0);
        m_page->updateHidDeviceList(list);
        m_page->handleHidDeviceChange(true, simhid::path(second));
        DDeviceKeyboardLink *link = m_page->getDeviceLinkMap().value(simhid::path(second));
        QVERIFY(link);
        QVERIFY(link != m_page->m_deviceLink);
        const QByteArray otherPath = QFile::encodeName(link->getProfilePath());
        QVERIFY(!otherPath.isEmpty());
        // The test writes the second device's profile file itself, with profiles 1 and 2.
        QVERIFY(QDir().mkpath(QFileInfo(link->getProfilePath()).absolutePath()));
        m_xml.createFile(otherPath.constData());
        m_xml.addProfileConfig(otherPath.constData(), "1", "A", "", "", 0);
        m_xml.addProfileConfig(otherPath.constData(), "2", "B", "", "", 0);
        const QByteArray before = fileBytes(m_page->m_profileFilePath);

        // The second link's switch changes only its own file. The first file keeps its bytes, and
        // the first link stays on 1.
        emit link->sigCustomEventChangProfile(2);
        QCOMPARE(m_xml.readProfileIndex(otherPath.constData()), 2);
        QCOMPARE(link->getCurrentProfileIndex(), 2);
        QCOMPARE(fileBytes(m_page->m_profileFilePath), before);
        QCOMPARE(m_page->m_deviceLink->getCurrentProfileIndex(), 1);
        // Index 7 is not in the second file, so that link stays on 2.
        emit link->sigCustomEventChangProfile(7);
        QCOMPARE(link->getCurrentProfileIndex(), 2);
    }
};

// QTEST_MAIN rather than the GUI-less main, as this test builds and shows widgets.
QTEST_MAIN(TestDevicePageProfiles)
#include "test_devicepageprofiles.moc"
