// The profile file of a device as the page finds it: damaged, nested too deep, unchanged,
// or in a folder that refuses writes.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "cbnotice.h"
#include "colorwheeltool.h"
#include "dchangekeypage.h"
#include "ddatamanager.h"
#include "keptpermissions.h"
#include "modeltables.h"
#include "simhid.h"
#include "simwait.h"
#include "xmlfile.h"
#include "xmlinterface.h"

#include <QDir>
#include <QPropertyAnimation>
#include <QStandardPaths>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <utime.h>

namespace {

using testsupport::loadModelTables;
using testsupport::scanRecord;

QByteArray readAll(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray logText()
{
    std::fflush(nullptr);
    const QString folder
        = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/LogCollect";
    QByteArray all;
    for (const QString &name : QDir(folder).entryList(QDir::Files))
        all += readAll(folder + "/" + name);
    return all;
}

// Modification time in nanoseconds.
qint64 modified(const QString &name)
{
    struct stat info
    {
    };
    ::stat(QFile::encodeName(name).constData(), &info);
    return qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

// A keyboard's device page with its store, loaded through the page's device list.
struct Page
{
    int device = simhid::plugKeyboard();
    xmlInterface xml;
    DDevicePage page;

    Page() { page.setXmlInterface("", &xml); }
    QString folder() const
    {
        return DDataManager::getInstance()->getUserConfigDir() + "/VK108/"
            + QString::fromLatin1(simhid::facts(device).serial);
    }
    QString file() const { return folder() + "/quorexProFile.xml"; }
    QByteArray path() const { return QFile::encodeName(file()); }
    void load() { page.updateHidDeviceList({ scanRecord(device, "VK108", 0) }); }
};

// The bytes of a keyboard's first profile file as the page makes it, and the serial it
// belongs to.
QPair<QByteArray, QByteArray> firstProfileFile()
{
    QPair<QByteArray, QByteArray> made;
    {
        Page first;
        first.load();
        made.first = readAll(first.file());
        made.second = simhid::facts(first.device).serial;
        simhid::unplug(first.device);
        QFile::remove(first.file());
    }
    return made;
}

// A page for a keyboard with that serial.
void giveSerial(Page &p, const QByteArray &serial)
{
    simhid::DeviceFacts facts = simhid::facts(p.device);
    facts.serial = serial;
    simhid::setFacts(p.device, facts);
}

// Every file of the folder holding exactly these bytes.
QStringList holding(const QString &folder, const QByteArray &bytes)
{
    QStringList found;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        if (readAll(folder + "/" + name) == bytes)
            found << name;
    }
    return found;
}

// A keyboard's profile file of ten profiles with a key record for each of 104 keys, the
// tenth in use, as the store writes it.
QByteArray tenProfiles()
{
    QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.filePath("profiles.xml"));
    xmlInterface xml;
    xml.createFile(path);
    for (int profile = 1; profile <= 10; ++profile) {
        const QByteArray index = QByteArray::number(profile);
        xml.addProfileConfig(path, index, "Profile" + index, "", "", 0);
        for (int key = 4; key < 108; ++key)
            xml.addKeyRecord(path, index, QByteArray::number(key), "Key", "6", "1", "0",
                "Some text typed by the key");
    }
    xml.writeProfileIndex(path, 10);
    return readAll(QFile::decodeName(path));
}

// Reports of `command` the device received since `from` (an index into its history).
QList<QByteArray> writtenSince(int device, int from, unsigned char command)
{
    QList<QByteArray> reports;
    const QList<simhid::Written> all = simhid::written(device);
    for (int i = from; i < all.size(); ++i) {
        if (quint8(all.at(i).report.at(1)) == command)
            reports << all.at(i).report;
    }
    return reports;
}

QByteArray deep(int depth)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">"
        + QByteArray("<a>").repeated(depth - 1) + QByteArray("</a>").repeated(depth - 1)
        + "</Parameters>\n";
}

} // namespace

class TestDevicePageFiles : public QObject
{
    Q_OBJECT

    static QString notice(const Page &p) { return p.page.m_notice->text(); }
    static Ui::DDevicePage *ui(const Page &p) { return p.page.ui; }

private slots:
    void initTestCase() { loadModelTables(); }
    void init()
    {
        simhid::reset();
        testsupport::resetUserConfigDir();
    }

