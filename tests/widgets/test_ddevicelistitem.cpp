/*
 * Tests DDeviceListItem, a device row with a logo button, product and display name labels and a
 * selection bar. These are found by object name, so renaming them in the form breaks the tests.
 * initTestCase installs product and display name maps on the shared DDataManager once, and every
 * later test reads them. The eliding test widens the product map for its own run and puts the
 * original maps back at its end. Rows are filled either field by field or from a hidStructInfo
 * record, and the tests check the icon per kind, the labels and tooltips, eliding in a strip of a
 * given width, the pressed signal and the selection bar.
 */
#include "ddatamanager.h"
#include "ddevicelistitem.h"
#include "hidstructinfo.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

void send(QWidget *target, QEvent::Type type, Qt::MouseButton button)
{
    // The event sits at local point 2,2 with a matching global point. A release carries no held
    // buttons, while a press or double click carries the button itself, as Qt reports real input.
    QMouseEvent event(type, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)), button,
        type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

class TestDDeviceListItem : public QObject
{
    Q_OBJECT

    DDataManager *data = nullptr;

    QLabel *label(DDeviceListItem &item, const char *name)
    {
        // findChild yields null when no label has that name, and callers use the result unchecked.
        return item.findChild<QLabel *>(name);
    }

private slots:
    void initTestCase()
    {
        data = DDataManager::getInstance();
        // VK84 has both a product and a display name, VK61 has an empty product name, and VK98 has
        // a display name long enough to need eliding. VK68, used below, is in neither map.
        data->setProductNameMap({ { "VK84", "Velmark" }, { "VK61", "" } });
        data->setLikeNameMap({ { "VK84", "Tactile 84" },
            { "VK98", "A display name much too long for the device strip" } });
    }

    void construction()
    {
        DDeviceListItem item;
        QCOMPARE(item.size(), QSize(190, 30));
        QCOMPARE(item.focusPolicy(), Qt::ClickFocus);
        QCOMPARE(item.contextMenuPolicy(), Qt::CustomContextMenu);
        QVERIFY(!item.isSelectedMark());
    }

