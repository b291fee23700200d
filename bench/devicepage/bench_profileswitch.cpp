// Switching software profiles by a click on a profile row, on a simulated keyboard whose
// profile file holds 1, 10 or 50 full profiles: the time from the click to the last report
// queued (the click's handler queues every report before it returns), and the time until
// the keyboard has received the last of them.
#include "ddatamanager.h"
#include "ddevicepage.h"
#include "modeltables.h"
#include "percentile.h"
#include "profilefixture.h"
#include "profilelistitem.h"
#include "simhid.h"
#include "xmlinterface.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

class BenchProfileSwitch
{
public:
    static QString profilePath(DDevicePage &page) { return page.m_profileFilePath; }
    static QList<profileListItem *> rows(DDevicePage &page) { return page.m_profileItemList; }
};

namespace {

using testsupport::loadModelTables;

void press(QWidget *row)
{
    QMouseEvent event(QEvent::MouseButtonPress, QPoint(5, 5), row->mapToGlobal(QPoint(5, 5)),
        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(row, &event);
}

// Waits until the device has taken every report queued so far; the time of the last one.
qint64 lastWrittenNs(int device)
{
    int seen = -1;
    for (int quiet = 0; quiet < 20;) {
        QThread::msleep(1);
        QCoreApplication::processEvents();
        const int now = simhid::written(device).size();
        quiet = now == seen ? quiet + 1 : 0;
        seen = now;
    }
    const QList<simhid::Written> all = simhid::written(device);
    return all.isEmpty() ? 0 : all.last().atNs;
}

void BM_ProfileSwitchByClick(benchmark::State &state)
{
    simhid::reset();
    const int device = simhid::plugKeyboard();
    xmlInterface xml;
    DDevicePage page;
    page.setXmlInterface("", &xml);
    hidStructInfo info;
    HidTextField::copy(info.hidPath, simhid::path(device).toLatin1());
    HidTextField::copy(info.hidName, QByteArray("VK108"));
    info.kind = 0;
    page.updateHidDeviceList({ info });
    const int profiles = int(state.range(0));
    const QByteArray file = QFile::encodeName(BenchProfileSwitch::profilePath(page));
    profilefixture::buildFullProfileFile(file, profiles);
    page.loadProfileList(0);
    const QList<profileListItem *> rows = BenchProfileSwitch::rows(page);
    if (rows.size() != profiles) {
        state.SkipWithError("the profile file did not load");
        return;
    }

    std::vector<double> queued;
    std::vector<double> received;
    FileWriteCounter writes(file);
    writes.take();
    int next = 1 % rows.size();
    for (auto _ : state) {
        lastWrittenNs(device);
        simhid::clearWritten();
        QWidget *row = rows.at(next);
        next = (next + 1) % rows.size();
        const qint64 start = simhid::nowNs();
        QElapsedTimer clock;
        clock.start();
        press(row);
        const double handlerMs = clock.nsecsElapsed() / 1e6;
        state.PauseTiming();
        queued.push_back(handlerMs);
        received.push_back((lastWrittenNs(device) - start) / 1e6);
        state.ResumeTiming();
    }
    state.counters["queued_p50_ms"] = percentile(queued, 0.5);
    state.counters["queued_max_ms"] = percentile(queued, 1.0);
    state.counters["received_p50_ms"] = percentile(received, 0.5);
    state.counters["received_max_ms"] = percentile(received, 1.0);
    state.counters["file_kB"]
        = QFile(BenchProfileSwitch::profilePath(page)).size() / 1024.0;
    state.counters["writes_per_click"] = double(writes.take()) / double(state.iterations());
}
// The argument is the number of profiles in the file.
BENCHMARK(BM_ProfileSwitchByClick)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40)
    ->Arg(1)
    ->Arg(10)
    ->Arg(50);

} // namespace

int main(int argc, char **argv)
{
    // Offscreen, with a data folder of its own that goes away afterwards.
    QTemporaryDir home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char *name : { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" })
        qputenv(name, QFile::encodeName(home.path() + "/" + name));
    QApplication app(argc, argv);
    loadModelTables();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
