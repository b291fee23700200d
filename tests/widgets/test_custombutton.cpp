/*
 * Exercises CustomButton through rendered pixels. Each test sizes a button to 220 by 35, paints it
 * into an image with the local paint helper, and reads the colour at two fixed points: one on the
 * background and one in the middle of the icon. Hover is driven by sending Enter and Leave events
 * directly, and selection by setSelectedState. The rule for the selected icon path is checked on
 * the static selectedIconPath, caption sizing on the static captionFont. The colours test loads
 * theme 1 into the shared DDataManager singleton and loads theme 0 again at its end, so later
 * tests start from the same state.
 */
#include "custombutton.h"
#include "ddatamanager.h"

#include <QFontMetrics>
#include <QtTest>

namespace {

QImage paint(CustomButton &button)
{
    // Filling with transparent first means any pixel the button leaves unpainted reads as
    // transparent rather than as whatever the fresh image held.
    QImage image(button.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    button.render(&image);
    return image;
}

void enter(QWidget &w)
{
    // The event is sent synchronously and the cursor never moves, so hover changes only through
    // the button's own handling of Enter and Leave.
    QEvent event(QEvent::Enter);
    QApplication::sendEvent(&w, &event);
}

void leave(QWidget &w)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(&w, &event);
}

// A point of the background away from the icon and the caption.
const QPoint kBackground(200, 30);
// The middle of the icon.
const QPoint kIcon(22, 18);

} // namespace

class TestCustomButton : public QObject
{
    Q_OBJECT

private slots:
    void freshButton()
    {
        CustomButton button;
        button.resize(220, 35);
        QCOMPARE(button.focusPolicy(), Qt::NoFocus);
        QCOMPARE(button.iconPath(), QString(":/images/device/defaultDef.png"));
        QVERIFY(button.caption().isEmpty());
        const QImage image = paint(button);
        // The three background looks used throughout are 35,35,35 for normal, 40,40,40 for hovered
        // and 25,25,25 for selected.
        QCOMPARE(image.pixelColor(kBackground), QColor(35, 35, 35));
        QVERIFY(image.pixelColor(kIcon) != QColor(35, 35, 35)); // the default icon is drawn
    }

    // Normal, hovered and selected looks; a selected button ignores the mouse.
    void looks()
    {
        CustomButton button;
        button.resize(220, 35);
        enter(button);
        QCOMPARE(paint(button).pixelColor(kBackground), QColor(40, 40, 40));
        button.setSelectedState(true); // selecting under the mouse clears the hover look
        QVERIFY(!button.isHovered());
        QCOMPARE(paint(button).pixelColor(kBackground), QColor(25, 25, 25));
        leave(button);
        // Leaving and entering again while selected must not bring the hover look back.
        enter(button);
        QCOMPARE(paint(button).pixelColor(kBackground), QColor(25, 25, 25));
        button.setSelectedState(false);
        QCOMPARE(paint(button).pixelColor(kBackground), QColor(35, 35, 35));
        // After deselection a fresh Enter restores the hover look, so selection cleared the hover
        // flag rather than blocking it for good.
        enter(button);
        QCOMPARE(paint(button).pixelColor(kBackground), QColor(40, 40, 40));
    }

