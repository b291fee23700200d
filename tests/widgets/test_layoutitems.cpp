// Taking the leading rows off a list layout.
#include "layoutitems.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <QtTest>

class TestLayoutItems : public QObject
{
    Q_OBJECT
private slots:
    // The rows in front of the trailing stretch leave at once and are deleted later; the
    // stretch stays.
    void rowsBeforeTheStretchGo()
    {
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        QList<QPointer<QLabel>> rows;
        for (int i = 0; i < 3; ++i) {
            rows << new QLabel(QString::number(i), &host);
            layout->addWidget(rows.last());
        }
        layout->addStretch();
        host.show();

        removeLeadingLayoutItems(layout, layout->count() - 1);

        QCOMPARE(layout->count(), 1);
        QVERIFY(layout->itemAt(0)->spacerItem());
        QVERIFY(host.findChildren<QLabel *>().isEmpty());
        for (const QPointer<QLabel> &row : rows) {
            QVERIFY(row);
            QVERIFY(!row->isVisible());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<QLabel> &row : rows)
            QVERIFY(!row);
    }

    // Asking for more items than the layout holds empties it; a null layout is ignored.
    void countBeyondTheLayout()
    {
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        layout->addWidget(new QLabel(&host));
        removeLeadingLayoutItems(layout, 5);
        QCOMPARE(layout->count(), 0);
        removeLeadingLayoutItems(nullptr, 1);
    }
};

QTEST_MAIN(TestLayoutItems)
#include "test_layoutitems.moc"
