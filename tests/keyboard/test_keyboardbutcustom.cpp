#include "keyboardbutcustom.h"
#include "keylegend.h"
#include "renderwidget.h"
#include "sidelightbuttoncustom.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QSignalSpy>
#include <QtTest>

namespace {

// `top` painted over `bottom` (source over).
QColor over(const QColor &top, const QColor &bottom)
{
    const double ta = top.alphaF();
    const double ba = bottom.alphaF() * (1 - ta);
    const double a = ta + ba;
    auto mix = [&](double t, double b) { return int((t * ta + b * ba) / a + 0.5); };
    return QColor(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()),
        mix(top.blue(), bottom.blue()), int(a * 255 + 0.5));
}

// Colours match within rounding; every fully transparent colour matches any other.
bool same(const QColor &actual, const QColor &expected)
{
    if (expected.alpha() == 0 || actual.alpha() == 0)
        return actual.alpha() <= 2 && expected.alpha() <= 2;
    return qAbs(actual.red() - expected.red()) <= 3 && qAbs(actual.green() - expected.green()) <= 3
        && qAbs(actual.blue() - expected.blue()) <= 3
        && qAbs(actual.alpha() - expected.alpha()) <= 3;
}

QByteArray describe(const QColor &c)
{
    return QByteArray::number(c.red()) + "," + QByteArray::number(c.green()) + ","
        + QByteArray::number(c.blue()) + "," + QByteArray::number(c.alpha());
}

#define COMPARE_COLOR(actual, expected)                                                            \
    QVERIFY2(same(actual, expected), describe(actual) + " vs expected " + describe(expected))

// A plain key painted straight onto a transparent image: the fill inside, the 3 px
// antialiased rounded frame over it.
QImage strokedKey(int width, int height, const QColor &fill, const QColor &frame)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(QRect(1, 1, width - 2, height - 2), fill);
    painter.setPen(QPen(frame, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRoundedRect(QRect(0, 0, width, height), 6, 6);
    return image;
}

// A side marker painted straight: a gradient from transparency to the colour and back,
// rounded at the ends when asked.
QImage paintedMarker(int width, int height, bool rounded, const QColor &color)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    const bool horizontal = width > height;
    QLinearGradient gradient(0, 0, horizontal ? width : 0, horizontal ? 0 : height);
    gradient.setColorAt(0, QColor(0, 0, 0, 0));
    gradient.setColorAt(0.5, color);
    gradient.setColorAt(1, QColor(0, 0, 0, 0));
    painter.setBrush(gradient);
    if (horizontal && rounded)
        painter.drawRoundedRect(QRect(0, 0, width, height), height / 2 - 1, height / 2 - 1);
    else
        painter.drawRect(QRect(0, 0, width, height));
    return image;
}

void hover(QWidget &widget)
{
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&widget, &enter);
}

const QColor kNone(0, 0, 0, 0);
const QColor kHoverFill(255, 49, 53, 50);
const QColor kHoverFrame(255, 49, 53);
const QColor kSelectedFill(255, 128, 0, 50);
const QColor kSelectedFrame(255, 128, 0);
const QColor kAccent(255, 49, 53);

enum State { Marked = 1, Selected = 2, Hovered = 4, DragChosen = 8, SwitchedOff = 16 };
enum Mode { KeyMode, LightMode, CustomLight };

} // namespace

Q_DECLARE_METATYPE(Mode)

