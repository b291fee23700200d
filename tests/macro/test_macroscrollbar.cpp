// The macro list's scroll bar is drawn in its theme's colours from the moment it first
// shows, in every theme, however soon after the page was themed.
#include "macropagefixture.h"

#include "ddatamanager.h"
#include "macrostyles.h"
#include "widgetstyles.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionSlider>

class TestMacroScrollBar : public QObject
{
    Q_OBJECT

private slots:
    // Puts the shared data manager back on theme 0 once every row has switched it, so later tests
    // in the same process start from the first theme.
    void cleanupTestCase() { DDataManager::getInstance()->loadThemeConfig(0); }

    void listScrollBarIsThemedWhenFirstShown_data()
    {
        QTest::addColumn<int>("theme");
        // One row per theme index from 0 through 4, five rows in all.
        for (int theme = 0; theme <= 4; ++theme)
            QTest::newRow(qPrintable(QStringLiteral("theme %1").arg(theme))) << theme;
    }
    void listScrollBarIsThemedWhenFirstShown()
    {
        QFETCH(int, theme);
        DDataManager::getInstance()->loadThemeConfig(theme);
        const ThemeColorInfo colours = DDataManager::getInstance()->getThemeColorInfo();
        MacroPageFixture f;
        // Sixty macros fill the list past its height; the test then waits for the vertical bar to
        // become visible before reading it.
        for (int index = 1; index <= 60; ++index)
            f.addMacro(index, QStringLiteral("M%1").arg(index));
        DMacroPage *page = f.open();
        // The theme is applied before the page is shown, and the grab follows straight after the
        // bar turns visible, so the test sees the colour used at the bar's first paint.
        page->applyTheme();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        auto *area = page->findChild<QScrollArea *>(QStringLiteral("scrollArea_2"));
        QVERIFY(area);
        QScrollBar *bar = area->verticalScrollBar();
        QTRY_VERIFY_WITH_TIMEOUT(bar->isVisible(), 10000);
        // As it first shows: nothing has run since but the events that showed it.
        const QImage shot = bar->grab().toImage();
        // The option is filled from the bar's own range, position and steps so that the style
        // places the handle rectangle where it would draw it; an empty rectangle would leave no
        // pixel to sample.
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        option.singleStep = bar->singleStep();
        const QRect handle = bar->style()->subControlRect(
            QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
        QVERIFY(!handle.isEmpty());
        // The handle rectangle is in logical pixels and the grabbed image in device pixels, so the
        // centre is scaled: at a ratio of 2, a centre of (5, 40) reads image pixel (10, 80).
        const QColor drawn = shot.pixelColor(handle.center() * shot.devicePixelRatio());
        // The expected colour comes from the theme's colours and the left and centre macro
        // background colours, given as rgb text to the WidgetStyles helpers.
        const QColor themed = WidgetStyles::themeColor(WidgetStyles::scrollHandleColor(colours,
            { WidgetStyles::rgbText(colours.MacroLeftBgColor),
                WidgetStyles::rgbText(colours.MacroCenterBgColor) }));
        // Comparing rgb() values leaves alpha out of the check.
        QVERIFY2(drawn.rgb() == themed.rgb(),
            qPrintable(
                QStringLiteral("handle drawn %1, theme's %2").arg(drawn.name(), themed.name())));
    }
};

QTEST_MAIN(TestMacroScrollBar)
#include "test_macroscrollbar.moc"
