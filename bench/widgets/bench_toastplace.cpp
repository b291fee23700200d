// Where a toast goes on a page packed with keys and their legends, so that no place is free
// and the search runs its whole course: the page 1280 x 715, 1920 x 1080 and 2560 x 1440.
// BM_ClearPlace measures the search alone on the rectangles the page gives (its keys and
// their legends, a heading); BM_ShowNotice a toast shown on the page, the page's
// rectangles collected from its widgets as well (a shown toast looks for its place once
// more when the event loop turns, which this leaves out).
#include "cbnotice.h"
#include "widgetbench.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const char *const kLegends[] = { "Esc", "F1", "F2", "Tab", "Q", "W", "E", "Caps", "A", "S", "Shift",
    "Z", "Ctrl", "Alt", "Space", "Fn", "Del", "Home", "PgUp", "Num" };

// A page of keys 60 x 56 every 64 x 60 pixels up to its edges, each with its legend in a
// 12 pixel type, and a heading at the top left; the toast's text as the macro page's save
// failure has it.
struct KeyPage
{
    KeyPage(int width, int height)
    {
        page.resize(width, height);
        heading = new QLabel(QStringLiteral("Key assignments"), &page);
        QFont big = heading->font();
        big.setPixelSize(20);
        heading->setFont(big);
        heading->setGeometry(0, 0, 256, 56);
        QFont small = page.font();
        small.setPixelSize(12);
        int legend = 0;
        for (int y = 0; y < height; y += 60) {
            for (int x = y == 0 ? 256 : 0; x < width; x += 64) {
                auto *key = new QToolButton(&page);
                key->setFont(small);
                key->setText(QString::fromLatin1(kLegends[legend++ % 20]));
                key->setGeometry(x, y, 60, 56);
            }
        }
        notice = new CbNotice(&page);
        notice->setTextPixelSize(14);
        page.show();
        // What the toast keeps off, as it collects it: each key is a control and its
        // legend a text (a tool button's text takes its whole room, not cut at the page's
        // edge); the heading's text.
        for (const QToolButton *key : page.findChildren<QToolButton *>()) {
            controls << (key->geometry() & page.rect());
            texts << key->geometry();
        }
        headings << heading->fontMetrics().boundingRect(
            heading->contentsRect(), int(heading->alignment()), heading->text());
    }

    QRect wanted(const QSize &size) const
    {
        const QPoint centre = page.rect().center();
        return QRect(QPoint(centre.x() - size.width() / 2, centre.y() - size.height() / 2), size);
    }

    QWidget page;
    QLabel *heading = nullptr;
    CbNotice *notice = nullptr;
    QVector<QRect> controls;
    QVector<QRect> texts;
    QVector<QRect> headings;
};

const QString kText = QStringLiteral("Failed to save the macro file");

void countObstacles(benchmark::State &state, const KeyPage &keys)
{
    state.counters["controls"] = keys.controls.size();
    state.counters["texts"] = keys.texts.size() + keys.headings.size();
}

void BM_ClearPlace(benchmark::State &state)
{
    KeyPage keys(int(state.range(0)), int(state.range(1)));
    const QRect wanted = keys.wanted(QSize(240, 40));
    QRect placed;
    for (auto _ : state) {
        placed = CbNotice::clearPlace(
            wanted, keys.page.rect(), keys.controls, keys.texts, keys.headings);
        benchmark::DoNotOptimize(placed);
    }
    countObstacles(state, keys);
}
BENCHMARK(BM_ClearPlace)
    ->Args({ 1280, 715 })
    ->Args({ 1920, 1080 })
    ->Args({ 2560, 1440 })
    ->Unit(benchmark::kMillisecond);

void BM_ShowNotice(benchmark::State &state)
{
    KeyPage keys(int(state.range(0)), int(state.range(1)));
    const QPoint centre = keys.page.rect().center();
    keys.notice->showNotice(kText, centre);
    // The rectangles above are those the toast collects: the same place either way.
    const QRect alone = CbNotice::clearPlace(keys.wanted(keys.notice->size()), keys.page.rect(),
        keys.controls, keys.texts, keys.headings);
    if (alone != keys.notice->geometry()) {
        state.SkipWithError("the page's rectangles are not those the toast collects");
        return;
    }
    for (auto _ : state)
        keys.notice->showNotice(kText, centre);
    countObstacles(state, keys);
}
BENCHMARK(BM_ShowNotice)
    ->Args({ 1280, 715 })
    ->Args({ 1920, 1080 })
    ->Args({ 2560, 1440 })
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
