#include "cbnotice.h"
#include "ddatamanager.h"
#include "ddevicepage.h"
#include "dmainwidget.h"
#include "dsettingsdia.h"
#include "dupdatefirmwaredia.h"
#include "fakeautostart.h"
#include "fakedevicechangenotifier.h"
#include "firmwareimage.h"
#include "firmwareupgrader.h"
#include "simbootloader.h"
#include "simhid.h"
#include "updatefirmwareinfoitem.h"

#include <QLoggingCategory>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

// The main window's firmware check and upgrade against the simulated keyboards and
// bootloader: the candidates, the dialog hand-over, and a whole upgrade.
namespace {

// A VK108 whose firmware is one version behind the shipped image.
int plugOutdatedKeyboard()
{
    const int kb = simhid::plugKeyboard("VK108");
    simhid::DeviceFacts facts = simhid::facts(kb);
    facts.infoText = "VCA108,0001,0002,0003,VK108,V1.01";
    simhid::setFacts(kb, facts);
    return kb;
}

// Runs `act` on the firmware dialog once the window shows it (from inside the dialog's
// own event loop), then makes sure it is closed.
void whenDialogOpens(DMainWidget &window, std::function<void(DUpdateFirmwareDia *)> act)
{
    auto *poll = new QTimer(&window);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, &window, [&window, poll, act] {
        DUpdateFirmwareDia *dialog = window.firmwareDialog();
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        act(dialog);
        if (window.firmwareDialog() == dialog && dialog->canClose())
            dialog->findChild<QPushButton *>("pushButton_Close")->click();
    });
    poll->start();
}

// Notes whether a trace line containing `text` was written while it lives.
class TraceWatch
{
public:
    explicit TraceWatch(const char *text)
    {
        s_text = text;
        s_seen = false;
        QLoggingCategory::setFilterRules(QStringLiteral("velmark.trace=true"));
        m_previous = qInstallMessageHandler(&TraceWatch::handle);
        s_previous = m_previous;
    }
    ~TraceWatch() { qInstallMessageHandler(m_previous); }
    bool seen() const { return s_seen.load(); }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &line)
    {
        if (line.contains(QLatin1String(s_text)))
            s_seen = true;
        if (s_previous)
            s_previous(type, context, line);
    }

    QtMessageHandler m_previous = nullptr;
    static inline const char *s_text = nullptr;
    static inline std::atomic<bool> s_seen { false };
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace

