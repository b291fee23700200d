// Switching software profiles by a click on a profile row, on a simulated keyboard whose
// profile file holds 1, 10 or 50 full profiles: the time from the click to the last report
// queued (the click's handler queues every report before it returns), and the time until
// the keyboard has received the last of them. Every profile is switched to in turn, its
// row scrolled into view first: the list makes rows only for the profiles in view.
#include "ddatamanager.h"
#include "ddevicepage.h"
#include "modeltables.h"
#include "percentile.h"
#include "profilefixture.h"
#include "profilelistitem.h"
#include "simhid.h"
#include "xmlinterface.h"
#include "widgetbench.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

class BenchProfileSwitch
{
public:
    static QString profilePath(DDevicePage &page) { return page.m_profileFilePath; }
    // Opens the profile panel, as a click on the profile's name does: the list loads.
    static void openPanel(DDevicePage &page) { page.openProfilePanel(); }
    // The profiles on the list, whether their rows are in view or not (rows are made only
    // for those in view).
    static int listed(DDevicePage &page) { return page.m_profileEntries.size(); }
    // The row of the list's profile `at`, scrolled into view; null when it has none.
    static profileListItem *rowOf(DDevicePage &page, int at)
    {
        if (auto *area = page.findChild<QScrollArea *>(QStringLiteral("scrollArea_2")))
            area->verticalScrollBar()->setValue(at * profileListItem::RowHeight);
        for (profileListItem *row : qAsConst(page.m_profileItemList)) {
            if (row->profileIndex() == page.m_profileEntries.at(at).index)
                return row;
        }
        return nullptr;
    }
};

namespace {

using testsupport::loadModelTables;

void press(QWidget *row)
{
    QMouseEvent event(QEvent::MouseButtonPress, QPoint(5, 5), row->mapToGlobal(QPoint(5, 5)),
        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(row, &event);
}

// Waits until the device has taken every report queued so far; the time of the last one,
// 0 when none was written.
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
    // Shown with its profile panel open, so that the list scrolls to each profile's row.
    page.resize(1280, 800);
    page.show();
    BenchProfileSwitch::openPanel(page);
    QCoreApplication::processEvents();
    if (BenchProfileSwitch::listed(page) != profiles) {
        state.SkipWithError("the profile file did not load");
        return;
    }

    std::vector<double> queued;
    std::vector<double> received;
    FileWriteCounter writes(file);
    writes.take();
    // Every profile in turn, the first one's row after the last one's.
    int next = 1 % profiles;
    for (auto _ : state) {
        lastWrittenNs(device);
        simhid::clearWritten();
        QWidget *row = BenchProfileSwitch::rowOf(page, next);
        if (!row) {
            state.SkipWithError("a profile of the list has no row in view");
            break;
        }
        next = (next + 1) % profiles;
        const qint64 start = simhid::nowNs();
        QElapsedTimer clock;
        clock.start();
        press(row);
        const double handlerMs = clock.nsecsElapsed() / 1e6;
        state.PauseTiming();
        queued.push_back(handlerMs);
        // A click on the profile in use (the only one of a list of one) sends nothing.
        if (const qint64 last = lastWrittenNs(device))
            received.push_back((last - start) / 1e6);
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
    return runWidgetBenchmarks(argc, argv, loadModelTables);
}
