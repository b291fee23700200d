// One row of the software profile list: its signals, its two looks and its menu.
#include "arrowwidget.h"
#include "ddatamanager.h"
#include "profilelistitem.h"
#include "profileoperatemenutoolwidget.h"
#include "widgetstyles.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Registers the enum so it can be a QTest data column.
Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {

// Sends the event straight to the widget, so no shown window or real pointer is needed; a release
// reports no button held, every other type reports the given button held.
void send(QWidget *target, QEvent::Type type, Qt::MouseButton button, QPoint pos = { 5, 5 })
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button,
        type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Renders the widget off screen and reads one pixel, so colours can be checked without showing it.
QColor pixel(QWidget *widget, QPoint at)
{
    return widget->grab().toImage().pixelColor(at);
}

} // namespace

// The theme record is read once at the start from whatever theme the data manager holds then, and
// the colour checks that compare with it rely on that theme still being active.
class TestProfileListItem : public QObject
{
    Q_OBJECT

    ThemeColorInfo theme;

private slots:
    void initTestCase() { theme = DDataManager::getInstance()->getThemeColorInfo(); }

    void construction()
    {
        // A fresh row has index "-1" and a fixed 45 px height; its sheets must equal the static
        // builders fed the current theme's fields.
        profileListItem row;
        QCOMPARE(row.objectName(), QString("profileListItem"));
        QCOMPARE(row.profileIndex(), QString("-1"));
        QCOMPARE(row.minimumHeight(), 45);
        QCOMPARE(row.maximumHeight(), 45);
        auto *label = row.findChild<QLabel *>("label_ProfileName");
        QCOMPARE(label->maximumWidth(), 140);
        QCOMPARE(label->styleSheet(),
            profileListItem::labelSheet(theme.MacroListItemTextColor, theme.TextFont));
        QVERIFY(label->styleSheet().contains("rgb(" + theme.MacroListItemTextColor + ")"));
        const QString frameSheet = row.findChild<QFrame *>("frame")->styleSheet();
        QCOMPARE(frameSheet,
            profileListItem::normalFrameSheet(theme.MacroBorderColor, theme.MacroListItemHoverColor));
        QVERIFY(frameSheet.contains("background-color: rgb(" + theme.MacroListItemHoverColor + ")"));
        QVERIFY(frameSheet.contains("border-bottom: 1px solid rgb(" + theme.MacroBorderColor));

        row.setItemInfo("4", "Game");
        QCOMPARE(label->text(), QString("Game"));
        QCOMPARE(row.profileIndex(), QString("4"));
    }

