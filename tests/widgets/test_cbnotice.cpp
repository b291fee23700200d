#include "cbnotice.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>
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

    // A text wider than the parent wraps: the toast keeps 20 pixels from each side and
    // grows in height until every line fits.
    void longTextWraps()
    {
        notice->setTextPixelSize(14);
        const QString text = QString("Die Profildatei war nicht lesbar; sie wurde als "
                                     "quorexProFile.xml.damaged-20261213-170228 aufbewahrt, aber "
                                     "es konnte keine neue angelegt werden: Änderungen werden "
                                     "nicht gespeichert");
        notice->showNotice(text, QPoint(300, 150));
        QCOMPARE(notice->width(), 560);
        QVERIFY(parent->rect().contains(notice->geometry()));
        const QFontMetrics metrics(notice->font());
        const QRect lines = metrics.boundingRect(
            QRect(0, 0, 560 - 36, 1000), Qt::AlignCenter | Qt::TextWordWrap, text);
        QVERIFY(lines.height() >= 2 * metrics.height());
        QVERIFY2(
            notice->height() >= lines.height() + 16, qPrintable(QString::number(notice->height())));
        notice->repaint();
    }

    // A toast never covers a control of its window: it moves up or down to the nearest
    // free place inside the window, and stays where it was asked when nothing is under it.
    void leavesControlsInSight_data()
    {
        QTest::addColumn<QString>("kind"); // "button", "card" (marked), "plain" (not marked)
        QTest::addColumn<QRect>("control");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("centre"); // where the toast's centre ends
        // The parent is 600 x 300, the toast 40 high.
        QTest::newRow("nothing under it")
            << "button" << QRect(10, 10, 50, 30) << true << QPoint(300, 150) << QPoint(300, 150);
        QTest::newRow("hidden control")
            << "button" << QRect(250, 130, 100, 40) << false << QPoint(300, 150)
            << QPoint(300, 150);
        QTest::newRow("on its button: below it")
            << "button" << QRect(250, 130, 100, 40) << true << QPoint(300, 150)
            << QPoint(300, 190);
        QTest::newRow("on its button near the bottom: above it")
            << "button" << QRect(250, 240, 100, 40) << true << QPoint(300, 260)
            << QPoint(300, 220);
        QTest::newRow("past the right edge: inside")
            << "button" << QRect(0, 0, 1, 1) << true << QPoint(590, 150) << QPoint(-1, 150);
        QTest::newRow("past the top: inside")
            << "button" << QRect(0, 280, 1, 1) << true << QPoint(300, 0) << QPoint(300, 20);
        // A card's lower edge under the toast, as the home page's device card.
        QTest::newRow("on a card's edge: below it")
            << "card" << QRect(150, 40, 300, 125) << true << QPoint(300, 170)
            << QPoint(300, 186);
        QTest::newRow("an unmarked widget is no control")
            << "plain" << QRect(150, 40, 300, 125) << true << QPoint(300, 170)
            << QPoint(300, 170);
    }

    void leavesControlsInSight()
    {
        QFETCH(QString, kind);
        QFETCH(QRect, control);
        QFETCH(bool, shown);
        QFETCH(QPoint, point);
        QFETCH(QPoint, centre);
        QWidget *button = kind == "button" ? new QPushButton("Check", parent) : new QWidget(parent);
        if (kind == "card") {
            CbNotice::keepInSight(button);
            // Covered whole by a framed child of its own, as the rows are.
            auto *face = new QFrame(button);
            face->setAutoFillBackground(true);
            face->setGeometry(0, 0, control.width(), control.height());
        }
        button->setGeometry(control);
        button->setVisible(shown);
        auto *field = new QLineEdit(parent); // a field away from everything
        field->setGeometry(560, 0, 40, 20);
        field->show();
        QVERIFY(QTest::qWaitForWindowExposed(parent));
        notice->setTextPixelSize(16);
        notice->showNotice("No upgradeable devices found", point);
        const QRect toast = notice->geometry();
        QVERIFY(parent->rect().contains(toast));
        if (shown && kind != "plain")
            QVERIFY2(!toast.intersects(button->geometry()),
                qPrintable(QStringLiteral("%1,%2").arg(toast.y()).arg(toast.bottom())));
        QVERIFY(!toast.intersects(field->geometry()));
        if (centre.x() >= 0)
            QCOMPARE(toast.center().x() + (toast.width() % 2 ? 0 : 1), centre.x());
        else
            QCOMPARE(toast.right(), parent->rect().right());
        QCOMPARE(toast.center().y() + 1, centre.y());
    }

    // A row added to the page in the same step as its notice is shown and laid out only on
    // the next turn of the event loop: the toast then moves off it.
    void leavesARowAddedWithItInSight()
    {
        auto *layout = new QVBoxLayout(parent);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addStretch();
        QVERIFY(QTest::qWaitForWindowExposed(parent));
        auto *row = new QPushButton("row", parent);
        row->setFixedHeight(40);
        layout->insertWidget(1, row);
        layout->addStretch();
        notice->showNotice("Macro added", QPoint(300, 150));
        QTRY_VERIFY(row->isVisible());
        QCOMPARE(row->geometry(), QRect(0, 130, 600, 40));
        QTRY_VERIFY2_WITH_TIMEOUT(!notice->geometry().intersects(row->geometry()),
            qPrintable(QStringLiteral("toast at %1").arg(notice->y())), 10000);
        QVERIFY(parent->rect().contains(notice->geometry()));
    }

    // Nothing underneath shows through: inside its rounded edge, the toast's pixels are the
    // same whatever lies below it.
    void opaqueOverText()
    {
        // Text everywhere: the toast finds no free place and goes over it.
        auto *below = new QLabel(parent);
        below->setStyleSheet("color: rgb(255,255,255); background: rgb(0,0,0);"
                             "font-size: 30px; font-weight: bold;");
        below->setWordWrap(true);
        below->setText(QString("DDDD ").repeated(120));
        below->setGeometry(0, 0, 600, 300);
        below->show();
        QVERIFY(QTest::qWaitForWindowExposed(parent));
        // As the pages set it: a theme colour at opacity 200.
        notice->setBackgroundColor(QColor(40, 40, 40, 200));
        notice->showNotice("Macro added", QPoint(300, 150));
        const QRect toast = notice->geometry();
        QVERIFY(below->geometry().contains(toast));
        const int radius = qMin(22, toast.height() / 2);
        const QRect inside = toast.adjusted(radius, 2, -radius, -2);
        const QImage over = parent->grab(inside).toImage();
        below->hide();
        const QImage bare = parent->grab(inside).toImage();
        QCOMPARE(over, bare);
    }

    // A toast keeps off texts as it does controls, with room around them: up or down
    // first, else sideways; where every place covers something, it goes over plain text
    // and never over a heading.
    void keepsOffTexts_data()
    {
        QTest::addColumn<QRect>("text");
        QTest::addColumn<QRect>("heading");
        QTest::addColumn<bool>("free"); // a place clear of both exists
        QTest::addColumn<bool>("sameRow"); // it is found beside, not above or below
        // The window is 600 x 300, the toast 200 x 40 wanted at (200, 130).
        QTest::newRow("a line under it: below it")
            << QRect(180, 140, 240, 20) << QRect() << true << false;
        QTest::newRow("a heading under it: off it")
            << QRect() << QRect(150, 120, 300, 30) << true << false;
        QTest::newRow("a column of text the window's height: beside it")
            << QRect(250, 0, 100, 300) << QRect() << true << true;
        QTest::newRow("text everywhere but a heading: over the text")
            << QRect(0, 50, 600, 250) << QRect(0, 0, 600, 40) << false << false;
    }
    void keepsOffTexts()
    {
        QFETCH(QRect, text);
        QFETCH(QRect, heading);
        QFETCH(bool, free);
        QFETCH(bool, sameRow);
        const QRect wanted(200, 130, 200, 40);
        const QRect bounds(0, 0, 600, 300);
        const QVector<QRect> texts = text.isNull() ? QVector<QRect>() : QVector<QRect> { text };
        const QVector<QRect> headings
            = heading.isNull() ? QVector<QRect>() : QVector<QRect> { heading };
        const QRect placed = CbNotice::clearPlace(wanted, bounds, {}, texts, headings);
        const QString where = QStringLiteral("%1,%2").arg(placed.x()).arg(placed.y());
        QVERIFY(bounds.contains(placed));
        const QMargins gap(
            CbNotice::kTextGap, CbNotice::kTextGap, CbNotice::kTextGap, CbNotice::kTextGap);
        if (!heading.isNull())
            QVERIFY2(!placed.intersects(heading.marginsAdded(gap)), qPrintable(where));
        if (!text.isNull())
            QVERIFY2(placed.intersects(text.marginsAdded(gap)) != free, qPrintable(where));
        if (free)
            QVERIFY2((placed.y() == wanted.y()) == sameRow, qPrintable(where));
        if (!sameRow && free)
            QVERIFY2(
                placed.x() == wanted.x() && qAbs(placed.y() - wanted.y()) <= 60, qPrintable(where));
    }

    // On a page: a toast shown over a heading moves off its text.
    void leavesAHeadingInSight()
    {
        auto *title = new QLabel("Macro record", parent);
        QFont big = title->font();
        big.setPixelSize(20);
        title->setFont(big);
        title->setAlignment(Qt::AlignCenter);
        title->setGeometry(0, 130, 600, 40);
        title->show();
        QVERIFY(CbNotice::isHeading(title->font()));
        QVERIFY(QTest::qWaitForWindowExposed(parent));
        notice->setTextPixelSize(14);
        notice->showNotice("Failed to save the macro file", QPoint(300, 150));
        const QRect text = title->fontMetrics()
                               .boundingRect(title->rect(), Qt::AlignCenter, title->text())
                               .translated(title->pos());
        QVERIFY2(!notice->geometry().intersects(text.adjusted(-CbNotice::kTextGap,
                     -CbNotice::kTextGap, CbNotice::kTextGap, CbNotice::kTextGap)),
            qPrintable(QStringLiteral("%1,%2").arg(notice->x()).arg(notice->y())));
        QVERIFY(parent->rect().contains(notice->geometry()));
    }

    // Controls everywhere: the place that covers the least of them.
    void crowdedWindowCoversTheLeast()
    {
        const QVector<QRect> controls { QRect(0, 0, 600, 100), QRect(0, 100, 600, 190) };
        const QRect wanted(200, 130, 200, 40);
        const QRect placed = CbNotice::clearPlace(wanted, QRect(0, 0, 600, 300), controls);
        QCOMPARE(placed, QRect(200, 260, 200, 40)); // 10 rows of the bottom strip are free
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

    // Notices shown in turn: raised together, each is shown whole, one after the other,
    // and none is shown twice. An ordinary notice shows at once; a notice in turn it cuts
    // short is shown again, whole, after it.
    void noticesShownInTurn()
    {
        notice->showNotice("Set light effect successfully", QPoint());
        notice->showNoticeInTurn("The profile file could not be read", QPoint(100, 60));
        notice->showNoticeInTurn("The file cannot be changed", QPoint(100, 60));
        notice->showNoticeInTurn("The file cannot be changed", QPoint(100, 60));
        QCOMPARE(notice->text(), QString("Set light effect successfully"));
        QCOMPARE(notice->waitingCount(), 2);

        QStringList seen { notice->text() };
        fade()->setCurrentTime(2300);
        seen << notice->text();
        QCOMPARE(notice->pos().y() + notice->height() / 2, 60);
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->opacity(), 1.0);
        // An action's notice does not wait behind the file notices.
        fade()->setCurrentTime(1800);
        notice->showNotice("The change could not be saved", QPoint());
        seen << notice->text();
        QCOMPARE(notice->opacity(), 1.0);
        QCOMPARE(notice->waitingCount(), 2);
        fade()->setCurrentTime(2300);
        seen << notice->text();
        QCOMPARE(notice->opacity(), 1.0);
        // A click passes to the next at once.
        QTest::mousePress(notice, Qt::LeftButton, {}, QPoint(3, 20));
        QVERIFY(!notice->isVisible());
        QTRY_VERIFY(notice->isVisible());
        seen << notice->text();
        QCOMPARE(seen,
            QStringList({ "Set light effect successfully", "The profile file could not be read",
                "The change could not be saved", "The profile file could not be read",
                "The file cannot be changed" }));
        QCOMPARE(notice->waitingCount(), 0);

        // Nothing waits any more: a notice replaces the one on screen again.
        fade()->setCurrentTime(2300);
        notice->showNotice("one", QPoint());
        notice->showNotice("two", QPoint());
        QCOMPARE(notice->text(), QString("two"));
        QCOMPARE(notice->waitingCount(), 0);
    }

    // A notice in turn counts as seen only while its page is on screen: the page left
    // (a page above it switched away) after the first of three, all three show whole once
    // it is back, in order.
    void noticesInTurnWaitForTheirPage()
    {
        QWidget window;
        QWidget *page = new QWidget(&window);
        page->resize(600, 300);
        auto *pageNotice = new CbNotice(page);
        window.resize(600, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPropertyAnimation *pageFade = pageNotice->findChild<QPropertyAnimation *>();

        const QStringList texts { "first", "second", "third" };
        for (const QString &text : texts)
            pageNotice->showNoticeInTurn(text, QPoint(100, 60));
        QCOMPARE(pageNotice->text(), QString("first"));
        pageFade->setCurrentTime(2300);
        QCOMPARE(pageNotice->text(), QString("second"));
        pageFade->setCurrentTime(600);

        window.hide();
        // Nothing runs its course while nobody sees it, nor does a new one start.
        QCOMPARE(pageFade->state(), QAbstractAnimation::Stopped);
        pageNotice->showNoticeInTurn("fourth", QPoint(100, 60));
        QCOMPARE(pageNotice->waitingCount(), 3);
        QCoreApplication::processEvents();
        QCOMPARE(pageNotice->waitingCount(), 3);

        window.show();
        QStringList seen { "first" };
        QTRY_VERIFY(pageNotice->isVisible());
        for (int i = 0; i < 3; ++i) {
            QVERIFY(pageNotice->isVisible());
            QCOMPARE(pageNotice->opacity(), 1.0);
            seen << pageNotice->text();
            pageFade->setCurrentTime(2300);
        }
        QCOMPARE(seen, QStringList({ "first", "second", "third", "fourth" }));
        QVERIFY(!pageNotice->isVisible());
        QCOMPARE(pageNotice->waitingCount(), 0);
    }

    void coloursAndFont()
    {
        QCOMPARE(notice->textColor(), QColor(255, 49, 53, 255));
        QCOMPARE(notice->backgroundColor(), QColor(25, 25, 25, 255));
        // Opaque whatever a page asks for.
        notice->setBackgroundColor(QColor(40, 50, 60, 200));
        QCOMPARE(notice->backgroundColor(), QColor(40, 50, 60, 255));
        QCOMPARE(notice->font().pixelSize(), 20);
        notice->setTextFont(QFont("DejaVu Sans"));
        notice->setTextPixelSize(14);
        QCOMPARE(notice->font().pixelSize(), 14);
        QCOMPARE(notice->font().family(), QString("DejaVu Sans"));
    }
};

QTEST_MAIN(TestCbNotice)
#include "test_cbnotice.moc"
