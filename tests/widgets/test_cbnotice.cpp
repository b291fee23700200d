#include "cbnotice.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>

namespace {

// The place clearPlace stands for, found the slow way: every place it may take tried one
// by one in its order. Up or down by steps of 4 within the window's height (down first),
// and failing a free place, with texts or headings given, every move by steps of 8 across
// and 4 down within the window's width and height, nearest first (then the lower move
// across, then the lower move down); the first place that covers the least wins, a heading
// outweighing any area.
QRect exhaustivePlace(const QRect &wanted, const QRect &bounds, const QVector<QRect> &controls,
    const QVector<QRect> &texts, const QVector<QRect> &headings)
{
    auto inside = [&bounds](QRect r) {
        if (r.right() > bounds.right())
            r.moveRight(bounds.right());
        if (r.left() < bounds.left())
            r.moveLeft(bounds.left());
        if (r.bottom() > bounds.bottom())
            r.moveBottom(bounds.bottom());
        if (r.top() < bounds.top())
            r.moveTop(bounds.top());
        return r;
    };
    QVector<QPair<QRect, qint64>> obstacles;
    const QMargins gap(
        CbNotice::kTextGap, CbNotice::kTextGap, CbNotice::kTextGap, CbNotice::kTextGap);
    for (const QRect &control : controls)
        obstacles.append({ control, 1 });
    for (const QRect &text : texts)
        obstacles.append({ text.marginsAdded(gap), 1 });
    for (const QRect &heading : headings)
        obstacles.append({ heading.marginsAdded(gap), qint64(1) << 40 });
    auto covered = [&obstacles](const QRect &r) {
        qint64 area = 0;
        for (const auto &obstacle : obstacles) {
            const QRect common = r.intersected(obstacle.first);
            if (!common.isEmpty())
                area += qint64(common.width()) * common.height() * obstacle.second;
        }
        return area;
    };
    QVector<QPoint> moves { QPoint(0, 0) };
    const int reach = qMax(bounds.height(), 1);
    for (int distance = 4; distance <= reach; distance += 4)
        moves << QPoint(0, distance) << QPoint(0, -distance);
    QRect best;
    qint64 bestCover = -1;
    for (const QPoint &move : qAsConst(moves)) {
        const QRect place = inside(wanted.translated(move));
        const qint64 cover = covered(place);
        if (bestCover < 0 || cover < bestCover) {
            best = place;
            bestCover = cover;
        }
    }
    if (bestCover == 0 || (texts.isEmpty() && headings.isEmpty()))
        return best;
    moves.clear();
    const int across = qMax(bounds.width(), 1);
    for (int dx = -across; dx <= across; dx += 8)
        for (int dy = -reach; dy <= reach; dy += 4)
            if (dx != 0)
                moves << QPoint(dx, dy);
    std::stable_sort(moves.begin(), moves.end(), [](const QPoint &a, const QPoint &b) {
        return QPoint::dotProduct(a, a) < QPoint::dotProduct(b, b);
    });
    for (const QPoint &move : qAsConst(moves)) {
        const QRect place = inside(wanted.translated(move));
        const qint64 cover = covered(place);
        if (cover < bestCover) {
            best = place;
            bestCover = cover;
        }
    }
    return best;
}

QRect randomRect(QRandomGenerator &random, const QRect &around, int largest)
{
    // Now and then of no size or turned inside out, as a caller may hand one.
    const int width = random.bounded(10) == 0 ? -random.bounded(8) : random.bounded(largest + 1);
    const int height = random.bounded(10) == 0 ? -random.bounded(8) : random.bounded(largest + 1);
    return QRect(around.left() - 20 + random.bounded(around.width() + 40),
        around.top() - 20 + random.bounded(around.height() + 40), width, height);
}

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
        QTest::newRow("hidden control") << "button" << QRect(250, 130, 100, 40) << false
                                        << QPoint(300, 150) << QPoint(300, 150);
        QTest::newRow("on its button: below it")
            << "button" << QRect(250, 130, 100, 40) << true << QPoint(300, 150) << QPoint(300, 190);
        QTest::newRow("on its button near the bottom: above it")
            << "button" << QRect(250, 240, 100, 40) << true << QPoint(300, 260) << QPoint(300, 220);
        QTest::newRow("past the right edge: inside")
            << "button" << QRect(0, 0, 1, 1) << true << QPoint(590, 150) << QPoint(-1, 150);
        QTest::newRow("past the top: inside")
            << "button" << QRect(0, 280, 1, 1) << true << QPoint(300, 0) << QPoint(300, 20);
        // A card's lower edge under the toast, as the home page's device card.
        QTest::newRow("on a card's edge: below it")
            << "card" << QRect(150, 40, 300, 125) << true << QPoint(300, 170) << QPoint(300, 186);
        QTest::newRow("an unmarked widget is no control")
            << "plain" << QRect(150, 40, 300, 125) << true << QPoint(300, 170) << QPoint(300, 170);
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