    // Every mouse button on the row asks to switch to its profile, with index and name.
    void pressSwitches_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }

    // Press and release with each button must give exactly one signal carrying the index and name
    // strings.
    void pressSwitches()
    {
        QFETCH(Qt::MouseButton, button);
        profileListItem row;
        row.setItemInfo("3", "Work");
        QSignalSpy clicked(&row, &profileListItem::sigProfileItemMouseClicked);
        send(&row, QEvent::MouseButtonPress, button);
        send(&row, QEvent::MouseButtonRelease, button);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked[0], (QVariantList{ "3", "Work" }));
    }

    // Press, release, double-click and release must still give one signal, so a double click does
    // not switch twice.
    void doubleClickSwitchesOnce()
    {
        profileListItem row;
        row.resize(381, 45);
        row.setItemInfo("2", "Two");
        QSignalSpy clicked(&row, &profileListItem::sigProfileItemMouseClicked);
        send(&row, QEvent::MouseButtonPress, Qt::LeftButton);
        send(&row, QEvent::MouseButtonRelease, Qt::LeftButton);
        send(&row, QEvent::MouseButtonDblClick, Qt::LeftButton);
        send(&row, QEvent::MouseButtonRelease, Qt::LeftButton);
        QCOMPARE(clicked.size(), 1);
    }

    // The operate button opens the menu below itself and is not a click on the row;
    // choosing Export hides the pop-up before the export is asked for, Delete likewise.
    void menuExportAndDelete_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("export") << "label_Export";
        QTest::newRow("delete") << "label_Delete";
    }

    void menuExportAndDelete()
    {
        QFETCH(QString, item);
        // The row sits in a shown parent so the pop-up can be placed in screen coordinates and
        // become visible.
        QWidget list;
        auto *row = new profileListItem(&list);
        row->setGeometry(0, 0, 381, 45);
        row->setItemInfo("2", "N");
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy clicked(row, &profileListItem::sigProfileItemMouseClicked);
        auto *operate = row->findChild<QPushButton *>("pushButton_ProfileOperate");
        // A click on the operate button is handled by the button and must not reach the row as a
        // profile click.
        QTest::mouseClick(operate, Qt::LeftButton);
        QCOMPARE(clicked.size(), 0);
        ArrowWidget *popup = row->menuPopup();
        QVERIFY(popup);
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->size(), QSize(200, 120));
        QCOMPARE(popup->arrowPos(), 93);
        QCOMPARE(popup->arrowDirection(), 0);
        const QPoint anchor
            = operate->mapToGlobal(QPoint(operate->width() / 2, operate->height() - 15));
        QCOMPARE(popup->pos(), anchor - QPoint(100, 10));

        QStringList seen;
        auto note = [&](const char *what) {
            // Records each signal together with whether the pop-up was visible when it was
            // emitted, which is what shows the hide comes first; the label is captured by value
            // because note's argument is gone once it returns.
            return [&, what](QString index, QString name) {
                seen << QString("%1 %2 %3 popup %4")
                            .arg(what, index, name, popup->isVisible() ? "shown" : "hidden");
            };
        };
        connect(row, &profileListItem::sigExportProfileChildList, this, note("export"));
        connect(row, &profileListItem::sigDeleteProfile, this, note("delete"));
        // A release on the menu label is what triggers the action.
        send(popup->findChild<QWidget *>(item), QEvent::MouseButtonRelease, Qt::LeftButton);
        QCOMPARE(seen,
            QStringList{ item == "label_Export" ? "export 2 N popup hidden" : "delete 2 N popup hidden" });
        QCOMPARE(clicked.size(), 0);

        // Every click builds a new menu; the row keeps that one only (rows live as long as
        // the page).
        QPointer<ArrowWidget> first = popup;
        for (int click = 0; click < 3; ++click)
            QTest::mouseClick(operate, Qt::LeftButton);
        QVERIFY(row->menuPopup());
        QVERIFY(row->menuPopup() != popup);
        QVERIFY(row->menuPopup()->isVisible());
        // QTRY_ keeps processing events, so a menu deleted through the event loop is seen as gone.
        QTRY_VERIFY(first.isNull());
        QTRY_COMPARE(row->findChildren<ArrowWidget *>().size(), 1);
        QCOMPARE(row->findChildren<proFileOperateMenuToolWidget *>().size(), 1);
        QCOMPARE(row->findChildren<ArrowWidget *>().value(0), row->menuPopup());
    }

    // In every theme, on the list's colour: the name reads at 4.5:1 and the operate
    // button's dots at 3:1 on the row's background, and the selected row carries its bar
    // at 3:1 on its background.
    void readsInEveryTheme_data()
    {
        QTest::addColumn<int>("themeNumber");
        QTest::addColumn<bool>("selected");
        // Two rows per theme, normal and selected, ten in all.
        for (int theme = 0; theme < 5; ++theme) {
            QTest::addRow("theme %d", theme) << theme << false;
            QTest::addRow("theme %d selected", theme) << theme << true;
        }
    }

    void readsInEveryTheme()
    {
        QFETCH(int, themeNumber);
        QFETCH(bool, selected);
        DDataManager::getInstance()->loadThemeConfig(themeNumber);
        const ThemeColorInfo t = DDataManager::getInstance()->getThemeColorInfo();
        const QString listColour = WidgetStyles::rgbText(t.DeviceCenterBgColor);
        QWidget list;
        list.setStyleSheet(QString("background-color: rgb(%1);").arg(listColour));
        auto *row = new profileListItem(&list);
        row->setGeometry(0, 0, 200, 45);
        list.resize(200, 45);
        row->setSelected(selected);
        // A normal row shows the list's colour through itself, a selected row its own selected
        // colour.
        const QString background
            = selected ? WidgetStyles::rgbText(t.MacroListItemSelectedColor) : listColour;
        // Formats a pixel as "r,g,b", the form the theme fields use, so contrast() can compare
        // them.
        const auto text = [](const QColor &c) {
            return QString("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
        };
        auto *frame = row->findChild<QFrame *>("frame");
        QCOMPARE(text(pixel(frame, QPoint(100, 20))), background);
        QVERIFY(WidgetStyles::contrast(t.MacroListItemTextColor, background) >= 4.5);
        auto *operate = row->findChild<QPushButton *>("pushButton_ProfileOperate");
        const QImage dots = operate->grab().toImage();
        double best = 1.0;
        for (int y = 0; y < dots.height(); ++y)
            for (int x = 0; x < dots.width(); ++x)
                best = qMax(best, WidgetStyles::contrast(text(dots.pixelColor(x, y)), background));
        QVERIFY2(best >= 3.0, qPrintable(QString::number(best)));
        // The pixel at x = 1 lies on the selection bar when selected; a normal row has no bar, so
        // it shows the plain background.
        const QString edge = text(pixel(frame, QPoint(1, 20)));
        if (selected)
            QVERIFY2(WidgetStyles::contrast(edge, background) >= 3.0, qPrintable(edge));
        else
            QCOMPARE(edge, background);
        // Puts the shared theme back to 0; a failed check above returns early and skips this.
        DDataManager::getInstance()->loadThemeConfig(0);
    }

    // What the row shows under the pointer: the selected row keeps its background, the
    // normal row shows the hover colour only under the pointer.
    void looksUnderThePointer_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<QString>("colour"); // theme field, empty: the row's own background
        QTest::newRow("selected") << true << false << "MacroListItemSelectedColor";
        QTest::newRow("selected under the pointer") << true << true << "MacroListItemSelectedColor";
        QTest::newRow("normal") << false << false << "";
        QTest::newRow("normal under the pointer") << false << true << "MacroListItemHoverColor";
    }

    void looksUnderThePointer()
    {
        QFETCH(bool, selected);
        QFETCH(bool, hovered);
        QFETCH(QString, colour);
        QWidget list;
        list.setStyleSheet("background-color: rgb(1, 2, 3);");
        auto *row = new profileListItem(&list);
        row->setGeometry(0, 0, 381, 45);
        list.resize(381, 45);
        row->setSelected(!selected); // the look is replaced, not added to
        row->setSelected(selected);
        QCOMPARE(row->isSelected(), selected);
        auto *frame = row->findChild<QFrame *>("frame");
        // Marks the frame as under the pointer without moving the real mouse.
        frame->setAttribute(Qt::WA_UnderMouse, hovered);
        // Without a theme field the expected colour is the list's rgb(1, 2, 3) seen through the
        // row.
        QColor expected(1, 2, 3);
        // Finds the field whose key matches the row's name and reads its value from the theme
        // through the member pointer.
        for (const auto &field : themeColorFields())
            if (colour == field.key)
                expected = WidgetStyles::themeColor(theme.*(field.member));
        QCOMPARE(pixel(frame, QPoint(200, 20)), expected);
        // The name and the button show the row's background, not the list's.
        auto *label = row->findChild<QLabel *>("label_ProfileName");
        // One pixel inside the label's bottom-left corner; it must match, so the label paints no
        // background of its own.
        QCOMPARE(pixel(frame, label->geometry().bottomLeft() + QPoint(1, -1)), expected);
        auto *operate = row->findChild<QPushButton *>("pushButton_ProfileOperate");
        // Likewise one pixel inside the operate button's top-left corner.
        QCOMPARE(pixel(frame, operate->geometry().topLeft() + QPoint(1, 1)), expected);
        // The bottom line keeps the border colour in every look.
        QCOMPARE(pixel(frame, QPoint(200, frame->height() - 1)),
            WidgetStyles::themeColor(theme.MacroBorderColor));
    }
};

// The .moc include is needed because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestProfileListItem)
#include "test_profilelistitem.moc"