    void unreadableProfileIsKeptAsideAndReplaced_data()
    {
        QTest::addColumn<QByteArray>("damaged"); // empty: half of a good profile file
        QTest::newRow("cut in half") << QByteArray();
        QTest::newRow("nested 65 deep") << deep(65);
        QTest::newRow("nested 200000 deep") << deep(200000);
        // Not a shorter document followed by extra bytes: the file ends inside its root.
        QByteArray nul = tenProfiles();
        nul[nul.indexOf("<config index=\"1\"") + 40] = '\0';
        QTest::newRow("NUL inside profile 1 of ten") << nul;
        for (const int zeroed : { 2048, 16384 }) {
            QByteArray cut = tenProfiles();
            cut.replace(cut.size() - zeroed, zeroed, QByteArray(zeroed, '\0'));
            QTest::addRow("ten profiles, last %d bytes zeroed", zeroed) << cut;
        }
    }
    void unreadableProfileIsKeptAsideAndReplaced()
    {
        QFETCH(QByteArray, damaged);
        Page p;
        QDir().mkpath(p.folder());
        QByteArray bytes = damaged;
        if (bytes.isEmpty()) {
            // A profile file of two profiles, cut in half.
            p.xml.createFile(p.path());
            p.xml.addProfileConfig(p.path(), "1", "Profile1", "", "", 0);
            p.xml.addProfileConfig(p.path(), "2", "Profile2", "", "", 0);
            bytes = readAll(p.file());
            bytes.truncate(bytes.size() / 2);
        }
        writeAll(p.file(), bytes);

        p.load();

        const QStringList aside = QDir(p.folder()).entryList({ "quorexProFile.xml.damaged-*" });
        QCOMPARE(aside.size(), 1);
        QVERIFY(QRegularExpression("^quorexProFile\\.xml\\.damaged-\\d{8}-\\d{6}$")
                    .match(aside.first())
                    .hasMatch());
        QCOMPARE(readAll(p.folder() + "/" + aside.first()), bytes);
        IndexNameList profiles;
        p.xml.listProfileConfigs(p.path(), profiles);
        QCOMPARE(profiles.size(), 1);
        QCOMPARE(QByteArray(profiles.first().name), QByteArray("Profile1"));
        // Loaded while the page was not on screen: the notice waits until it is.
        QCOMPARE(notice(p), QString());
        p.page.show();
        QTRY_COMPARE(notice(p),
            QString("The profile file could not be read; it was kept as %1 and a new one was made")
                .arg(p.folder() + "/" + aside.first()));
        QVERIFY(logText().contains(("Profile file could not be read: " + p.file()).toUtf8()));

        // Changes reach the new file, with their own toast once the file's notice has been
        // seen whole; nothing is set aside again.
        ui(p)->pushButton_Add->click();
        QTRY_COMPARE_WITH_TIMEOUT(notice(p), QString("Add profile successful"), 20000);
        p.xml.listProfileConfigs(p.path(), profiles);
        QCOMPARE(profiles.size(), 2);
        p.load();
        QCOMPARE(QDir(p.folder()).entryList({ "quorexProFile.xml.damaged-*" }), aside);
    }

