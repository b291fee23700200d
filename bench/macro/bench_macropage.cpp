// The macro page on a macro file of many macros of ten events (5,000 make 5.2 MB): what
// opening the page, adding, deleting, renaming and choosing a macro cost, and the
// program's peak memory (the high-water mark of its resident set). The peak is the whole
// process's: for the figure of one case run it alone, e.g.
// --benchmark_filter='BM_MacroPageShown/5000'.
#include "dmacrolistitem.h"
#include "dmacropage.h"
#include "macrofixture.h"
#include "xmldocumentcache.h"
#include "xmlinterface.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "processmemory.h"
#include "widgetbench.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void countMemory(benchmark::State &state)
{
    state.counters["peak_MB"] = statusMegabytes("VmHWM:");
    state.counters["rss_MB"] = statusMegabytes("VmRSS:");
}

// A fresh macro file of `macros` macros in a folder of its own.
struct MacroFile
{
    QTemporaryDir dir;
    QByteArray path;
    explicit MacroFile(int macros)
    {
        path = QFile::encodeName(dir.filePath(QStringLiteral("quorexMacro.xml")));
        macrofixture::writeMacroFile(path, macros);
        XmlDocumentCache::clear();
    }
};

// The page as the main window makes it at start: themed (which lists the macros), and
// shown as the user opens it.
std::unique_ptr<DMacroPage> openPage(const QByteArray &path, xmlInterface *xml)
{
    auto page = std::make_unique<DMacroPage>();
    page->setMacroXmlInfo(path.constData(), xml);
    page->resize(1200, 791);
    page->applyTheme();
    return page;
}

void showPage(DMacroPage *page)
{
    page->setPageActive(true);
    page->loadKeyboardInfo();
    page->refreshMacroList();
    page->show();
    QApplication::processEvents();
}

// Opening the page the program made at start (its file parsed then): what the user waits
// for after pressing the page's button.
void BM_MacroPageShown(benchmark::State &state)
{
    MacroFile file(int(state.range(0)));
    xmlInterface xml;
    for (auto _ : state) {
        state.PauseTiming();
        XmlDocumentCache::clear();
        std::unique_ptr<DMacroPage> page = openPage(file.path, &xml);
        QApplication::processEvents();
        state.ResumeTiming();
        showPage(page.get());
        state.PauseTiming();
        page.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    countMemory(state);
}
BENCHMARK(BM_MacroPageShown)->Arg(50)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The page made at start (themed, its list filled) while another page is shown.
void BM_MacroPageAtStart(benchmark::State &state)
{
    MacroFile file(int(state.range(0)));
    xmlInterface xml;
    for (auto _ : state) {
        XmlDocumentCache::clear();
        std::unique_ptr<DMacroPage> page = openPage(file.path, &xml);
        QApplication::processEvents();
        state.PauseTiming();
        page.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    countMemory(state);
}
BENCHMARK(BM_MacroPageAtStart)->Arg(50)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The Add button on the shown page (each adds one macro more).
void BM_MacroAdd(benchmark::State &state)
{
    MacroFile file(int(state.range(0)));
    xmlInterface xml;
    std::unique_ptr<DMacroPage> page = openPage(file.path, &xml);
    showPage(page.get());
    auto *add = page->findChild<QPushButton *>(QStringLiteral("pushButton_Add"));
    for (auto _ : state) {
        add->click();
        QApplication::processEvents();
    }
    countMemory(state);
}
BENCHMARK(BM_MacroAdd)->Arg(50)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(10);

// Deleting the first macro of the list, as its menu's Delete does.
void BM_MacroDelete(benchmark::State &state)
{
    MacroFile file(int(state.range(0)));
    xmlInterface xml;
    std::unique_ptr<DMacroPage> page = openPage(file.path, &xml);
    showPage(page.get());
    for (auto _ : state) {
        DMacroListItem *row = page->macroListItems().value(0);
        if (!row) {
            state.SkipWithError("no macro left");
            break;
        }
        emit row->sigDeleteMacro(row->macroIndex(), row->macroName());
        QApplication::processEvents();
    }
    countMemory(state);
}
BENCHMARK(BM_MacroDelete)->Arg(50)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(10);

// Renaming the first macro of the list in place.
void BM_MacroRename(benchmark::State &state)
{
    MacroFile file(int(state.range(0)));
    xmlInterface xml;
    std::unique_ptr<DMacroPage> page = openPage(file.path, &xml);
    showPage(page.get());
    int serial = 0;
    for (auto _ : state) {
        DMacroListItem *row = page->macroListItems().value(0);
        row->onMacroModifyNanme();
        row->findChild<QLineEdit *>(QStringLiteral("lineEdit_MacroName"))
            ->setText(QStringLiteral("Renamed %1").arg(++serial));
        row->findChild<QPushButton *>(QStringLiteral("pushButton_Save"))->click();
        QApplication::processEvents();
    }
    countMemory(state);
}
BENCHMARK(BM_MacroRename)->Arg(50)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(10);

// Choosing another macro of the list: its events fill the middle.
void BM_MacroChoose(benchmark::State &state)
{
    MacroFile file(int(state.range(0)));
    xmlInterface xml;
    std::unique_ptr<DMacroPage> page = openPage(file.path, &xml);
    showPage(page.get());
    int turn = 0;
    for (auto _ : state) {
        const QList<DMacroListItem *> rows = page->macroListItems();
        DMacroListItem *row = rows.value(++turn % 2);
        emit row->sigMacroItemMouseClicked(row->macroIndex(), row->macroName());
        QApplication::processEvents();
    }
    countMemory(state);
}
BENCHMARK(BM_MacroChoose)->Arg(50)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