class TestFirmwareCheck : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeAutoStart> m_autoStart;
    std::unique_ptr<FakeDeviceChangeNotifier> m_notifier;

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("VelmarkKeyboard"));
        DDataManager::getInstance();
    }

    void init()
    {
        simhid::reset();
        m_autoStart = std::make_unique<FakeAutoStart>();
        m_notifier = std::make_unique<FakeDeviceChangeNotifier>();
    }

    void cleanup()
    {
        m_notifier.reset();
        m_autoStart.reset();
        simhid::reset();
    }

    void manualCheckWithoutCandidates()
    {
        simhid::plugKeyboard("VK108"); // carries the shipped version
        DMainWidget window;
        DSettingsDia *settings = new DSettingsDia(&window);
        connect(settings, &DSettingsDia::sigFirmwareUpgradeCheck, &window,
            &DMainWidget::onFirmwareUpgradeCheck);
        settings->show();
        QVERIFY(QTest::qWaitForWindowExposed(settings));
        QPushButton *check = settings->findChild<QPushButton *>("pushButton_UpgradeCheck");
        check->click();
        QCOMPARE(settings->notice()->text(), QStringLiteral("No upgradeable devices found"));
        // The answer leaves the button it answers in sight, inside the dialog.
        const QRect button(check->mapTo(settings, QPoint()), check->size());
        QVERIFY(settings->notice()->isVisible());
        QVERIFY(!settings->notice()->geometry().intersects(button));
        QVERIFY(settings->rect().contains(settings->notice()->geometry()));
        QVERIFY(window.firmwareCandidates().isEmpty());
        QVERIFY(!window.firmwareDialog());
        QVERIFY(window.findFirmwareCandidates(0));
        QVERIFY(!window.findFirmwareCandidates(1));
        delete settings;
    }

    // The automatic check after the first scan opens the dialog 1300 ms later; while it is
    // open, further checks rebuild the list but open no second dialog.
    void automaticCheckOpensOneDialog()
    {
        plugOutdatedKeyboard();
        QElapsedTimer clock;
        clock.start();
        DMainWidget window;
        window.resize(1280, 760);
        QVERIFY(DDataManager::getInstance()->isVersionChanged());
        QCOMPARE(window.firmwareCandidates().size(), 1);
        QCOMPARE(QByteArray(window.firmwareCandidates().first().newVersion), QByteArray("V1.02.00"));
        int rows = -1;
        qint64 openedAfter = 0;
        bool overlayShown = false;
        int dialogs = 0;
        whenDialogOpens(window, [&](DUpdateFirmwareDia *dialog) {
            openedAfter = clock.elapsed();
            rows = dialog->items().size();
            for (QWidget *overlay :
                window.findChildren<QWidget *>("widget", Qt::FindDirectChildrenOnly))
                overlayShown = overlayShown || !overlay->isHidden();
            QVERIFY(window.findFirmwareCandidates(1));
            QVERIFY(window.findFirmwareCandidates(0));
            // A timer of the same 1300 ms started after the automatic check's fires after
            // it: by then the check's opening has run.
            bool passed = false;
            QTimer::singleShot(1300, &window, [&passed] { passed = true; });
            QTRY_VERIFY_WITH_TIMEOUT(passed, 20000);
            dialogs = window.findChildren<DUpdateFirmwareDia *>().size();
        });
        QTRY_VERIFY_WITH_TIMEOUT(openedAfter > 0, 10000);
        QVERIFY2(openedAfter >= 1300, qPrintable(QString::number(openedAfter)));
        QCOMPARE(rows, 1);
        QVERIFY(overlayShown);
        QCOMPARE(dialogs, 1);
        QTRY_VERIFY(!window.firmwareDialog());
        QTRY_COMPARE(window.findChildren<DUpdateFirmwareDia *>().size(), 0);
    }

    // Update on a simulated VK108: the window learns which device, the keyboard gets one
    // enter-bootloader report, its bootloader then receives the whole image.
    void wholeUpgrade()
    {
        const int kb = plugOutdatedKeyboard();
        DMainWidget window;
        window.firmwareUpgrader()->setSearchDelay(0);
        const QString path = simhid::path(kb);
        QString serial;
        QStringList started;
        int bootloader = -1;
        bool complete = false;
        bool allEnabled = false;
        int progress = -1;
        QStringList versions; // current version offered, then after the upgrade
        whenDialogOpens(window, [&](DUpdateFirmwareDia *dialog) {
            QCOMPARE(dialog->items().size(), 1);
            UpdateFirmwareInfoItem *row = dialog->items().first();
            QCOMPARE(row->likeNameText(), QStringLiteral("Velmark Strike 108"));
            versions << row->currentVersionText();
            serial = row->getSerialNumber();
            connect(dialog, &DUpdateFirmwareDia::sigStartHidUpgrade, dialog,
                [&](QString p, QString sn, QString model) {
                    started << p << sn << model
                            << QString::number(simhid::writtenWith(kb, 0x0B).size());
                });
            simhid::BootloaderSwap swap(kb, [this](const QString &p) { m_notifier->arrive(p); });
            auto *update = row->findChild<QPushButton *>("pushButton_Update");
            update->click();
            update->click();
            QVERIFY(!dialog->canClose());
            QTRY_COMPARE(simhid::writtenWith(kb, 0x0B).size(), 1);
            QCOMPARE(simhid::writtenWith(kb, 0x0B).first(),
                QByteArray::fromHex("010B") + QByteArray(62, '\0'));

            // The keyboard restarts as its bootloader.
            QTRY_VERIFY(swap.bootloader() >= 0);
            bootloader = swap.bootloader();
            QTRY_VERIFY_WITH_TIMEOUT(row->isShowingSuccess(), 20000);
            progress = row->progressValue();
            versions << row->currentVersionText();
            complete = true;
            allEnabled = true;
            for (UpdateFirmwareInfoItem *r : dialog->items())
                allEnabled = allEnabled && r->findChild<QPushButton *>("pushButton_Update")->isEnabled();
            QTRY_VERIFY(dialog->canClose());
        });
        QTRY_VERIFY_WITH_TIMEOUT(complete, 30000);
        QCOMPARE(started, QStringList({ path, serial, "VK108", "0" }));
        QVERIFY(!serial.isEmpty());
        QCOMPARE(progress, 100);
        // The row shows what the keyboard runs now, not what it ran before.
        QCOMPARE(versions, QStringList({ "V1.01", "V1.02.00" }));
        QVERIFY(allEnabled);
        QCOMPARE(simhid::writtenWith(kb, 0x0B).size(), 1);
        QCOMPARE(simhid::bootloaderImage(bootloader),
            loadFirmwareImage(embeddedFirmwarePath("VK108"), firmwareGeometry("VCA108", "VK108")));
        QCOMPARE(simhid::bootloaderEndReports(bootloader), 1);
        QTRY_VERIFY(!window.firmwareDialog());
    }

    // The keyboard leaves for its bootloader, which never shows up: the dialog gives up
    // after its watchdog, and a bootloader arriving later starts no programming.
    void bootloaderThatNeverAppears()
    {
        const int kb = plugOutdatedKeyboard();
        DMainWidget window;
        window.firmwareUpgrader()->setSearchDelay(0);
        bool gaveUp = false;
        int late = -1;
        whenDialogOpens(window, [&](DUpdateFirmwareDia *dialog) {
            // The watchdog outlasts any wait for the keyboard to leave; once it has left,
            // the watchdog starts again with a short interval.
            dialog->setWatchdogInterval(60000);
            simhid::BootloaderSwap swap(kb, nullptr);
            swap.setBootloaderAppears(false);
            dialog->items().first()->findChild<QPushButton *>("pushButton_Update")->click();
            QTRY_VERIFY_WITH_TIMEOUT(swap.keyboardLeft(), 20000);
            QVERIFY(!dialog->canClose());
            dialog->setWatchdogInterval(300);
            QTRY_VERIFY_WITH_TIMEOUT(dialog->canClose(), 20000);
            gaveUp = dialog->findChild<CbNotice *>()->text() == QStringLiteral("Upgrade failed");
            QVERIFY(!window.firmwareUpgrader()->isUpgradePending());
            late = simhid::plugBootloader();
            const TraceWatch turnedAway("Bootloader arrived with no upgrade waiting for it");
            m_notifier->arrive(simhid::path(late));
            QTRY_VERIFY_WITH_TIMEOUT(turnedAway.seen(), 20000);
        });
        QTRY_VERIFY_WITH_TIMEOUT(gaveUp, 20000);
        // Logged like every other failure of the update.
        std::fflush(nullptr);
        QByteArray log;
        const QString logs
            = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/LogCollect";
        for (const QString &name : QDir(logs).entryList(QDir::Files)) {
            QFile file(logs + "/" + name);
            if (file.open(QIODevice::ReadOnly))
                log += file.readAll();
        }
        QVERIFY(log.contains("Firmware upgrade with "));
        QVERIFY(log.contains(" failed: the bootloader did not appear"));
        QVERIFY(simhid::bootloaderReports(late).isEmpty());
        QVERIFY(!window.firmwareUpgrader()->isRunning());
    }
};

QTEST_MAIN(TestFirmwareCheck)
#include "test_firmwarecheck.moc"
