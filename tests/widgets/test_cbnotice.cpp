#include "cbnotice.h"

#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Records the presses that reach it.
class Parent : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

} // namespace

class TestCbNotice : public QObject
{
    Q_OBJECT

    Parent *parent = nullptr;
    CbNotice *notice = nullptr;

    QPropertyAnimation *fade() { return notice->findChild<QPropertyAnimation *>(); }

private slots:
    void init()
    {
        parent = new Parent;
        parent->resize(600, 300);
        notice = new CbNotice(parent);
        parent->show();
    }
    void cleanup() { delete parent; }

    void startsHiddenWithAnchorAtTwoThirds()
    {
        QVERIFY(!notice->isVisible());
        QCOMPARE(notice->anchorPoint(), QPoint(300, 200));
    }

    void sizeAndPlace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("centre");
        QTest::newRow("at a point") << "Upgrade successful" << QPoint(250, 120) << QPoint(250, 120);
        QTest::newRow("null point: anchor")
            << "Macro name can't be empty" << QPoint() << QPoint(300, 200);
        QTest::newRow("empty text") << "" << QPoint(100, 50) << QPoint(100, 50);
    }

    // Width: the text's advance in the notice's font plus 36; height 40; centred on the point.
    void sizeAndPlace()
    {
        QFETCH(QString, text);
        QFETCH(QPoint, point);
        QFETCH(QPoint, centre);
        notice->setTextPixelSize(16);
        notice->showNotice(text, point);
        QVERIFY(notice->isVisible());
        const int width = QFontMetrics(notice->font()).horizontalAdvance(text) + 36;
        QCOMPARE(notice->size(), QSize(width, 40));
        QCOMPARE(notice->pos(), QPoint(centre.x() - width / 2, centre.y() - 20));
        QCOMPARE(notice->text(), text);
        if (text.isEmpty())
            QCOMPARE(notice->width(), 36);
        notice->repaint(); // the bare frame paints without trouble
    }

    void showTextAndShowAgainUseTheAnchor()
    {
        notice->showNotice("first", QPoint(40, 40));
        notice->showText("second");
        QCOMPARE(notice->y() + notice->height() / 2, 200);
        QCOMPARE(notice->text(), QString("second"));
        notice->showAgain();
        QCOMPARE(notice->text(), QString("second"));
        QCOMPARE(notice->x() + notice->width() / 2, 300);
    }

    // Fully opaque for 1300 ms, then a linear fade to 0 at 2300 ms; sigFinished once.
    void fadeSchedule()
    {
        QSignalSpy finished(notice, &CbNotice::sigFinished);
        notice->showNotice("Saved", QPoint());
        QCOMPARE(fade()->duration(), 2300);
        const QList<QPair<int, qreal>> steps
            = { { 0, 1.0 }, { 650, 1.0 }, { 1300, 1.0 }, { 1800, 0.5 }, { 2200, 0.1 } };
        for (const auto &step : steps) {
            fade()->setCurrentTime(step.first);
            QVERIFY2(qAbs(notice->opacity() - step.second) < 0.01,
                qPrintable(QString("%1 ms: %2").arg(step.first).arg(notice->opacity())));
            QVERIFY(notice->isVisible());
            QCOMPARE(finished.count(), 0);
        }
        fade()->setCurrentTime(2300);
        QCOMPARE(notice->opacity(), 0.0);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!notice->isVisible());
    }

    // A second show while fading restarts the whole sequence.
    void showAgainRestarts()
    {
        QSignalSpy finished(notice, &CbNotice::sigFinished);
        notice->showNotice("one", QPoint());
        fade()->setCurrentTime(1800);
        QVERIFY(notice->opacity() < 0.6);
        notice->showNotice("two", QPoint());
        QCOMPARE(finished.count(), 0);
        QCOMPARE(notice->opacity(), 1.0);
        fade()->setCurrentTime(1300);
        QCOMPARE(notice->opacity(), 1.0);
        fade()->setCurrentTime(2300);
        QCOMPARE(finished.count(), 1);
    }

    void realTimeEndsWithOneFinish()
    {
        QSignalSpy finished(notice, &CbNotice::sigFinished);
        notice->showNotice("one", QPoint());
        QTest::qWait(300);
        notice->showNotice("two", QPoint());
        QVERIFY(finished.wait(20000));
        QTest::qWait(100);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!notice->isVisible());
    }

    // A click hides at once; the animation still ends with sigFinished. Presses beyond the
    // first 5 pixels go on to the parent.
    void clickHides_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("parentPresses");
        QTest::newRow("left edge: consumed") << 3 << 0;
        QTest::newRow("elsewhere: passed on") << 20 << 1;
    }

    void clickHides()
    {
        QFETCH(int, x);
        QFETCH(int, parentPresses);
        QSignalSpy finished(notice, &CbNotice::sigFinished);
        notice->showNotice("Need keep at least one profile", QPoint());
        QTest::mousePress(notice, Qt::LeftButton, {}, QPoint(x, 20));
        QVERIFY(!notice->isVisible());
        QCOMPARE(parent->presses, parentPresses);
        QCOMPARE(finished.count(), 0);
        fade()->setCurrentTime(2300);
        QCOMPARE(finished.count(), 1);
    }

    void coloursAndFont()
    {
        QCOMPARE(notice->textColor(), QColor(255, 49, 53, 255));
        QCOMPARE(notice->backgroundColor(), QColor(25, 25, 25, 200));
        QCOMPARE(notice->font().pixelSize(), 20);
        notice->setTextFont(QFont("DejaVu Sans"));
        notice->setTextPixelSize(14);
        QCOMPARE(notice->font().pixelSize(), 14);
        QCOMPARE(notice->font().family(), QString("DejaVu Sans"));
    }
};

QTEST_MAIN(TestCbNotice)
#include "test_cbnotice.moc"
