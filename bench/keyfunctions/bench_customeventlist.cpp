// Loading the list of assigned keys of a profile with 104 key records, from a profile file
// of ten full profiles, rows created (offscreen). The list reloads after every saved key
// while it is shown.
#include "dcustomeventlistpage.h"
#include "dcustomeventwidget.h"
#include "profilefixture.h"
#include "xmlinterface.h"
#include "widgetbench.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QMap<int, QString> keyNames()
{
    QMap<int, QString> names;
    for (int code : profilefixture::keyCodes())
        names.insert(code, QStringLiteral("Key%1").arg(code));
    return names;
}

void BM_LoadCustomEventList(benchmark::State &state)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("quorexProFile.xml"));
    profilefixture::buildFullProfileFile(path);
    xmlInterface xml;
    DCustomEventListPage page;
    const QMap<int, QString> names = keyNames();
    for (auto _ : state) {
        page.loadCustomEventList(&xml, path.constData(), 1, names);
        state.PauseTiming();
        // The rows of the previous load go when control returns to the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["rows"] = page.eventWidget() ? page.eventWidget()->items().size() : 0;
    state.counters["file_kB"] = QFile(QFile::decodeName(path)).size() / 1024.0;
}
BENCHMARK(BM_LoadCustomEventList)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