    void iconByKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("icon");
        QTest::newRow("keyboard") << 0 << ":/images/softKeyboardDef.png";
        QTest::newRow("mouse") << 1 << ":/images/MouseDef.png";
        QTest::newRow("other kind keeps the form's icon") << 7 << ":/images/softKeyboardDef.png";
    }

    void iconByKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, icon);
        DDeviceListItem item;
        if (kind == 7)
            item.setInfo(0, 0, "p", "", "", "VK84", 1, ""); // a mouse first: kind 7 keeps it
        item.setInfo(0x3151, 0x4002, "path", "maker", "product", "VK84", kind, "board");
        // For kind 7 the earlier call with kind 1 set the mouse icon, and the row is expected to
        // keep it.
        const QString expected = kind == 7 ? ":/images/MouseDef.png" : icon;
        // The picture shown is the expected one's shape (its colour may be changed to read
        // on the list).
        const auto *logo = item.findChild<QPushButton *>("pushButton_DeviceLogo");
        const QSize size = logo->iconSize();
        const QImage shown
            = logo->icon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage wanted
            = QIcon(expected).pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), wanted.size());
        // Reducing both images to their alpha channel compares only the icon's shape, so a
        // recoloured icon still matches.
        QCOMPARE(shown.convertToFormat(QImage::Format_Alpha8),
            wanted.convertToFormat(QImage::Format_Alpha8));
        // This guards against a missing resource, where both sides would be empty and compare
        // equal.
        QVERIFY(!QPixmap(icon).isNull());
        // The kind is stored as given, even when it does not change the icon.
        QCOMPARE(item.getDeviceKind(), kind);
    }

    void names_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("productShown");
        QTest::addColumn<QString>("likeName");
        QTest::addColumn<QString>("tooltip");
        // The tooltip is the product name, a space, then the display name. With an empty or
        // unknown product name the tooltip keeps the leading space, the display name falls back to
        // the model, and the product label is hidden.
        QTest::newRow("both names") << "VK84" << true << "Tactile 84"
                                    << "Velmark Tactile 84";
        QTest::newRow("empty product name") << "VK61" << false << "VK61"
                                            << " VK61";
        QTest::newRow("model unknown to the maps") << "VK68" << false << "VK68"
                                                   << " VK68";
    }

    void names()
    {
        QFETCH(QString, model);
        QFETCH(bool, productShown);
        QFETCH(QString, likeName);
        QFETCH(QString, tooltip);
        QWidget host;
        auto *item = new DDeviceListItem(&host);
        item->setInfo(1, 2, "path", "m", "p", model, 0, "b");
        // isVisible is true only when every ancestor is shown, so the host is shown before the
        // label's visibility is read.
        host.show();
        QCOMPARE(label(*item, "label_ProductName")->isVisible(), productShown);
        QCOMPARE(item->getLikeName(), likeName);
        QCOMPARE(label(*item, "label_DeviceName")->text(), likeName);
        QCOMPARE(label(*item, "label_DeviceName")->toolTip(), tooltip);
        QCOMPARE(label(*item, "label_ProductName")->toolTip(), tooltip);
        QCOMPARE(item->getHidName(), model);
        QCOMPARE(item->getProductName(), productShown ? QString("Velmark") : QString());
    }

    // In a strip with room to spare the row takes the width its whole names need: nothing
    // is elided. Squeezed to its minimum it elides the display name to the room it has,
    // never past its own edge.
    void nameElidedOnlyWhenItDoesNotFit_data()
    {
        QTest::addColumn<int>("stripWidth");
        QTest::addColumn<bool>("whole");
        QTest::newRow("1280 pixels") << 1280 << true;
        QTest::newRow("the row's minimum") << 190 << false;
    }
    void nameElidedOnlyWhenItDoesNotFit()
    {
        QFETCH(int, stripWidth);
        QFETCH(bool, whole);
        // VK98 is given a product name here so both labels take room; the original maps are
        // restored at the end.
        data->setProductNameMap({ { "VK84", "Velmark" }, { "VK61", "" }, { "VK98", "Velmark" } });
        QWidget strip;
        auto *layout = new QHBoxLayout(&strip);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *item = new DDeviceListItem;
        layout->addWidget(item);
        // The stretch absorbs spare width, so with room to spare the row settles at its own size
        // hint.
        layout->addStretch();
        item->setInfo(1, 2, "path", "m", "p", "VK98", 0, "b");
        strip.resize(stripWidth, 30);
        strip.show();
        // Waiting for exposure lets layout and resize handling run before the label text is read.
        QVERIFY(QTest::qWaitForWindowExposed(&strip));
        QLabel *name = label(*item, "label_DeviceName");
        const QString full = item->getLikeName();
        QCOMPARE(name->text() == full, whole);
        QCOMPARE(name->text().endsWith(QChar(0x2026)), !whole);
        QVERIFY(item->width() >= DDeviceListItem::MinimumWidth);
        if (whole)
            QCOMPARE(item->width(), item->sizeHint().width());
        else
            QCOMPARE(name->text(), data->elideText(name->font(), full, item->nameWidth()));
        // The label's left edge plus the drawn text width must stay inside the row; the elided
        // text is printed on failure.
        QVERIFY2(
            name->geometry().left() + QFontMetrics(name->font()).horizontalAdvance(name->text())
                <= item->width(),
            qPrintable(name->text()));
        QVERIFY(name->toolTip().endsWith(full));

        // The strip narrows: the name is elided anew to the room left.
        if (whole) {
            strip.resize(DDeviceListItem::MinimumWidth, 30);
            // Relayout after the resize is not immediate, so QTRY_VERIFY polls until the ellipsis
            // appears.
            QTRY_VERIFY(name->text().endsWith(QChar(0x2026)));
        }
        data->setProductNameMap({ { "VK84", "Velmark" }, { "VK61", "" } });
    }

    void fromDeviceRecord()
    {
        hidStructInfo info;
        info.vendorId = 0x3151;
        info.productId = 0x4011;
        HidTextField::copy(info.hidPath, "\\\\?\\hid#vid_3151&pid_4011&mi_02#1");
        HidTextField::copy(info.hidName, "VK84");
        HidTextField::copy(info.boardCode, "AB-CD-EF-01");
        info.kind = 1;
        DDeviceListItem item;
        // Filling from the record must hand back the same path, board code, kind and ids through
        // the getters.
        item.setInfo(info);
        QCOMPARE(item.getHidPath(), QString("\\\\?\\hid#vid_3151&pid_4011&mi_02#1"));
        QCOMPARE(item.getBoardCode(), QString("AB-CD-EF-01"));
        QCOMPARE(item.getDeviceKind(), 1);
        QCOMPARE(item.getVendorId(), 0x3151);
        QCOMPARE(item.getProductId(), 0x4011);
    }

    // Any button reports the row; the second press of a double click does not.
    void presses()
    {
        DDeviceListItem item;
        item.show();
        QSignalSpy pressed(&item, &DDeviceListItem::sigDeviceItemPressed);
        send(&item, QEvent::MouseButtonPress, Qt::RightButton);
        QCOMPARE(pressed.count(), 1);
        send(&item, QEvent::MouseButtonRelease, Qt::RightButton);
        send(&item, QEvent::MouseButtonPress, Qt::LeftButton);
        send(&item, QEvent::MouseButtonRelease, Qt::LeftButton);
        // The second press of a double click arrives as MouseButtonDblClick and must not emit, so
        // the count rises only from the first left press.
        send(&item, QEvent::MouseButtonDblClick, Qt::LeftButton);
        send(&item, QEvent::MouseButtonRelease, Qt::LeftButton);
        QCOMPARE(pressed.count(), 2);
        // A click on the logo child also reports the row.
        QTest::mouseClick(item.findChild<QPushButton *>("pushButton_DeviceLogo"), Qt::LeftButton);
        QCOMPARE(pressed.count(), 3);
    }

    void selectionBar()
    {
        QWidget host;
        auto *item = new DDeviceListItem(&host);
        host.show();
        auto *bar = item->findChild<QFrame *>("frame");
        QVERIFY(!bar->isVisible());
        item->setSelectedMark(true);
        QVERIFY(bar->isVisible());
        // The bar is hidden until selected and is 3 pixels high when shown.
        QCOMPARE(bar->height(), 3);
        item->setSelectedMark(false);
        QVERIFY(!bar->isVisible());
    }
};

QTEST_MAIN(TestDDeviceListItem)
#include "test_ddevicelistitem.moc"