class TestKeyboardButCustom : public QObject
{
    Q_OBJECT
private slots:
    void paintModes_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("state");
        QTest::addColumn<QColor>("light");
        QTest::addColumn<QColor>("centre");
        QTest::addColumn<QColor>("edge");
        const QColor red(255, 0, 0, 180);
        const QColor black(0, 0, 0, 200);
        QTest::newRow("key mode, idle: nothing") << KeyMode << 0 << kNone << kNone << kNone;
        QTest::newRow("key mode, selected")
            << KeyMode << int(Selected) << kNone << kSelectedFill << kSelectedFrame;
        QTest::newRow("key mode, hovered")
            << KeyMode << int(Hovered) << kNone << kHoverFill << kHoverFrame;
        QTest::newRow("key mode, selected and hovered")
            << KeyMode << (Selected | Hovered) << kNone << kHoverFill << kHoverFrame;
        QTest::newRow("key mode, marked")
            << KeyMode << int(Marked) << kNone << kHoverFill << kHoverFrame;
        QTest::newRow("key mode, marked and selected: selected over marked")
            << KeyMode << (Marked | Selected) << kNone << over(kSelectedFill, kHoverFill)
            << kSelectedFrame;
        QTest::newRow("key mode ignores the light") << KeyMode << 0 << red << kNone << kNone;
        // Light mode: the face lies beneath the photo's cut-out legends and shows the light
        // as the legend shows it; a light that is off or black, or the keyboard's light
        // switched off, the unlit legend.
        const QColor redShown = KeyLegend::lit(red);
        QTest::newRow("light mode") << LightMode << int(Selected) << red << redShown << redShown;
        const QColor darkBlue(0, 0, 110);
        QTest::newRow("light mode, dark blue")
            << LightMode << 0 << darkBlue << KeyLegend::lit(darkBlue) << KeyLegend::lit(darkBlue);
        QTest::newRow("light mode, start colour")
            << LightMode << 0 << kNone << KeyLegend::unlit() << KeyLegend::unlit();
        QTest::newRow("light mode, black")
            << LightMode << 0 << QColor(0, 0, 0) << KeyLegend::unlit() << KeyLegend::unlit();
        QTest::newRow("light mode, switched off")
            << LightMode << int(SwitchedOff) << red << KeyLegend::unlit() << KeyLegend::unlit();
        QTest::newRow("key mode, switched off: selected as ever")
            << KeyMode << (Selected | SwitchedOff) << red << kSelectedFill << kSelectedFrame;
        QTest::newRow("custom, black, idle") << CustomLight << 0 << black << kNone << kNone;
        QTest::newRow("custom, black, selected")
            << CustomLight << int(Selected) << black << kNone << kAccent;
        QTest::newRow("custom, black, hovered")
            << CustomLight << int(Hovered) << black << kNone << kAccent;
        QTest::newRow("custom, black, drag-chosen only")
            << CustomLight << int(DragChosen) << black << kNone << kNone;
        // A custom colour leaves the cap dark (its legend beneath shows the colour, as the
        // keyboard will); its frame shows it whole.
        QTest::newRow("custom, red, idle") << CustomLight << 0 << red << kNone << red;
        QTest::newRow("custom, red, drag-chosen")
            << CustomLight << int(DragChosen) << red << kNone << kAccent;
        QTest::newRow("custom, red, marked and selected")
            << CustomLight << (Marked | Selected) << red << kNone << kAccent;
        QTest::newRow("custom, faint red, idle")
            << CustomLight << 0 << QColor(255, 0, 0, 40) << kNone << QColor(255, 0, 0, 40);
    }
    void paintModes()
    {
        QFETCH(Mode, mode);
        QFETCH(int, state);
        QFETCH(QColor, light);
        QFETCH(QColor, centre);
        QFETCH(QColor, edge);
        keyboardButCustom button;
        button.setKeySize(40, 40);
        button.setKeyMode(mode == KeyMode);
        button.setCustomLightMode(mode == CustomLight);
        button.setMarked(state & Marked);
        button.setSelected(state & Selected, false);
        button.setDragChosen(state & DragChosen);
        button.setLightSwitchedOff(state & SwitchedOff);
        button.setLightColor(light);
        if (state & Hovered)
            hover(button);
        const QImage image = renderWidget(button);
        COMPARE_COLOR(image.pixelColor(20, 20), centre);
        COMPARE_COLOR(image.pixelColor(0, 20), edge);
    }

    // Keys draw kept pictures of their faces: they look as if stroked, and follow every
    // change of colour and size (one button, so a stale picture would show).
    void facesLookStroked()
    {
        keyboardButCustom button;
        button.setKeyMode(false);
        const struct
        {
            int width;
            int height;
            QColor color;
        } steps[] = {
            { 34, 38, QColor(255, 0, 0, 180) },
            { 34, 38, QColor(0, 0, 255, 180) },
            { 34, 38, QColor(255, 0, 0, 180) },
            { 75, 38, QColor(255, 0, 0, 180) },
            { 75, 38, QColor(20, 240, 90) },
            { 18, 20, QColor(20, 240, 90, 40) },
        };
        for (const auto &step : steps) {
            button.setKeySize(step.width, step.height);
            button.setLightColor(step.color);
            const int difference = largestDifference(renderWidget(button),
                strokedKey(step.width, step.height, KeyLegend::lit(step.color),
                    KeyLegend::lit(step.color)));
            QVERIFY2(difference <= 2,
                QByteArray::number(step.width) + "x" + QByteArray::number(step.height) + " "
                    + describe(step.color) + ": " + QByteArray::number(difference));
        }

        // Fill and frame apart: a custom light in an accent frame (its legend beneath shows
        // the colour), then key mode's
        // faces, one over another (marked, then selected).
        button.setKeySize(34, 38);
        button.setCustomLightMode(true);
        button.setDragChosen(true);
        button.setLightColor(QColor(255, 0, 0, 180));
        QVERIFY(
            largestDifference(renderWidget(button), strokedKey(34, 38, QColor(0, 0, 0, 0), kAccent))
            <= 2);
        button.setCustomLightMode(false);
        button.setKeyMode(true);
        button.setSelected(true, false);
        QVERIFY(largestDifference(
                    renderWidget(button), strokedKey(34, 38, kSelectedFill, kSelectedFrame))
            <= 2);
        button.setMarked(true);
        QImage expected = strokedKey(34, 38, kHoverFill, kHoverFrame);
        {
            QPainter painter(&expected);
            painter.drawImage(0, 0, strokedKey(34, 38, kSelectedFill, kSelectedFrame));
        }
        QVERIFY(largestDifference(renderWidget(button), expected) <= 2);
    }

    // Side markers too: as painted, following colour, size and rounding.
    void markerFacesLookPainted()
    {
        sideLightButtonCustom marker;
        const struct
        {
            int width;
            int height;
            bool rounded;
            QColor color;
        } steps[] = {
            { 40, 8, false, QColor(255, 0, 0, 250) },
            { 40, 8, false, QColor(0, 120, 255, 90) },
            { 40, 8, true, QColor(0, 120, 255, 90) },
            { 8, 30, false, QColor(0, 120, 255, 90) },
            { 8, 30, false, QColor(30, 200, 20) },
            { 40, 8, false, QColor(128, 0, 0, 250) },
        };
        for (const auto &step : steps) {
            marker.setLightSize(step.width, step.height);
            marker.setDrawRounded(step.rounded);
            marker.setLightColor(step.color);
            const int difference = largestDifference(renderWidget(marker),
                paintedMarker(step.width, step.height, step.rounded, KeyLegend::glow(step.color)));
            QVERIFY2(difference <= 2,
                QByteArray::number(step.width) + "x" + QByteArray::number(step.height) + " "
                    + describe(step.color) + ": " + QByteArray::number(difference));
        }
    }

    // A side light glows over what lies around it as the keyboard's does: dimmer as it dims,
    // nothing at all where it is dark. Over a light theme's background a dim light is no
    // darker than the background and a black one leaves it as it is (not a grey shadow);
    // over a dark one it never shows brighter than it is.
    void markerDimsIntoItsBackground_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::newRow("light theme") << QColor(240, 240, 240);
        QTest::newRow("dark theme") << QColor(30, 30, 30);
    }
    void markerDimsIntoItsBackground()
    {
        QFETCH(QColor, background);
        sideLightButtonCustom marker;
        marker.setLightSize(40, 8);
        const auto centreOver = [&](const QColor &light) {
            marker.setLightColor(light);
            QImage shown(40, 8, QImage::Format_ARGB32_Premultiplied);
            shown.fill(background);
            QPainter painter(&shown);
            painter.drawImage(0, 0, renderWidget(marker));
            painter.end();
            return shown.pixelColor(20, 4);
        };
        int lastRed = -1;
        int lastOther = 256;
        for (int value : { 0, 40, 90, 160, 255 }) {
            const QColor centre = centreOver(QColor(value, 0, 0, 250));
            if (value == 0) {
                COMPARE_COLOR(centre, background);
            } else {
                // Nearer the light's full colour as it brightens, never darker than what lies
                // beneath it.
                QVERIFY2(centre.red() >= background.red() - 1, qPrintable(centre.name()));
                QVERIFY2(centre.red() >= lastRed && centre.green() <= lastOther,
                    qPrintable(centre.name()));
            }
            lastRed = centre.red();
            lastOther = centre.green();
        }
        COMPARE_COLOR(centreOver(QColor(0, 0, 0, 0)), background);
        COMPARE_COLOR(centreOver(QColor(0, 0, 0, 255)), background);
    }

    void themeColors()
    {
        keyboardButCustom button;
        button.setKeySize(40, 40);
        button.setThemeColors(QColor(0, 0, 255), QColor(0, 200, 0));
        button.setSelected(true, false);
        QImage image = renderWidget(button);
        COMPARE_COLOR(image.pixelColor(20, 20), QColor(0, 0, 255, 50));
        COMPARE_COLOR(image.pixelColor(0, 20), QColor(0, 0, 255));
        hover(button);
        image = renderWidget(button);
        COMPARE_COLOR(image.pixelColor(20, 20), QColor(0, 200, 0, 50));
    }

    void hoverSignals()
    {
        keyboardButCustom button;
        QSignalSpy entered(&button, &keyboardButCustom::sigCustomButMouseEnter);
        QSignalSpy left(&button, &keyboardButCustom::sigCustomButMouseLeave);
        hover(button);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&button, &leave);
        QCOMPARE(entered.count(), 1);
        QCOMPARE(left.count(), 1);
        QVERIFY(same(renderWidget(button).pixelColor(20, 20), kNone)); // hover look gone
    }

    // The 30 ms colour copies cost no painting unless the light repaint flag is on.
    void lightColorRepaintsOnlyWhenAsked()
    {
        QWidget window;
        window.resize(100, 100);
        auto *button = new keyboardButCustom(&window);
        button->setKeySize(40, 40);
        button->setKeyMode(false);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        struct PaintCounter : QObject
        {
            int paints = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                paints += event->type() == QEvent::Paint;
                return false;
            }
        } counter, probeCounter;
        // A second widget of the window, repainted on demand: once its paint came, every
        // update asked for before it has been painted too (one window, one repaint pass).
        auto *probe = new QWidget(&window);
        probe->setGeometry(60, 60, 20, 20);
        probe->show();
        probe->installEventFilter(&probeCounter);
        const auto paintedUpToNow = [&] {
            const int before = probeCounter.paints;
            probe->update();
            return QTest::qWaitFor([&] { return probeCounter.paints > before; }, 20000);
        };
        QVERIFY(paintedUpToNow()); // the first show's paints are over
        button->installEventFilter(&counter);
        button->setLightColor(QColor(0, 255, 0));
        QVERIFY(paintedUpToNow());
        QCOMPARE(counter.paints, 0);
        QCOMPARE(button->getLightColor(), QColor(0, 255, 0));
        button->setLightRepaint(true);
        button->setLightColor(QColor(0, 0, 255));
        QTRY_VERIFY(counter.paints > 0);
    }

    // The light switched off: the key stands still whatever colours the engine gives (no
    // repaint, the unlit face), keeps the last one, and shows it at once when switched on;
    // its side marker alike shows nothing meanwhile.
    void switchedOffStandsStillAndComesBack()
    {
        QWidget window;
        window.resize(100, 100);
        auto *button = new keyboardButCustom(&window);
        button->setKeySize(40, 40);
        button->setKeyMode(false);
        button->setLightRepaint(true);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        button->setLightColor(QColor(0, 255, 0));
        button->setLightSwitchedOff(true);
        COMPARE_COLOR(renderWidget(*button).pixelColor(20, 20), KeyLegend::unlit());
        QVERIFY(!button->takeLightColor(QColor(255, 0, 0)));
        QVERIFY(!button->takeLightColor(QColor(0, 0, 255)));
        QVERIFY(button->faceUpToDate());
        COMPARE_COLOR(renderWidget(*button).pixelColor(20, 20), KeyLegend::unlit());
        QCOMPARE(button->getLightColor(), QColor(0, 0, 255)); // the engine's colour, kept
        button->setLightSwitchedOff(false);
        QVERIFY(!button->faceUpToDate()); // asks to be painted again
        COMPARE_COLOR(renderWidget(*button).pixelColor(20, 20), KeyLegend::lit(QColor(0, 0, 255)));

        sideLightButtonCustom marker;
        marker.setLightSize(40, 8);
        marker.setLightColor(QColor(255, 0, 0));
        marker.setLightSwitchedOff(true);
        QVERIFY(!marker.takeLightColor(QColor(0, 255, 0)));
        COMPARE_COLOR(renderWidget(marker).pixelColor(20, 4), kNone);
        marker.setLightSwitchedOff(false);
        QVERIFY(
            largestDifference(renderWidget(marker), paintedMarker(40, 8, false, QColor(0, 255, 0)))
            <= 2);
    }

    // A colour given while repaints are asked for is on screen only once the face was
    // painted again (what a screenshot waits for).
    void faceUpToDateFollowsPainting()
    {
        keyboardButCustom button;
        button.setKeySize(40, 40);
        button.setCustomLightMode(true);
        button.setLightColor(QColor(255, 0, 0, 180));
        QVERIFY(button.faceUpToDate()); // nothing asks to show it yet
        button.setLightRepaint(true);
        QVERIFY(!button.faceUpToDate());
        renderWidget(button);
        QVERIFY(button.faceUpToDate());
        button.setLightColor(QColor(0, 0, 255, 180));
        QVERIFY(!button.faceUpToDate());
        renderWidget(button);
        QVERIFY(button.faceUpToDate());
        button.setLightColor(QColor(0, 0, 255, 180));
        QVERIFY(button.faceUpToDate()); // the same colour again changes nothing
    }

    void accessors()
    {
        keyboardButCustom button;
        button.setKeySize(36, 53);
        button.setEnterNotch(9, 23);
        QCOMPARE(button.getRestWidth(), 27);
        QCOMPARE(button.getRestHeight(), 30);
        QCOMPARE(button.size(), QSize(36, 53));
        button.setKeyPos(110, 64);
        button.setKeyInfo(40, "Enter");
        button.setGridPos(3, 14);
        QCOMPARE(button.getPosX(), 110);
        QCOMPARE(button.getPosY(), 64);
        QCOMPARE(button.getKeyDec(), 40);
        QCOMPARE(button.getKeyCharacter(), QStringLiteral("Enter"));
        QCOMPARE(button.getGridRow(), 3);
        QCOMPARE(button.getGridColumn(), 14);
    }

    void isoEnterOutline()
    {
        keyboardButCustom button;
        button.setKeySize(48, 72);
        button.setIsoEnter(true);
        button.setEnterNotch(10, 30);
        button.setSelected(true, false);
        // Without the ISO shape nothing is drawn at all.
        QImage image = renderWidget(button);
        for (const QPoint p : { QPoint(24, 15), QPoint(30, 55), QPoint(0, 40) })
            COMPARE_COLOR(image.pixelColor(p), kNone);

        button.setEnterShape(1);
        image = renderWidget(button);
        COMPARE_COLOR(image.pixelColor(24, 15), kSelectedFill); // top part
        COMPARE_COLOR(image.pixelColor(30, 55), kSelectedFill); // lower part
        COMPARE_COLOR(image.pixelColor(47, 40), kSelectedFrame); // right edge
        COMPARE_COLOR(image.pixelColor(3, 60), kNone); // the notch
        COMPARE_COLOR(image.pixelColor(0, 60), kNone);
    }

    void isoEnterNotchTakesNoClicks()
    {
        QWidget window;
        window.resize(120, 120);
        // The key beneath the notch of the Enter, as on an ISO board.
        auto *below = new keyboardButCustom(&window);
        below->setKeySize(20, 30);
        below->move(10, 50);
        auto *enter = new keyboardButCustom(&window);
        enter->setKeySize(48, 72);
        enter->setIsoEnter(true);
        enter->setEnterShape(1);
        enter->setEnterNotch(10, 30);
        enter->move(20, 10);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy enterClicks(enter, &QAbstractButton::clicked);
        QSignalSpy belowClicks(below, &QAbstractButton::clicked);

        const QPoint notch(3, 60); // inside the Enter's rectangle, in its notch
        QTest::mouseClick(enter, Qt::LeftButton, {}, notch);
        QCOMPARE(enterClicks.count(), 0);

        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, enter->mapTo(&window, notch));
        QCOMPARE(enterClicks.count(), 0);
        QCOMPARE(belowClicks.count(), 1);

        QTest::mouseClick(enter, Qt::LeftButton, {}, QPoint(24, 15));
        QTest::mouseClick(enter, Qt::LeftButton, {}, QPoint(30, 60));
        QCOMPARE(enterClicks.count(), 2);

        // A plain key takes clicks in the same corner.
        enter->setEnterShape(0);
        QTest::mouseClick(enter, Qt::LeftButton, {}, notch);
        QCOMPARE(enterClicks.count(), 3);
    }
};

QTEST_MAIN(TestKeyboardButCustom)
#include "test_keyboardbutcustom.moc"