    // Profiles that parse but that the page cannot use as they are, then a lighting change
    // and a key record: each change is in the file afterwards, or the failure notice shows
    // and the log names the file; the file's first bytes are still there, in place or
    // kept aside.
    void unusableProfileEndsSavedOrTold_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("saved");
        QTest::newRow("another root element") << "root" << true;
        QTest::newRow("profileIndex 2147483647") << "2147483647" << true;
        QTest::newRow("profileIndex -7") << "-7" << true;
        QTest::newRow("config index not a number") << "config" << true;
        QTest::newRow("every number garbled") << "numbers" << true;
        QTest::newRow("folder in the file's place") << "folder" << false;
        QTest::newRow("cut in half in a read-only folder") << "read-only" << false;
    }
    void unusableProfileEndsSavedOrTold()
    {
        QFETCH(QString, damage);
        QFETCH(bool, saved);
        const QPair<QByteArray, QByteArray> made = firstProfileFile();
        Page p;
        giveSerial(p, made.second);
        QByteArray bytes = made.first;
        if (damage == "root") {
            bytes.replace("<Parameters", "<Settings").replace("</Parameters>", "</Settings>");
        } else if (damage == "2147483647" || damage == "-7") {
            bytes.replace("profileIndex=\"1\"", "profileIndex=\"" + damage.toUtf8() + "\"");
        } else if (damage == "config") {
            bytes.replace("<config index=\"1\"", "<config index=\"one\"");
        } else if (damage == "numbers") {
            bytes = QString::fromUtf8(bytes)
                        .replace(QRegularExpression("=\"(-?\\d+)\""), "=\"#\\1?\"")
                        .toUtf8();
        } else if (damage == "read-only") {
            bytes.truncate(bytes.size() / 2);
        }
        QVERIFY(bytes != made.first || damage == "folder");
        QDir().mkpath(p.folder());
        const testsupport::KeptPermissions keptFolder(p.folder());
        if (damage == "folder")
            QVERIFY(QDir().mkpath(p.file()));
        else
            writeAll(p.file(), bytes);
        if (damage == "read-only")
            QFile::setPermissions(p.folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);

        p.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.page));
        p.load();
        if (!saved) {
            QTRY_COMPARE(notice(p),
                QString("The profile file cannot be used; changes to it will not be saved"));
            QVERIFY(logText().contains(p.file().toUtf8()));
        }

        // A lighting change and a key record.
        ui(p)->pushButton_Led->click();
        ui(p)->toolButton_Static->click();
        p.page.m_colorWheelTool->findChild<QPushButton *>("pushButton_OK")->click();
        if (!saved)
            QTRY_COMPARE(notice(p), QString("The change could not be saved"));
        p.page.m_notice->showNotice(QString(), QPoint());
        p.page.onKeyboardClicked(41, "Esc");
        ui(p)->toolButton_RemapKey->click();
        QCOMPARE(p.page.m_changeKeyPage->currentKeyCode(), 41);
        p.page.m_changeKeyPage->saveKeyRecord(DChangeKeyPage::OperateType, "4");
        QFile::setPermissions(
            p.folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        if (saved) {
            const QByteArray key = QByteArray::number(p.xml.readProfileIndex(p.path()));
            QVERIFY(p.xml.hasKeyRecord(p.path(), key.constData(), "41"));
            // Static is effect 0 of the keys' zone.
            QCOMPARE(p.xml.readLightUsingIndex(p.path(), key.constData(), 0), 0);
            QVERIFY(readAll(p.file()) != bytes);
        } else {
            QTRY_COMPARE(notice(p), QString("The change could not be saved"));
            QVERIFY(logText().contains(("XML save failed: " + p.file()).toUtf8()));
        }
        if (damage != "folder")
            QVERIFY2(!holding(p.folder(), bytes).isEmpty(), "the first bytes are gone");
        else
            QVERIFY(QFileInfo(p.file()).isDir());
    }

    // A profile whose document is followed by junk: the junk goes, the settings stay, and
    // the whole file is kept aside first.
    void trailingContentIsKeptAsideAndTheProfileKept()
    {
        const QPair<QByteArray, QByteArray> made = firstProfileFile();
        Page p;
        giveSerial(p, made.second);
        QByteArray bytes = made.first;
        bytes.replace("name=\"Profile1\"", "name=\"Mine\"");
        QByteArray junk;
        for (int i = 0; junk.size() < 4096; ++i)
            junk += " <>&x\xff\x01\n"[i % 8];
        bytes += junk;
        QDir().mkpath(p.folder());
        writeAll(p.file(), bytes);

        p.load();

        const QStringList aside = QDir(p.folder()).entryList({ "quorexProFile.xml.damaged-*" });
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readAll(p.folder() + "/" + aside.first()), bytes);
        ProfileInfo info;
        p.xml.readProfileInfo(p.path(), "1", &info);
        QCOMPARE(QByteArray(info.name), QByteArray("Mine"));
        QVERIFY(!readAll(p.file()).contains(junk));
        p.page.show();
        QTRY_COMPARE(notice(p),
            QString("The file quorexProFile.xml had extra bytes at its end; a copy was kept as %1")
                .arg(p.folder() + "/" + aside.first()));
    }

    // The notice of a profile loaded while the home page shows waits for the device page of
    // that device, and shows once.
    void noticeWaitsUntilThePageShowsTheDevice()
    {
        const QPair<QByteArray, QByteArray> made = firstProfileFile();
        Page p;
        giveSerial(p, made.second);
        QDir().mkpath(p.folder());
        writeAll(p.file(), made.first.left(made.first.size() / 2));
        p.load();
        QCOMPARE(notice(p), QString());
        // Replugged while the page is hidden: the notice still waits.
        p.load();
        QCOMPARE(notice(p), QString());

        p.page.show();
        QTRY_VERIFY(notice(p).startsWith("The profile file could not be read; it was kept as"));
        QCOMPARE(p.page.m_notice->waitingCount(), 0);
        QTest::mousePress(p.page.m_notice, Qt::LeftButton, {}, QPoint(3, 10));
        p.page.hide();
        p.page.show();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(p.page.m_notice->isHidden());
        QCOMPARE(p.page.m_notice->waitingCount(), 0);
    }

    // Three file notices raised on the page, the page left after the first: the others are
    // not used up while nobody sees them, and all three have been seen once it is back.
    void fileNoticesWaitWhileThePageIsLeft()
    {
        Page p;
        p.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.page));
        QPropertyAnimation *fade = p.page.m_notice->findChild<QPropertyAnimation *>();
        const QStringList texts { "first file notice", "second file notice", "third file notice" };
        for (const QString &text : texts)
            p.page.noticeProfileFile(text);
        QStringList seen { notice(p) };
        fade->setCurrentTime(2300);
        QCOMPARE(notice(p), texts.at(1));
        p.page.hide();
        // However long the page stays away, nothing is used up meanwhile.
        fade->setCurrentTime(2300);
        QCoreApplication::processEvents();
        QVERIFY(!p.page.m_notice->isVisible());
        p.page.show();
        for (int i = 1; i < texts.size(); ++i) {
            QTRY_VERIFY(p.page.m_notice->isVisible());
            QCOMPARE(p.page.m_notice->opacity(), 1.0);
            seen << notice(p);
            fade->setCurrentTime(2300);
        }
        QCOMPARE(seen, texts);
        QCOMPARE(p.page.m_notice->waitingCount(), 0);
    }

    // A read-only profile file whose profileIndex names no profile, loaded at start and at
    // two replugs: the first profile is used each time though the file cannot take it, the
    // user is told once, and the file as it was is kept aside once.
    void readOnlyProfileWithABadIndex()
    {
        const QPair<QByteArray, QByteArray> made = firstProfileFile();
        Page p;
        giveSerial(p, made.second);
        QByteArray bytes = made.first;
        bytes.replace("profileIndex=\"1\"", "profileIndex=\"2147483647\"");
        QVERIFY(bytes != made.first);
        QDir().mkpath(p.folder());
        writeAll(p.file(), bytes);
        const testsupport::KeptPermissions keptFile(p.file());
        QFile::setPermissions(p.file(), QFileDevice::ReadOwner);
        p.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.page));

        for (int load = 0; load < 3; ++load) {
            // The reports of the load before have landed: these are this load's.
            if (load > 0)
                QVERIFY(simhid::waitUntilWritten(p.device));
            const int from = simhid::written(p.device).size();
            if (load == 0) {
                p.load();
            } else {
                p.page.updateHidDeviceList(p.page.getHidDeviceList());
                p.page.handleHidDeviceChange(true, "hidPath");
            }
            QCOMPARE(p.page.m_currentProfileIndex, 1);
            // The profile's lighting reaches the keyboard at load.
            QTRY_VERIFY_WITH_TIMEOUT(!writtenSince(p.device, from, 0x07).isEmpty(), 20000);
            if (load == 0) {
                QTRY_COMPARE(notice(p),
                    QString("The profile file cannot be changed; changes to it will not be saved"));
                QTest::mousePress(p.page.m_notice, Qt::LeftButton, {}, QPoint(3, 10));
            }
            QCoreApplication::processEvents();
            QVERIFY2(p.page.m_notice->isHidden(), qPrintable(notice(p)));
            QCOMPARE(p.page.m_notice->waitingCount(), 0);
        }
        QCOMPARE(readAll(p.file()), bytes);
        const QStringList aside = QDir(p.folder()).entryList({ "quorexProFile.xml.damaged-*" });
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readAll(p.folder() + "/" + aside.first()), bytes);
        QVERIFY(logText().contains("names no profile; profile 1 used"));

        // The light switch sends the first profile's effect, switched off.
        QVERIFY(simhid::waitUntilWritten(p.device));
        const int from = simhid::written(p.device).size();
        ui(p)->pushButton_LightOnOff->click();
        QTRY_VERIFY_WITH_TIMEOUT(!writtenSince(p.device, from, 0x07).isEmpty(), 20000);
        QCOMPARE(int(writtenSince(p.device, from, 0x07).first().at(17)), 1);
    }

    // A settings document followed by junk in the profile's place: one copy aside, holding
    // the user's bytes as they were, and one notice naming it.
    void otherDocumentWithJunkIsKeptAsideOnce()
    {
        const QPair<QByteArray, QByteArray> made = firstProfileFile();
        Page p;
        giveSerial(p, made.second);
        QByteArray bytes = made.first;
        bytes.replace("<Parameters", "<Settings").replace("</Parameters>", "</Settings>");
        bytes += "junk";
        QDir().mkpath(p.folder());
        writeAll(p.file(), bytes);

        p.load();

        const QStringList aside = QDir(p.folder()).entryList({ "quorexProFile.xml.damaged-*" });
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readAll(p.folder() + "/" + aside.first()), bytes);
        QVERIFY(readAll(p.file()).contains("<Parameters"));
        QCOMPARE(p.page.m_keptProfileNotices.value(p.file()).size(), 1);
        p.page.show();
        QTRY_COMPARE(notice(p),
            QString("The profile file could not be read; it was kept as %1 and a new one was made")
                .arg(p.folder() + "/" + aside.first()));
        QCOMPARE(p.page.m_notice->waitingCount(), 0);
    }

    // A damaged profile set aside on a full disk: no new file could be made, and the notice
    // says so instead of claiming one.
    void damagedProfileOnAFullDisk()
    {
        const QPair<QByteArray, QByteArray> made = firstProfileFile();
        Page p;
        giveSerial(p, made.second);
        const QByteArray half = made.first.left(made.first.size() / 2);
        QDir().mkpath(p.folder());
        writeAll(p.file(), half);
        p.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.page));

        XmlFile::setWriteError(ENOSPC);
        p.load();
        XmlFile::setWriteError(0);

        QVERIFY(!QFile::exists(p.file()));
        const QStringList aside = QDir(p.folder()).entryList({ "quorexProFile.xml.damaged-*" });
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readAll(p.folder() + "/" + aside.first()), half);
        QTRY_COMPARE(notice(p),
            QString("The profile file could not be read; it was kept as %1, but no new one could "
                    "be made: changes will not be saved")
                .arg(p.folder() + "/" + aside.first()));
        QCoreApplication::processEvents();
        QCOMPARE(p.page.m_notice->waitingCount(), 0);
        QVERIFY(logText().contains(("Profile file could not be made anew: " + p.file()).toUtf8()));
        QVERIFY(logText().contains(std::strerror(ENOSPC)));
    }

    void loadingAnUnchangedProfileWritesNothing()
    {
        QByteArray bytes;
        QString file;
        QByteArray serial;
        {
            Page first;
            first.load();
            file = first.file();
            serial = simhid::facts(first.device).serial;
            simhid::unplug(first.device);
        }
        // An hour back, so that any rewrite shows in the time.
        struct utimbuf times
        {
            std::time(nullptr) - 3600, std::time(nullptr) - 3600
        };
        ::utime(QFile::encodeName(file).constData(), &times);
        bytes = readAll(file);
        const qint64 before = modified(file);

        // The same keyboard plugged in again.
        Page again;
        simhid::DeviceFacts facts = simhid::facts(again.device);
        facts.serial = serial;
        simhid::setFacts(again.device, facts);
        again.load();
        QCOMPARE(again.file(), file);
        QCOMPARE(readAll(file), bytes);
        QCOMPARE(modified(file), before);
    }

    void failedSaveShowsTheFailureToast()
    {
        Page p;
        p.load();
        const QString folder = p.folder();
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const QByteArray before = readAll(p.file());

        ui(p)->pushButton_Add->click();
        QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        QCOMPARE(notice(p), QString("The change could not be saved"));
        QCOMPARE(readAll(p.file()), before);
        QVERIFY(logText().contains(("XML save failed: " + p.file()).toUtf8()));
    }

    void failedSaveWithoutAToastOfItsOwnIsShown()
    {
        Page p;
        p.load();
        p.page.m_notice->showNotice(QString(), QPoint());
        QFile::setPermissions(p.file(), QFileDevice::ReadOwner);
        p.xml.writeProfileIndex(p.path(), 3);
        QFile::setPermissions(p.file(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QTRY_COMPARE(notice(p), QString("The change could not be saved"));
    }
};

QTEST_MAIN(TestDevicePageFiles)
#include "test_devicepagefiles.moc"
