/*
 * Tests FlowLayout geometry using Box widgets, whose preferred and minimum sizes are fixed, so
 * every expected position can be worked out by hand. The last two constructor arguments act as the
 * horizontal and vertical spacing, as the expected positions show. Tests call setGeometry
 * directly, then check widget rectangles, heightForWidth, minimum and hint sizes, index bounds,
 * and what deleting the layout leaves alive. SpacingStyle makes the fallbacks for a spacing of -1
 * observable.
 */
#include "flowlayout.h"

#include <QProxyStyle>
#include <QtTest>

namespace {

// A widget with a fixed preferred size.
class Box : public QWidget
{
public:
    Box(int w, int h, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_hint(w, h)
    {
    }
    // The hint also serves as the minimum hint, so layouts cannot shrink a Box below its size.
    QSize sizeHint() const override { return m_hint; }
    QSize minimumSizeHint() const override { return m_hint; }

private:
    QSize m_hint;
};

// Answers fixed layout spacings, or -1 for the pixel metrics when asked to.
class SpacingStyle : public QProxyStyle
{
public:
    explicit SpacingStyle(int metric)
        : QProxyStyle(QStringLiteral("Fusion"))
        , m_metric(metric)
    {
    }
    // Answers m_metric for both layout spacing metrics and defers every other metric to Fusion.
    int pixelMetric(PixelMetric m, const QStyleOption *o, const QWidget *w) const override
    {
        if (m == PM_LayoutHorizontalSpacing || m == PM_LayoutVerticalSpacing)
            return m_metric;
        return QProxyStyle::pixelMetric(m, o, w);
    }
    int layoutSpacing(QSizePolicy::ControlType, QSizePolicy::ControlType, Qt::Orientation o,
        const QStyleOption *, const QWidget *) const override
    {
        // Distinct values, 11 and 13, show whether the horizontal or the vertical item spacing was
        // used.
        return o == Qt::Horizontal ? 11 : 13;
    }

private:
    int m_metric;
};

} // namespace

class TestFlowLayout : public QObject
{
    Q_OBJECT

private slots:
    // The home page's cards: margins 5,0,0,0, spacing 10, two cards of 460 share a row
    // only from a width of 5 + 460 + 10 + 460 + 1 = 936.
    void cardsWrap_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("secondX");
        QTest::addColumn<int>("secondY");
        QTest::addColumn<int>("height");
        // At 935 the second card wraps to x 5, the left margin, and y 210 + 10 = 220, giving a
        // height of 220 + 210 = 430. At 936 it sits at 5 + 460 + 10 = 475 on row 0.
        QTest::newRow("935: wraps") << 935 << 5 << 220 << 430;
        QTest::newRow("936: one row") << 936 << 475 << 0 << 210;
        QTest::newRow("1000: one row") << 1000 << 475 << 0 << 210;
        QTest::newRow("480: wraps") << 480 << 5 << 220 << 430;
        // Even narrower than one card, the first item stays at the top left; only later items
        // wrap.
        QTest::newRow("100: first item never wraps") << 100 << 5 << 220 << 430;
    }

    void cardsWrap()
    {
        QFETCH(int, width);
        QFETCH(int, secondX);
        QFETCH(int, secondY);
        QFETCH(int, height);
        QWidget host;
        auto *flow = new FlowLayout(&host, -1, 10, 10);
        flow->setContentsMargins(5, 0, 0, 0);
        auto *first = new Box(460, 210);
        auto *second = new Box(460, 210);
        flow->addWidget(first);
        flow->addWidget(second);
        QCOMPARE(flow->heightForWidth(width), height);
        flow->setGeometry(QRect(0, 0, width, height));
        QCOMPARE(first->geometry(), QRect(5, 0, 460, 210));
        QCOMPARE(second->geometry(), QRect(secondX, secondY, 460, 210));
    }

