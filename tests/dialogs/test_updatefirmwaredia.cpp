/*
 * Exercises the firmware update dialog against simulated HID keyboards and a simulated bootloader,
 * driving it the way its opener and upgrade worker would. Most slots build a Keyboards fixture,
 * hand the dialog one candidate row per keyboard plus a map from device path to opened link
 * through setDeviceList, then click a row's Update button to start it. Outcome calls
 * (setUpgradeProgress, setUpgradeSucceeded, setUpgradeFailed) are often made from a std::thread,
 * and QTRY checks then spin the event loop until their effect reaches the GUI thread. init resets
 * the simulated HID state before every slot, and the product and like-name maps set once in
 * initTestCase decide the names the rows show.
 */
#include "cbnotice.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "dialogstyles.h"
#include "dupdatefirmwaredia.h"
#include "firmwareupgrader.h"
#include "hidcmdframe.h"
#include "mainhidinterface.h"
#include "roundedprogressbar.h"
#include "simbootloader.h"
#include "simhid.h"
#include "simwait.h"
#include "updatefirmwareinfoitem.h"
#include "widgetstyles.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

#include <memory>
#include <thread>

// The firmware update dialog with rows on simulated keyboards: starting a row, the
// reports of the upgrade worker from another thread, closing, and the ways an upgrade can
// fail without the dialog locking up.
namespace {

// Builds a candidate row for one device path and model, always with current version "V1.01" and
// new version "V1.02.00"; currentVersionAfterTheOutcome expects exactly these two strings, so
// changing them here means changing its data rows too.
HidFirmwareInfo candidate(const QString &path, const QByteArray &model)
{
    HidFirmwareInfo info;
    HidTextField::copy(info.chipFamily, "VCA108");
    HidTextField::copy(info.hidName, model);
    HidTextField::copy(info.firmwareVersion, "V1.01");
    HidTextField::copy(info.newVersion, "V1.02.00");
    HidTextField::copy(info.hidPath, path.toLatin1());
    return info;
}

// Two simulated keyboards, each opened through a device link.
struct Keyboards
{
    // Plugs two keyboards and opens a link for each, with index i matching the position in devices
    // and owned, so candidate row n belongs to owned[n]. The QTRY waits poll the event loop until
    // both HID interfaces are open and both serial numbers have been read, because several slots
    // compare a row's serial number against the link's.
    Keyboards()
    {
        for (int i = 0; i < 2; ++i) {
            devices << simhid::plugKeyboard("VK108");
            auto link = std::make_unique<DDeviceKeyboardLink>(i);
            hidStructInfo info;
            HidTextField::copy(info.hidPath, simhid::path(devices.last()).toLatin1());
            HidTextField::copy(info.hidName, "VK108");
            link->openDevice(info);
            // The raw pointer must be taken before the move on the next line, which leaves link
            // empty; the map holds non-owning pointers whose lifetime is that of owned.
            links.insert(simhid::path(devices.last()), link.get());
            owned.push_back(std::move(link));
        }
        QTRY_VERIFY(owned[0]->getHidInterface() && owned[0]->getHidInterface()->isHidOpen());
        QTRY_VERIFY(owned[1]->getHidInterface() && owned[1]->getHidInterface()->isHidOpen());
        QTRY_VERIFY(
            !owned[0]->getSerialNumber().isEmpty() && !owned[1]->getSerialNumber().isEmpty());
    }
    // Closes each interface that was opened while the links still exist; the unique_ptrs destroy
    // the links only after this body.
    ~Keyboards()
    {
        for (auto &link : owned)
            if (link->getHidInterface())
                link->getHidInterface()->hidClose();
    }
    // Same order as devices, so row 0 is the first keyboard and row 1 the second.
    QList<HidFirmwareInfo> candidates() const
    {
        return { candidate(simhid::path(devices.at(0)), "VK108"),
            candidate(simhid::path(devices.at(1)), "VK108") };
    }

