// The profile file of a device as the page finds it: damaged, nested too deep, unchanged,
// or in a folder that refuses writes.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "cbnotice.h"
#include "ddatamanager.h"
#include "modeltables.h"
#include "simhid.h"
#include "xmlfile.h"
#include "xmlinterface.h"

#include <QDir>
#include <QStandardPaths>
#include <QtTest>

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
        QCOMPARE(notice(p),
            QString("The profile file could not be read; it was kept as %1 and a new one was made")
                .arg(aside.first()));
        QVERIFY(logText().contains(("Profile file could not be read: " + p.file()).toUtf8()));

        // Changes reach the new file, with their own toast; nothing is set aside again.
        ui(p)->pushButton_Add->click();
        QCOMPARE(notice(p), QString("Add profile successful"));
        p.xml.listProfileConfigs(p.path(), profiles);
        QCOMPARE(profiles.size(), 2);
        p.load();
        QCOMPARE(QDir(p.folder()).entryList({ "quorexProFile.xml.damaged-*" }), aside);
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
