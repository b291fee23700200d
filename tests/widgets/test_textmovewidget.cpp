#include "textmovewidget.h"

#include <QLabel>
#include <QtTest>

namespace {

struct Range
{
    int low = INT_MAX;
    int high = INT_MIN;
};

Range run(TextMoveWidget &w, int ticks)
{
    Range r;
    for (int i = 0; i < ticks; ++i) {
        w.updatePos();
        r.low = qMin(r.low, w.currentX());
        r.high = qMax(r.high, w.currentX());
    }
    return r;
}

void send(QWidget &w, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(&w, &event);
}

} // namespace

class TestTextMoveWidget : public QObject
{
    Q_OBJECT

private slots:
    void startState()
    {
        TextMoveWidget w;
        QVERIFY(w.label()->text().isEmpty());
        QCOMPARE(w.text(), QString("0123456789"));
        QVERIFY(w.autoFillBackground());
    }

    // A text that fits bounces between the left edge and the right edge; a wider one
    // swings between 10 and W - w - 10 so both ends show in turn. The text's width is the
    // label's, as it shows the text: the widget's own font measures an Arabic text far
    // narrower, and the text ran past the right edge by the difference.
    void swing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("widgetWidth");
        QTest::newRow("fits") << "Short" << 300;
        QTest::newRow("Arabic, fits")
            << QString::fromUtf8("لا تفصل الجهاز أثناء ترقية البرنامج الثابت!") << 700;
        QTest::newRow("wider than the widget")
            << "If the firmware is being upgraded, do not unplug the device!" << 120;
    }

    void swing()
    {
        QFETCH(QString, text);
        QFETCH(int, widgetWidth);
        TextMoveWidget w;
        w.resize(widgetWidth, 30);
        w.setTextFont("DejaVu Sans", 10);
        w.setText(text);
        const int textWidth = w.label()->width();
        const Range r = run(w, 2000);
        if (textWidth <= widgetWidth) {
            QVERIFY2(r.low >= -2 && r.low <= 0, qPrintable(QString::number(r.low)));
            QVERIFY(r.high + textWidth > widgetWidth);
            QVERIFY(r.high + textWidth <= widgetWidth + 2);
        } else {
            QVERIFY2(r.high >= 10 && r.high <= 12, qPrintable(QString::number(r.high)));
            const int left = widgetWidth - textWidth - 10;
            QVERIFY2(r.low <= left && r.low >= left - 2, qPrintable(QString::number(r.low)));
        }
        QCOMPARE(w.label()->x(), w.currentX());
    }

    void runAcross_data()
    {
        QTest::addColumn<int>("style");
        QTest::newRow("left to right") << int(TextMoveWidget::LeftToRight);
        QTest::newRow("right to left") << int(TextMoveWidget::RightToLeft);
    }

    // The running styles leave on one side and come back from the other.
    void runAcross()
    {
        QFETCH(int, style);
        TextMoveWidget w;
        w.resize(200, 30);
        w.setMoveStyle(TextMoveWidget::MoveStyle(style));
        w.setText("Marquee");
        const int textWidth = w.label()->width();
        if (style == TextMoveWidget::LeftToRight)
            QCOMPARE(w.currentX(), -w.label()->width());
        else
            QCOMPARE(w.currentX(), 200);
        int wraps = 0;
        int previous = w.currentX();
        for (int i = 0; i < 400; ++i) {
            w.updatePos();
            const int step = w.currentX() - previous;
            if (style == TextMoveWidget::LeftToRight ? step < 0 : step > 0)
                ++wraps;
            previous = w.currentX();
            QVERIFY(w.currentX() >= -textWidth - 2 && w.currentX() <= 202);
        }
        QVERIFY(wraps >= 2);
    }

    // With hover stop on the text stands still while the mouse is over it and goes on
    // from the same place; with it off hovering changes nothing.
    void hoverStop_data()
    {
        QTest::addColumn<bool>("hoverStop");
        QTest::newRow("stop on hover") << true;
        QTest::newRow("hover ignored") << false;
    }

    void hoverStop()
    {
        QFETCH(bool, hoverStop);
        TextMoveWidget w;
        w.resize(300, 30);
        w.setMouseHoverStop(hoverStop);
        w.setText("Hover");
        run(w, 5);
        const int before = w.currentX();
        send(w, QEvent::Enter);
        run(w, 5);
        QCOMPARE(w.currentX() == before, hoverStop);
        QCOMPARE(w.label()->font().underline(), hoverStop);
        QCOMPARE(w.cursor().shape(), hoverStop ? Qt::PointingHandCursor : Qt::ArrowCursor);
        send(w, QEvent::Leave);
        const int stopped = w.currentX();
        w.updatePos();
        QCOMPARE(qAbs(w.currentX() - stopped), 2);
        QVERIFY(!w.label()->font().underline());
    }

    // The timer runs only while the marquee is on screen.
    void stopsWhenHidden()
    {
        QWidget window;
        window.resize(300, 40);
        auto *w = new TextMoveWidget(&window);
        w->resize(300, 30);
        w->setInterval(5);
        w->setText("Tick");
        QVERIFY(!w->isMoving());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(w->isMoving());
        QTRY_VERIFY(w->currentX() > 4);
        window.hide();
        QVERIFY(!w->isMoving());
        const int x = w->currentX();
        QTest::qWait(60);
        QCOMPARE(w->currentX(), x);
        window.show();
        QVERIFY(w->isMoving());
    }

    void coloursAndFont()
    {
        TextMoveWidget w;
        w.setForeground(QColor(255, 200, 0, 255));
        w.setBackground(QColor(0, 0, 0, 1));
        w.setTextFont("DejaVu Sans", 14);
        QCOMPARE(w.label()->palette().color(QPalette::WindowText), QColor(255, 200, 0, 255));
        QCOMPARE(w.palette().color(QPalette::Window), QColor(0, 0, 0, 1));
        QCOMPARE(w.font().pointSize(), 14);
        QVERIFY(w.label()->styleSheet().contains("font-weight:bold"));
        QVERIFY(w.label()->styleSheet().contains("\"DejaVu Sans\""));
    }
};

QTEST_MAIN(TestTextMoveWidget)
#include "test_textmovewidget.moc"