    void rowsStartBelowTheTallestItem()
    {
        QWidget host;
        auto *flow = new FlowLayout(&host, 0, 4, 6);
        auto *a = new Box(50, 30);
        auto *b = new Box(50, 70);
        auto *c = new Box(50, 20);
        flow->addWidget(a);
        flow->addWidget(b);
        flow->addWidget(c);
        // At width 110, a spans 0 to 50 and b starts at 50 + 4 = 54, but c would end at 158, so it
        // wraps. The next row starts below the tallest item, at 70 + 6 = 76, and the total height
        // is 76 + 20 = 96.
        flow->setGeometry(QRect(0, 0, 110, 200));
        QCOMPARE(b->pos(), QPoint(54, 0));
        QCOMPARE(c->pos(), QPoint(0, 76));
        QCOMPARE(flow->heightForWidth(110), 96);
    }

    void emptyLayoutAndIndexes()
    {
        QWidget host;
        auto *flow = new FlowLayout(&host, -1, 10, 10);
        flow->setContentsMargins(5, 2, 3, 4);
        QCOMPARE(flow->heightForWidth(300), 6);
        QCOMPARE(flow->minimumSize(), QSize(7, 5));
        QCOMPARE(flow->sizeHint(), flow->minimumSize());
        QVERIFY(flow->hasHeightForWidth());
        QCOMPARE(flow->expandingDirections(), Qt::Orientations());

        flow->addWidget(new Box(40, 40));
        QCOMPARE(flow->itemAt(-1), nullptr);
        QCOMPARE(flow->takeAt(flow->count()), nullptr);
        QCOMPARE(flow->count(), 1);
        // With one 40 by 40 box the minimum is the box plus the margin sums: 40 + 5 + 3 = 48 wide
        // and 40 + 2 + 4 = 46 high.
        QCOMPARE(flow->minimumSize(), QSize(48, 46));
        QLayoutItem *item = flow->takeAt(0);
        QVERIFY(item);
        QCOMPARE(flow->count(), 0);
        // takeAt hands the item to the caller, so both the widget and the item are deleted here.
        delete item->widget();
        delete item;
    }

    // Deleting the layout frees its items but leaves the widgets to their parent.
    void destructorKeepsWidgets()
    {
        QWidget host;
        auto *flow = new FlowLayout(&host, 0, 0, 0);
        QPointer<Box> box = new Box(10, 10, &host);
        flow->addWidget(box);
        delete flow;
        // A QPointer becomes null when its object is deleted, so a non-null value shows the box
        // outlived the layout.
        QVERIFY(box);
    }

    // Spacing -1: the parent's style metric; a style answering -1 leads to the items'
    // push-button layout spacing.
    void styleSpacing_data()
    {
        QTest::addColumn<int>("metric");
        QTest::addColumn<int>("gapX");
        QTest::addColumn<int>("gapY");
        QTest::newRow("parent metric") << 7 << 7 << 7;
        QTest::newRow("item layout spacing") << -1 << 11 << 13;
    }

    void styleSpacing()
    {
        QFETCH(int, metric);
        QFETCH(int, gapX);
        QFETCH(int, gapY);
        SpacingStyle style(metric);
        QWidget host;
        host.setStyle(&style);
        auto *flow = new FlowLayout(&host, 0, -1, -1);
        auto *a = new Box(50, 20, &host);
        auto *b = new Box(50, 20, &host);
        auto *c = new Box(50, 20, &host);
        for (QWidget *w : { a, b, c }) {
            w->setStyle(&style);
            flow->addWidget(w);
        }
        // A negative metric is passed through as given, so the second row expects -1 here.
        QCOMPARE(flow->horizontalSpacing(), metric);
        // The width fits exactly two boxes and their gap with one pixel spare, so the third box
        // wraps and shows the vertical gap.
        flow->setGeometry(QRect(0, 0, 50 + gapX + 50 + 1, 300));
        QCOMPARE(b->pos(), QPoint(50 + gapX, 0));
        QCOMPARE(c->pos(), QPoint(0, 20 + gapY));
    }
};

QTEST_MAIN(TestFlowLayout)
#include "test_flowlayout.moc"