    // Where a toast goes, by the rules: a free wanted place is kept; else the nearest free
    // place up or down (down first at the same distance); else, texts given, the nearest
    // free place sideways as well; else the place that covers the least, which never is
    // on a heading while some place leaves the headings clear. Each is also the place the
    // slow search of every place in order finds.
    void placeFollowsTheRules_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QVector<QRect>>("controls");
        QTest::addColumn<QVector<QRect>>("texts");
        QTest::addColumn<QVector<QRect>>("headings");
        QTest::addColumn<QRect>("placed");
        // The window is 600 x 300, the toast 200 x 40.
        const QRect window(0, 0, 600, 300);
        const QRect at(200, 130, 200, 40);
        const QVector<QRect> none;
        QTest::newRow("free: kept")
            << window << at << QVector<QRect> { QRect(10, 10, 50, 30) }
            << QVector<QRect> { QRect(420, 200, 100, 20) } << none << QRect(200, 130, 200, 40);
        QTest::newRow("a control under it: the nearest free place below")
            << window << at << QVector<QRect> { QRect(150, 120, 300, 40) } << none << none
            << QRect(200, 162, 200, 40);
        QTest::newRow("a control under it: the nearest free place above")
            << window << at << QVector<QRect> { QRect(150, 140, 300, 40) } << none << none
            << QRect(200, 98, 200, 40);
        QTest::newRow("as near above as below: below")
            << window << at << QVector<QRect> { QRect(150, 130, 300, 40) } << none << none
            << QRect(200, 170, 200, 40);
        QTest::newRow("a text under it, room only at the bottom edge")
            << window << at << none << QVector<QRect> { QRect(0, 0, 600, 250) } << none
            << QRect(200, 254, 200, 40);
        QTest::newRow("a column of text: beside it, to the left first")
            << window << at << none << QVector<QRect> { QRect(250, 0, 100, 300) } << none
            << QRect(40, 130, 200, 40);
        QTest::newRow("room only at the top right: moved up and across")
            << window << at << QVector<QRect> { QRect(0, 60, 600, 240) }
            << QVector<QRect> { QRect(0, 0, 380, 60) } << none << QRect(384, 18, 200, 40);
        QTest::newRow("controls only, none free: up or down, never across")
            << window << at << QVector<QRect> { QRect(0, 0, 600, 100), QRect(0, 100, 600, 190) }
            << none << none << QRect(200, 260, 200, 40);
        QTest::newRow("text everywhere but a corner: the least covered")
            << window << at << none
            << QVector<QRect> { QRect(100, 0, 500, 300), QRect(0, 20, 100, 280) } << none
            << QRect(0, 0, 200, 40);
        QTest::newRow("text everywhere, a heading under it: off the heading")
            << window << at << none << QVector<QRect> { QRect(0, 0, 600, 300) }
            << QVector<QRect> { QRect(150, 120, 300, 40) } << QRect(200, 166, 200, 40);
        QTest::newRow("text everywhere, a column of heading: beside it")
            << window << at << none << QVector<QRect> { QRect(0, 0, 600, 300) }
            << QVector<QRect> { QRect(250, 0, 100, 300) } << QRect(40, 130, 200, 40);
        QTest::newRow("headings everywhere: the least of them, the nearest")
            << window << at << none << none
            << QVector<QRect> { QRect(0, 0, 600, 150), QRect(0, 190, 600, 110) }
            << QRect(200, 146, 200, 40);
        // Rows 104 to 119 free: 24 rows covered at 101 (80 up), as at the bottom edge (80
        // down, the edge holding it at 260 from 261 on).
        QTest::newRow("as little covered up as at the bottom edge: down")
            << window << QRect(200, 181, 200, 40) << none
            << QVector<QRect> { QRect(0, 0, 600, 100), QRect(0, 124, 600, 156) } << none
            << QRect(200, 260, 200, 40);
        // And the same at the top edge (rows 188 to 203 free: 88 down; the top edge 80 up).
        QTest::newRow("as little covered down as at the top edge: up")
            << window << QRect(200, 78, 200, 40) << none
            << QVector<QRect> { QRect(0, 20, 600, 164), QRect(0, 208, 600, 92) } << none
            << QRect(200, 0, 200, 40);
        // A window 298 high: the moves down across are 2 off those straight down. Rows 172
        // to 211 are free, 42 down: only moved across as well.
        QTest::newRow("free only off the steps straight down: across")
            << QRect(0, 0, 600, 298) << at << none
            << QVector<QRect> { QRect(0, 0, 600, 168), QRect(0, 216, 600, 82) } << none
            << QRect(192, 172, 200, 40);
    }

    void placeFollowsTheRules()
    {
        QFETCH(QRect, window);
        QFETCH(QRect, wanted);
        QFETCH(QVector<QRect>, controls);
        QFETCH(QVector<QRect>, texts);
        QFETCH(QVector<QRect>, headings);
        QFETCH(QRect, placed);
        QCOMPARE(exhaustivePlace(wanted, window, controls, texts, headings), placed);
        QCOMPARE(CbNotice::clearPlace(wanted, window, controls, texts, headings), placed);
        if (texts.isEmpty() && headings.isEmpty())
            QCOMPARE(CbNotice::clearPlace(wanted, window, controls), placed);
    }

    // Windows of every shape with obstacles strewn over them, crowded or not, some of no
    // size or inside out, the toast anywhere and of any size: the place is the one the slow
    // search of every place in order finds.
    void placeAgreesWithTheSearchOfEveryPlace()
    {
        for (quint32 seed = 1; seed <= 300; ++seed) {
            QRandomGenerator random(seed);
            const QRect bounds(random.bounded(-20, 21), random.bounded(-20, 21),
                random.bounded(30, 330), random.bounded(20, 210));
            const QSize size(random.bounded(1, bounds.width() + 40),
                random.bounded(1, bounds.height() / (random.bounded(4) == 0 ? 1 : 3) + 10));
            const QRect wanted(QPoint(bounds.left() - 60 + random.bounded(bounds.width() + 120),
                                   bounds.top() - 40 + random.bounded(bounds.height() + 80)),
                size);
            // A few large ones, or many small ones that leave no room.
            const bool crowded = random.bounded(2) == 0;
            const int largest = crowded ? 30 : qMax(bounds.width(), bounds.height()) / 2;
            const int count = crowded ? 40 : 8;
            QVector<QRect> controls, texts, headings;
            for (int i = random.bounded(count + 1); i > 0; --i)
                controls << randomRect(random, bounds, largest);
            for (int i = random.bounded(count + 1); i > 0; --i)
                texts << randomRect(random, bounds, largest);
            for (int i = random.bounded(4); i > 0; --i)
                headings << randomRect(random, bounds, largest);
            const QRect expected = exhaustivePlace(wanted, bounds, controls, texts, headings);
            const QRect placed = CbNotice::clearPlace(wanted, bounds, controls, texts, headings);
            QVERIFY2(placed == expected,
                qPrintable(QStringLiteral("seed %1: at %2,%3, not %4,%5")
                               .arg(seed)
                               .arg(placed.x())
                               .arg(placed.y())
                               .arg(expected.x())
                               .arg(expected.y())));
            QCOMPARE(CbNotice::clearPlace(wanted, bounds, controls),
                exhaustivePlace(wanted, bounds, controls, {}, {}));
        }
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