    // Handles returned by simhid::plugKeyboard, turned into device paths with simhid::path.
    QList<int> devices;
    // Keyed by the same path string the candidates carry, which is how the dialog finds a row's
    // link.
    QMap<QString, DDeviceKeyboardLink *> links;
    std::vector<std::unique_ptr<DDeviceKeyboardLink>> owned;
};

// Looks the button up by object name; returns nullptr if the row has no such child.
QPushButton *updateButton(UpdateFirmwareInfoItem *row)
{
    return row->findChild<QPushButton *>("pushButton_Update");
}

} // namespace

class TestUpdateFirmwareDia : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // VK68 maps to an empty product name, so its row shows only the like name ("Swift 68"),
        // while VK108 rows get "Velmark Strike 108"; a model in neither map (VX01) shows the raw
        // model text.
        DDataManager::getInstance()->setProductNameMap({ { "VK108", "Velmark" }, { "VK68", "" } });
        DDataManager::getInstance()->setLikeNameMap(
            { { "VK108", "Strike 108" }, { "VK68", "Swift 68" } });
    }
    // Each slot plugs its own devices, so state from a previous slot must not leak into reads such
    // as writtenWith.
    void init() { simhid::reset(); }

    // Each row pins the exact value progressPercent must return for total blocks and blocks done;
    // the two zero-total rows require 0 rather than a division by zero, even when done exceeds
    // total.
    void progress_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("percent");
        QTest::newRow("1/3") << 3 << 1 << 33;
        QTest::newRow("2/3") << 3 << 2 << 66;
        QTest::newRow("682/683") << 683 << 682 << 99;
        QTest::newRow("683/683") << 683 << 683 << 100;
        QTest::newRow("53/100") << 100 << 53 << 52;
        QTest::newRow("59/100") << 100 << 59 << 58;
        QTest::newRow("1/683") << 683 << 1 << 0;
        QTest::newRow("no blocks") << 0 << 0 << 0;
        QTest::newRow("no blocks, one done") << 0 << 1 << 0;
    }
    // Progress reported from the worker's thread reaches the started row on the GUI thread.
    void progress()
    {
        QFETCH(int, total);
        QFETCH(int, done);
        QFETCH(int, percent);
        Keyboards keyboards;
        DUpdateFirmwareDia dialog;
        dialog.setDeviceList(keyboards.candidates(), keyboards.links);
        UpdateFirmwareInfoItem *row = dialog.items().first();
        // Seeds a value no data row expects, so a report that never landed shows up as a mismatch
        // instead of passing.
        row->setProgressNum(7);
        updateButton(row)->click();
        QThread *slotThread = nullptr;
        // The dialog is the context object, so the lambda runs in the dialog's thread and records
        // which thread that was.
        connect(&dialog, &DUpdateFirmwareDia::sigUpgradeProgress, &dialog,
            [&slotThread] { slotThread = QThread::currentThread(); });
        // The call is made from a foreign thread and joined before waiting, so any work it posts
        // is already queued when QTRY_COMPARE starts processing events.
        std::thread worker([&] { dialog.setUpgradeProgress(total, done); });
        worker.join();
        QTRY_COMPARE(slotThread, QThread::currentThread());
        QCOMPARE(row->progressValue(), percent);
        QCOMPARE(row->progressText(), QString::number(percent) + '%');
        // The static helper must agree with what the row displays for the same inputs.
        QCOMPARE(DUpdateFirmwareDia::progressPercent(total, done), percent);
    }

    void rowsShowTheirDevices()
    {
        Keyboards keyboards;
        QList<HidFirmwareInfo> list = keyboards.candidates();
        // These two paths are not keys in keyboards.links, so their rows have no link.
        list << candidate("\\\\?\\hid#gone", "VK68") << candidate("\\\\?\\hid#other", "VX01");
        DUpdateFirmwareDia dialog;
        dialog.setDeviceList(list, keyboards.links);
        // One row per candidate, including the two without a link.
        QCOMPARE(dialog.items().size(), 4);
        QCOMPARE(dialog.items().at(0)->likeNameText(), QStringLiteral("Velmark Strike 108"));
        QCOMPARE(dialog.items().at(0)->getSerialNumber(), keyboards.owned[0]->getSerialNumber());
        // Without a link: shown, but cannot be started.
        UpdateFirmwareInfoItem *orphan = dialog.items().at(2);
        QCOMPARE(orphan->likeNameText(), QStringLiteral("Swift 68"));
        QVERIFY(!updateButton(orphan)->isEnabled());
        QSignalSpy starts(&dialog, &DUpdateFirmwareDia::sigStartHidUpgrade);
        updateButton(orphan)->click();
        // A disabled QPushButton ignores click(), but emitting clicked directly bypasses that, so
        // the dialog itself must refuse to start a row without a link.
        emit updateButton(orphan)->clicked();
        QCOMPARE(starts.count(), 0);
        // Nothing started, so closing is allowed.
        QVERIFY(dialog.canClose());
        QCOMPARE(dialog.items().at(3)->likeNameText(), QStringLiteral("VX01"));

        // Clearing the list removes every row; the rows go through deleteLater, so deferred
        // deletes must be flushed before counting the dialog's children.
        dialog.setDeviceList({}, {});
        QVERIFY(dialog.items().isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(dialog.findChildren<UpdateFirmwareInfoItem *>().size(), 0);
    }

    // The opener hears of the device before its one enter-bootloader report is queued;
    // a second click sends nothing and the other rows are disabled.
    void startingARow()
    {
        Keyboards keyboards;
        DUpdateFirmwareDia dialog;
        dialog.setDeviceList(keyboards.candidates(), keyboards.links);
        // The second keyboard, matching row 1 below.
        const int kb = keyboards.devices.at(1);
        QStringList started;
        // The slot records, at the moment of the signal, how many 0x0B reports the keyboard has
        // received; the trailing "0" in the expected list proves the signal comes before the
        // report is written.
        connect(&dialog, &DUpdateFirmwareDia::sigStartHidUpgrade, &dialog,
            [&](QString path, QString sn, QString model) {
                started << path << sn << model
                        << QString::number(simhid::writtenWith(kb, 0x0B).size());
            });
        UpdateFirmwareInfoItem *row = dialog.items().at(1);
        updateButton(row)->click();
        // The second click on a running row must neither emit the start signal again nor queue
        // another report.
        updateButton(row)->click();
        QCOMPARE(started,
            QStringList({ simhid::path(kb), keyboards.owned[1]->getSerialNumber(), "VK108", "0" }));
        // The report is queued, so it appears only once events are processed.
        QTRY_COMPARE(simhid::writtenWith(kb, 0x0B).size(), 1);
        // Waits for a later handshake write on the same keyboard, then confirms that only one 0x0B
        // report went out: the bytes 01 0B padded with 62 zero bytes to 64.
        QVERIFY(simhid::waitForNextWrite(kb, ShakeHands0x01Cmd));
        QCOMPARE(simhid::writtenWith(kb, 0x0B),
            QList<QByteArray>({ QByteArray::fromHex("010B") + QByteArray(62, '\0') }));
        QVERIFY(simhid::writtenWith(keyboards.devices.at(0), 0x0B).isEmpty());
        // The other row is locked while one runs, but the started row's button stays enabled and
        // simply ignores clicks.
        QVERIFY(!updateButton(dialog.items().at(0))->isEnabled());
        QVERIFY(updateButton(row)->isEnabled());
        QCOMPARE(dialog.getHidInterface(), keyboards.owned[1]->getHidInterface());
        // A running upgrade keeps the dialog from closing.
        QVERIFY(!dialog.canClose());

        // Success: the row completes, every button works again, closing is allowed.
        std::thread worker([&] { dialog.setUpgradeSucceeded(); });
        worker.join();
        QVERIFY(dialog.canClose());
        QTRY_VERIFY(row->isShowingSuccess());
        QVERIFY(updateButton(dialog.items().at(0))->isEnabled());
        QCOMPARE(dialog.findChild<CbNotice *>()->text(), QStringLiteral("Upgrade successful"));
    }

    void closing_data()
    {
        QTest::addColumn<int>("how"); // 0 Close button, 1 Escape, 2 close request
        QTest::newRow("close button") << 0;
        QTest::newRow("escape") << 1;
        QTest::newRow("close request") << 2;
    }
    // Each data row closes the dialog a different way: the Close button, the Escape key, or a
    // plain close request.
    void closing()
    {
        QFETCH(int, how);
        Keyboards keyboards;
        QWidget window;
        window.resize(1200, 800);
        window.show();
        // QPointer becomes null once the dialog is deleted, which is how the slot sees the
        // deferred deletion happen.
        QPointer<DUpdateFirmwareDia> dialog = new DUpdateFirmwareDia(&window);
        dialog->setDeviceList(keyboards.candidates(), keyboards.links);
        QSignalSpy closes(dialog.data(), &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose);
        // The opener deletes the dialog after the dialog's own close step.
        connect(dialog.data(), &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose, &window,
            [&dialog] { dialog->deleteLater(); });
        dialog->setWindowModality(Qt::WindowModal);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
        const auto tryClose = [&] {
            if (how == 0)
                dialog->findChild<QPushButton *>("pushButton_Close")->click();
            else if (how == 1)
                QTest::keyClick(dialog.data(), Qt::Key_Escape);
            else
                dialog->close();
        };

        // While upgrading nothing closes the dialog.
        updateButton(dialog->items().first())->click();
        tryClose();
        // Flushes deferred deletes and pending events so that a close or deletion wrongly
        // scheduled by tryClose would already have happened before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(closes.count(), 0);

        // After the outcome the same way closes it, once.
        dialog->setUpgradeFailed();
        tryClose();
        // The close signal is emitted synchronously by the close step, exactly once.
        QCOMPARE(closes.count(), 1);
        // The deletion is deferred, so it needs the event loop to run.
        QTRY_VERIFY(dialog.isNull());
    }

    // No device list is set: the dialog must close with zero rows and nothing started.
    void closeBeforeAnyStart()
    {
        QWidget window;
        QPointer<DUpdateFirmwareDia> dialog = new DUpdateFirmwareDia(&window);
        QSignalSpy closes(dialog.data(), &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose);
        connect(dialog.data(), &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose, &window,
            [&dialog] { dialog->deleteLater(); });
        dialog->show();
        dialog->findChild<QPushButton *>("pushButton_Close")->click();
        QCOMPARE(closes.count(), 1);
        QTRY_VERIFY(dialog.isNull());
    }

    // While its upgrade runs, the started row's Update button (kept enabled) shows that it
    // takes no click: its picture differs from the ready one at 0 %, during the progress and
    // after a failure (which leaves the row started), in every theme; a success ends it.
    void runningUpgradeLooksBusy_data()
    {
        QTest::addColumn<int>("theme");
        for (int theme = 0; theme < 5; ++theme)
            QTest::addRow("theme %d", theme) << theme;
    }
    void runningUpgradeLooksBusy()
    {
        QFETCH(int, theme);
        // Loaded before the dialog is built, and reset to theme 0 at the end so later slots start
        // from the default theme.
        DDataManager::getInstance()->loadThemeConfig(theme);
        Keyboards keyboards;
        DUpdateFirmwareDia dialog;
        dialog.setDeviceList(keyboards.candidates(), keyboards.links);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        UpdateFirmwareInfoItem *row = dialog.items().first();
        QPushButton *button = updateButton(row);
        // The button's picture while ready, the reference every later picture is compared against.
        const QImage ready = button->grab().toImage();
        QVERIFY(!row->looksBusy());

        button->click();
        QVERIFY(row->looksBusy());
        QVERIFY(button->isEnabled());
        // The row stays enabled but signals it is busy through its cursor and its look.
        QCOMPARE(button->cursor().shape(), Qt::BusyCursor);
        const QImage atZero = button->grab().toImage();
        QVERIFY(atZero != ready);
        // Twelve of one hundred blocks; the picture must stay the same as at 0 % while progress
        // moves.
        dialog.setUpgradeProgress(100, 12);
        QTRY_VERIFY(row->progressValue() > 0);
        QCOMPARE(button->grab().toImage(), atZero);
        // A failure leaves the row started: still busy, same cursor and picture.
        dialog.setUpgradeFailed();
        QTRY_COMPARE(dialog.findChild<CbNotice *>()->text(), QStringLiteral("Upgrade failed"));
        QVERIFY(row->looksBusy());
        QCOMPARE(button->cursor().shape(), Qt::BusyCursor);
        QCOMPARE(button->grab().toImage(), atZero);
        // The other row, disabled meanwhile, is not busy.
        QVERIFY(!dialog.items().at(1)->looksBusy());

        // A success after the failure ends the busy state; WA_SetCursor cleared means no explicit
        // cursor is left on the button.
        dialog.setUpgradeSucceeded();
        QTRY_VERIFY(row->isShowingSuccess());
        QVERIFY(!row->looksBusy());
        QVERIFY(!button->testAttribute(Qt::WA_SetCursor));
        DDataManager::getInstance()->loadThemeConfig(0);
    }

    // After a failure only Close works: the started row ignores clicks, the others stay
    // disabled.
    void afterAFailure()
    {
        Keyboards keyboards;
        DUpdateFirmwareDia dialog;
        dialog.setDeviceList(keyboards.candidates(), keyboards.links);
        UpdateFirmwareInfoItem *row = dialog.items().first();
        updateButton(row)->click();
        // Waits until the start has actually reached the keyboard before reporting the failure.
        QTRY_COMPARE(simhid::writtenWith(keyboards.devices.at(0), 0x0B).size(), 1);
        // The failure is reported from another thread; canClose is then checked without spinning
        // events.
        std::thread worker([&] { dialog.setUpgradeFailed(); });
        worker.join();
        QVERIFY(dialog.canClose());
        QTRY_COMPARE(dialog.findChild<CbNotice *>()->text(), QStringLiteral("Upgrade failed"));
        QSignalSpy starts(&dialog, &DUpdateFirmwareDia::sigStartHidUpgrade);
        updateButton(row)->click();
        updateButton(dialog.items().at(1))->click();
        QCOMPARE(starts.count(), 0);
        QVERIFY(!updateButton(dialog.items().at(1))->isEnabled());
        // After a later handshake write there is still only the one 0x0B report, so the ignored
        // clicks sent nothing to the device.
        QVERIFY(simhid::waitForNextWrite(keyboards.devices.at(0), ShakeHands0x01Cmd));
        QCOMPARE(simhid::writtenWith(keyboards.devices.at(0), 0x0B).size(), 1);
    }

    // A finished upgrade shows the version the keyboard runs now; a failed one keeps the
    // version it ran before.
    void currentVersionAfterTheOutcome_data()
    {
        QTest::addColumn<bool>("succeeded");
        QTest::addColumn<QString>("current");
        QTest::newRow("succeeded") << true << "V1.02.00";
        QTest::newRow("failed") << false << "V1.01";
    }

    void currentVersionAfterTheOutcome()
    {
        QFETCH(bool, succeeded);
        QFETCH(QString, current);
        Keyboards keyboards;
        DUpdateFirmwareDia dialog;
        dialog.setDeviceList(keyboards.candidates(), keyboards.links);
        UpdateFirmwareInfoItem *row = dialog.items().first();
        QCOMPARE(row->currentVersionText(), QStringLiteral("V1.01"));
        updateButton(row)->click();
        QTRY_COMPARE(simhid::writtenWith(keyboards.devices.at(0), 0x0B).size(), 1);
        std::thread worker([&] {
            if (succeeded)
                dialog.setUpgradeSucceeded();
            else
                dialog.setUpgradeFailed();
        });
        worker.join();
        // The outcome arrives from another thread, so the checks wait for it; the notice text
        // being set shows the outcome was applied.
        QTRY_VERIFY(dialog.canClose());
        QTRY_VERIFY(!dialog.findChild<CbNotice *>()->text().isEmpty());
        QCOMPARE(row->isShowingSuccess(), succeeded);
        QCOMPARE(row->currentVersionText(), current);
        // The row that was not started keeps its old version either way.
        QCOMPARE(dialog.items().at(1)->currentVersionText(), QStringLiteral("V1.01"));
    }

    // Every theme: the warning reads at 4.5:1 on the dialog, the row texts too, and the
    // progress bar's fill stands out from its track at 3:1.
    void readableInEveryTheme_data()
    {
        QTest::addColumn<int>("theme");
        for (int theme = 0; theme < 5; ++theme)
            QTest::newRow(qPrintable(QString::number(theme))) << theme;
    }

    void readableInEveryTheme()
    {
        QFETCH(int, theme);
        DDataManager *data = DDataManager::getInstance();
        data->loadThemeConfig(theme);
        // ThemeColorInfo is copied, so restoring theme 0 right away leaves colours unchanged and
        // keeps later slots on the default theme even if a check below fails.
        const ThemeColorInfo colours = data->getThemeColorInfo();
        data->loadThemeConfig(0);
        const QColor warning = DialogStyles::upgradeWarningColor(colours);
        // Turns the warning QColor into the "r,g,b" text form that WidgetStyles::contrast takes,
        // like the theme's own colour strings.
        const QString warningText = QStringLiteral("%1,%2,%3")
                                        .arg(warning.red())
                                        .arg(warning.green())
                                        .arg(warning.blue());
        // 4.5:1 is required for text and 3:1 for the bar's fill against its track.
        QVERIFY2(WidgetStyles::contrast(warningText, colours.UpgradeBgColor) >= 4.5,
            qPrintable(warningText + " on " + colours.UpgradeBgColor));
        QVERIFY(WidgetStyles::contrast(colours.TextCheckedColor, colours.UpgradeBgColor) >= 4.5);
        QVERIFY2(WidgetStyles::contrast(
                     colours.UpgradeProgressBarBottomColor, colours.UpgradeProgressBarTopColor)
                >= 3.0,
            qPrintable(colours.UpgradeProgressBarBottomColor + " on "
                + colours.UpgradeProgressBarTopColor));
        // The sheets carry these colours: fill and track, and the dialog's background.
        const DialogStyles::ProgressColors bar = DialogStyles::upgradeProgressColors(colours);
        QCOMPARE(bar.fill, WidgetStyles::themeColor(colours.UpgradeProgressBarBottomColor));
        QCOMPARE(bar.track, WidgetStyles::themeColor(colours.UpgradeProgressBarTopColor));
        QVERIFY(DialogStyles::upgradeBgSheet(colours).contains(
            "background-color:rgb(" + WidgetStyles::rgbText(colours.UpgradeBgColor) + ")"));
        // A coloured theme has a dialog of its own colours, not the dark theme's.
        if (theme == 2 || theme == 3) {
            data->loadThemeConfig(0);
            QVERIFY(WidgetStyles::rgbText(colours.UpgradeBgColor)
                != WidgetStyles::rgbText(data->getThemeColorInfo().UpgradeBgColor));
        }
    }

    // The row's progress bar shows its fill from the first percent on, as wide as the
    // share done (a pixel at least), inside the rounded track; none at 0 %.
    void progressFillFromFirstPercent_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("theme");
        for (int theme : { 0, 1 }) {
            for (int percent : { 0, 1, 5, 50, 100 })
                QTest::addRow("%d %% theme %d", percent, theme) << percent << theme;
        }
    }

    void progressFillFromFirstPercent()
    {
        QFETCH(int, percent);
        QFETCH(int, theme);
        DDataManager *data = DDataManager::getInstance();
        data->loadThemeConfig(theme);
        // Colours come from the tested theme, and the row is built while that theme is loaded; the
        // theme is then restored to 0, which the row must not need after construction.
        const DialogStyles::ProgressColors colours
            = DialogStyles::upgradeProgressColors(data->getThemeColorInfo());
        UpdateFirmwareInfoItem row;
        data->loadThemeConfig(0);
        row.resize(900, 60);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        auto *bar = row.findChild<RoundedProgressBar *>("progressBar");
        QVERIFY(bar);
        QCOMPARE(bar->height(), 18);
        QVERIFY2(bar->width() >= 60, qPrintable(QString::number(bar->width())));
        row.setProgressNum(percent);
        const QImage image = bar->grab().toImage();
        // Counts pixels on the middle line that equal the fill colour exactly; antialiased edge
        // pixels do not count, hence the tolerance of one below.
        const int middle = image.height() / 2;
        int filled = 0;
        int first = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, middle) == colours.fill) {
                ++filled;
                first = first < 0 ? x : first;
            }
        }
        // Expected fill width, e.g. 600 pixels at 5 % gives qRound(30.0) = 30; at 1 % on a
        // 60-pixel bar 0.6 rounds to 1, and the qMax keeps any non-zero percent at least one pixel
        // wide.
        const int wanted = percent == 0 ? 0 : qMax(1, qRound(image.width() * percent / 100.0));
        QVERIFY2(qAbs(filled - wanted) <= 1,
            qPrintable(
                QStringLiteral("%1 of %2, wanted %3").arg(filled).arg(image.width()).arg(wanted)));
        // The fill starts at the left edge of the bar.
        if (percent > 0)
            QCOMPARE(first, 0);
        // The track shows beyond the fill, and its rounded corners are not filled in.
        if (percent < 100)
            QCOMPARE(image.pixelColor(image.width() - 3, middle), colours.track);
        // A fill wider than both corners is rounded at its end as well.
        if (wanted >= 12)
            QVERIFY(image.pixelColor(wanted - 1, 0) != colours.fill);
        // The track's top corners are never painted with the fill, even at 100 %.
        QVERIFY(image.pixelColor(0, 0) != colours.fill);
        QVERIFY(image.pixelColor(image.width() - 1, 0) != colours.fill);
    }

    // The row's texts fit their room in the longest languages: the Upgrade button holds
    // its whole word and the success label replacing it too.
    void rowTextsFit_data()
    {
        QTest::addColumn<QString>("language");
        // An empty name means no translator is installed, so the source texts are used.
        QTest::newRow("English") << QString();
        QTest::newRow("German") << "German.qm";
        QTest::newRow("French") << "French.qm";
        QTest::newRow("Russian") << "Russian.qm";
    }

    void rowTextsFit()
    {
        QFETCH(QString, language);
        QTranslator translator;
        if (!language.isEmpty()) {
            // The translation directory comes from the build as VELMARK_TRANSLATION_DIR; loading
            // must succeed or the language is not really tested.
            QVERIFY(translator.load(language, VELMARK_TRANSLATION_DIR));
            QCoreApplication::installTranslator(&translator);
        }
        Keyboards keyboards;
        DUpdateFirmwareDia dialog;
        dialog.setDeviceList(keyboards.candidates(), keyboards.links);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        UpdateFirmwareInfoItem *row = dialog.items().first();
        QPushButton *button = updateButton(row);
        QLabel *done = row->findChild<QLabel *>("label_SuccessfulTip");
        // The word plus a 16-pixel margin must fit inside the button.
        QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) + 16 <= button->width());
        // The success label takes the button's place, so it must fit in the same width.
        QVERIFY(done->fontMetrics().horizontalAdvance(done->text()) <= button->width());
        // Inside the dialog, and the name clear of the progress caption.
        const QRect buttonArea(button->mapTo(&dialog, QPoint()), button->size());
        QVERIFY2(dialog.rect().contains(buttonArea),
            qPrintable(QStringLiteral("%1 %2").arg(buttonArea.right()).arg(dialog.width())));
        auto *name = row->findChild<QLabel *>("label_HidLikeName");
        auto *caption = row->findChild<QLabel *>("label_3");
        const int nameEnd = name->mapTo(row, QPoint(name->width(), 0)).x();
        // The caption's right edge minus its text width gives where its visible text starts,
        // assuming the text is right-aligned within the label.
        const int captionStart = caption->mapTo(row, QPoint(caption->width(), 0)).x()
            - caption->fontMetrics().horizontalAdvance(caption->text());
        // The name has the room the row leaves: shown whole, not elided.
        QCOMPARE(name->text(), row->likeNameText());
        // At least 8 pixels between the end of the name label and the caption text.
        QVERIFY2(captionStart - nameEnd >= 8,
            qPrintable(QStringLiteral("%1 %2").arg(nameEnd).arg(captionStart)));
        // Removing the translator is harmless for the English row, where none was installed.
        QCoreApplication::removeTranslator(&translator);
    }

    void closedTransportFailsAtOnce()
    {
        Keyboards keyboards;
        DUpdateFirmwareDia dialog;
        dialog.setDeviceList(keyboards.candidates(), keyboards.links);
        // The transport is closed before the start, so the dialog must fail within the click
        // rather than wait.
        keyboards.owned[0]->getHidInterface()->hidClose();
        QSignalSpy abandoned(&dialog, &DUpdateFirmwareDia::sigUpgradeAbandoned);
        updateButton(dialog.items().first())->click();
        QVERIFY(dialog.canClose());
        // The abandon signal and the writable close state both come synchronously from the click.
        QCOMPARE(abandoned.count(), 1);
        QTRY_COMPARE(dialog.findChild<CbNotice *>()->text(), QStringLiteral("Upgrade failed"));
    }

    // A bootloader that never appears: the dialog gives up after its watchdog, and the
    // upgrade engine told so starts nothing when the bootloader turns up after all.
    void bootloaderThatNeverAppears()
    {
        Keyboards keyboards;
        DUpdateFirmwareDia dialog;
        // A 200 ms watchdog keeps the wait short; the QTRY below waits up to its default timeout,
        // well beyond that.
        dialog.setWatchdogInterval(200);
        dialog.setDeviceList(keyboards.candidates(), keyboards.links);
        FirmwareUpgrader upgrader;
        upgrader.setSearchDelay(0);
        upgrader.setObserver(&dialog);
        // Only the path from the start signal is used; the model and serial number are fixed in
        // the lambda.
        connect(&dialog, &DUpdateFirmwareDia::sigStartHidUpgrade, &upgrader,
            [&upgrader](QString path) { upgrader.startUpgrade(candidate(path, "VK108"), "SN"); });
        // When the dialog gives up, the upgrader drops its pending upgrade.
        connect(&dialog, &DUpdateFirmwareDia::sigUpgradeAbandoned, &upgrader,
            &FirmwareUpgrader::cancelPending);
        updateButton(dialog.items().first())->click();
        // Same-thread connection, so the upgrader has the pending upgrade as soon as the click
        // returns.
        QVERIFY(upgrader.isUpgradePending());
        QVERIFY(!dialog.canClose());
        // Becomes closable only once the watchdog fires and the upgrade counts as failed.
        QTRY_VERIFY(dialog.canClose());
        QCOMPARE(dialog.findChild<CbNotice *>()->text(), QStringLiteral("Upgrade failed"));
        QVERIFY(!upgrader.isUpgradePending());

        const int bootloader = simhid::plugBootloader();
        // The bootloader is announced by hand after the dialog has given up.
        upgrader.onBootloaderArrived(simhid::path(bootloader));
        // Turned away at once: no worker, and no search left to run.
        QVERIFY(!upgrader.isRunning());
        // Flushes posted events and any queued work, so a start deferred through the event loop
        // would have run and written reports before the check.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(simhid::bootloaderReports(bootloader).isEmpty());
        QVERIFY(!upgrader.isRunning());
    }
};

// QTEST_MAIN creates the application object the widgets need and runs every private slot, calling
// init before each.
QTEST_MAIN(TestUpdateFirmwareDia)
#include "test_updatefirmwaredia.moc"