    void selectedIconPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("selected");
        // The three characters just before the first dot become "Sel". A path with no dot, or with
        // fewer than three characters before it, comes back unchanged, and later dots such as in
        // ".v2.png" are left alone.
        QTest::newRow("Def icon") << ":/images/device/defaultDef.png"
                                  << ":/images/device/defaultSel.png";
        QTest::newRow("no dot") << ":/images/device/plain"
                                << ":/images/device/plain";
        QTest::newRow("two characters before the dot") << "ab.png"
                                                       << "ab.png";
        QTest::newRow("exactly three") << "Def.png"
                                       << "Sel.png";
        QTest::newRow("first dot counts") << ":/a/keyDef.v2.png"
                                          << ":/a/keySel.v2.png";
    }

    void selectedIconPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, selected);
        QCOMPARE(CustomButton::selectedIconPath(path), selected);
    }

    // The selected look draws the "Sel" icon and keeps that path until the next
    // setIconAndText.
    void selectedIconIsDrawn()
    {
        CustomButton button;
        button.resize(220, 35);
        button.setIconAndText(":/images/device/defaultDef.png", "Static");
        const QColor normalIcon = paint(button).pixelColor(kIcon);
        button.setSelectedState(true);
        const QColor selectedIcon = paint(button).pixelColor(kIcon);
        QVERIFY(selectedIcon != normalIcon);
        // Selecting rewrites the stored path itself to the "Sel" form, not just the drawn image.
        QCOMPARE(button.iconPath(), QString(":/images/device/defaultSel.png"));
        button.setIconAndText(":/images/device/defaultDef.png", "Static");
        QCOMPARE(button.iconPath(), QString(":/images/device/defaultDef.png"));
    }

    void missingIconStillPaints()
    {
        CustomButton button;
        button.resize(220, 35);
        button.setIconAndText(":/images/device/missingDef.png", "Caption");
        button.setSelectedState(true);
        const QImage image = paint(button);
        // The resource does not exist, so nothing is drawn at the icon point and it shows the
        // selected background; the paint must still complete.
        QCOMPARE(image.pixelColor(kIcon), QColor(25, 25, 25));
        QCOMPARE(image.pixelColor(kBackground), QColor(25, 25, 25));
    }

    // New colours show at the next paint; the theme's are the device list's colours.
    void colours()
    {
        CustomButton button;
        button.resize(220, 35);
        CustomButtonColors colors;
        colors.normalBgColor = QColor(1, 2, 3);
        colors.selectedBgColor = QColor(9, 8, 7);
        button.setButtonColors(colors);
        QCOMPARE(paint(button).pixelColor(kBackground), QColor(1, 2, 3));
        button.setSelectedState(true);
        QCOMPARE(paint(button).pixelColor(kBackground), QColor(9, 8, 7));

        // This changes the singleton's theme for the whole process, which is why theme 0 is loaded
        // again before returning.
        DDataManager::getInstance()->loadThemeConfig(1);
        const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
        button.applyTheme();
        const CustomButtonColors themed = button.buttonColors();
        QCOMPARE(themed.fontFamily, theme.TextFont);
        // The themed normal background is expected to be almost fully transparent, with alpha 1 of
        // 255, while the selected background is opaque.
        QCOMPARE(themed.normalBgColor.alpha(), 1);
        QCOMPARE(themed.selectedBgColor.alpha(), 255);
        QCOMPARE(
            themed.selectedTextColor, customButtonColorsFromTheme(theme, false).selectedTextColor);
        // With the background pictures the list backgrounds keep their own opacity.
        ThemeColorInfo withAlpha = theme;
        // The colour string is red, green, blue, alpha. Passing true keeps the alpha of 90, while
        // false forces it to 255 and keeps the red, green and blue.
        withAlpha.DeviceLeftAreaItemSelectedColor = "10,20,30,90";
        QCOMPARE(
            customButtonColorsFromTheme(withAlpha, true).selectedBgColor, QColor(10, 20, 30, 90));
        QCOMPARE(
            customButtonColorsFromTheme(withAlpha, false).selectedBgColor, QColor(10, 20, 30, 255));
        DDataManager::getInstance()->loadThemeConfig(0);
    }

    void longCaptionsFitTheirRoom_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << QStringLiteral("Macro");
        QTest::newRow("long English") << QStringLiteral("Launch application");
        QTest::newRow("long German") << QStringLiteral("Profil wechseln");
    }

    void longCaptionsFitTheirRoom()
    {
        QFETCH(QString, text);
        // The caption's room is 145 pixels. The chosen font must be bold, between 7 and 9 points,
        // and measure no wider than that room.
        const int room = 145;
        const QFont font = CustomButton::captionFont(QStringLiteral("Microsoft YaHei"), text, room);
        QVERIFY(font.bold());
        QVERIFY(font.pointSize() >= 7 && font.pointSize() <= 9);
        QVERIFY(QFontMetrics(font).horizontalAdvance(text) <= room);
        // A caption that fits keeps the full size.
        if (QFontMetrics(CustomButton::captionFont(QStringLiteral("Microsoft YaHei"), text, 1000))
                    .horizontalAdvance(text)
            <= room - 20)
            QCOMPARE(font.pointSize(), 9);
    }

    void clickedIsTheButtonsOwn()
    {
        CustomButton button;
        button.resize(220, 35);
        // The button is shown because QTest::mouseClick delivers real press and release events,
        // and those need a visible widget.
        button.show();
        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        QTest::mouseClick(&button, Qt::LeftButton);
        // Exactly one emission: the click must not be reported twice, for instance by a second
        // signal path.
        QCOMPARE(clicked.count(), 1);
    }
};

QTEST_MAIN(TestCustomButton)
#include "test_custombutton.moc"
