/*
 * Drives the lighting UI's colour widgets with synthetic mouse events and checks their signals and
 * state: the colour wheel, the value slider, the swatch palette and the gradient editor. Each test
 * builds a fresh widget and attaches QSignalSpy objects before acting, so every emission is
 * recorded. The tests then compare the recorded arguments with fixed pixel positions and colours.
 * Wheel tests that press the disc first create a FakeScreenSampler, whose colour comes back
 * through the RGB and hex signals and whose samples counter counts reads. Each *_data method
 * declares columns and rows, which its test reads with QFETCH under the same column names.
 */
#include "arrowwidget.h"
#include "basiccolorarea.h"
#include "basiccoloritem.h"
#include "colorbuildupslider.h"
#include "colorbuilduptoolarea.h"
#include "fakescreensampler.h"
#include "slidertoolarea.h"
#include "svcolorarea.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

namespace {

void sendMove(QWidget *target, const QPoint &pos)
{
    // Reports no button changing but the left button held, so the target sees a drag in progress;
    // pos is in target-local coordinates and is also mapped to global.
    QMouseEvent move(QEvent::MouseMove, pos, target->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton,
        Qt::NoModifier);
    // sendEvent delivers synchronously, so the checks right after a call already see its effect.
    QApplication::sendEvent(target, &move);
}

QList<ColorBuildUpStop> panelStops()
{
    QList<ColorBuildUpStop> stops;
    // Six stops share the same first colour, QColor(204, 0, 0); only the second colour varies, and
    // each gets alpha 180, so stop 1 reads back as QColor(255, 0, 0, 180).
    for (QColor color : { QColor(255, 255, 0), QColor(255, 0, 0), QColor(0, 255, 0),
             QColor(0, 0, 255), QColor(255, 0, 255), QColor(0, 255, 255) }) {
        color.setAlpha(180);
        stops.append({ QColor(204, 0, 0), color });
    }
    return stops;
}

// What a slot row position shows: the slot's add button ("add") or a swatch ("swatch").
QStringList describeRow(const BasicColorArea &area)
{
    QStringList row;
    // Widgets come in slot order, so list position i is slot i.
    const QList<QWidget *> widgets = area.slotRowWidgets();
    for (QWidget *widget : widgets) {
        // A swatch is labelled by its own index. Any other widget counts as an add button only
        // when it is the add button of the current position, so a button in the wrong slot shows
        // up as "?".
        if (auto *item = qobject_cast<BasicColorItem *>(widget))
            row << QStringLiteral("swatch %1").arg(item->getIndex());
        else if (widget == area.addButton(row.size()))
            row << QStringLiteral("add %1").arg(row.size());
        else
            row << QStringLiteral("?");
    }
    return row;
}

} // namespace

class TestColorWidgets : public QObject
{
    Q_OBJECT
private slots:
    // ---- Colour wheel ----------------------------------------------------------------

    void wheelPress_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("samples");
        QTest::addColumn<double>("ring");
        // The case names give the distance from the centre: 59 pixels still samples, while 60
        // pixels counts as the ring and samples nothing. Ring values run 25 on the left, 50 at the
        // bottom, 75 on the right and 100 straight up.
        QTest::newRow("inside the disc (distance 59)") << QPoint(79, 139) << true << 0.0;
        QTest::newRow("on the ring, bottom (distance 60)") << QPoint(79, 140) << false << 50.0;
        QTest::newRow("above the centre column") << QPoint(79, 5) << false << 100.0;
        QTest::newRow("left") << QPoint(5, 79) << false << 25.0;
        QTest::newRow("right") << QPoint(155, 79) << false << 75.0;
    }
    void wheelPress()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, samples);
        QFETCH(double, ring);
        // The wheel reads its colour from this sampler; 10, 171, 255 is 0A AB FF in hex, which is
        // what the hex signal must carry.
        FakeScreenSampler screen(QColor(10, 171, 255));
        SVColorArea wheel;
        QSignalSpy press(&wheel, &SVColorArea::sigMouseIsPress);
        QSignalSpy rgb(&wheel, &SVColorArea::sigGetRGB);
        QSignalSpy hex(&wheel, &SVColorArea::sigGetHexRGB);
        QTest::mousePress(&wheel, Qt::LeftButton, Qt::NoModifier, point);
        QCOMPARE(press.size(), 1);
        // sigMouseIsPress fires on both press and release, with true on the press and false on the
        // release; hence a count of 1 here and 2 after the release.
        QCOMPARE(press.at(0).at(0).toBool(), true);
        QCOMPARE(rgb.size(), samples ? 1 : 0);
        QCOMPARE(hex.size(), samples ? 1 : 0);
        if (samples) {
            QCOMPARE(rgb.at(0).at(0).toInt(), 10);
            QCOMPARE(rgb.at(0).at(1).toInt(), 171);
            QCOMPARE(rgb.at(0).at(2).toInt(), 255);
            QCOMPARE(hex.at(0).at(0).toString(), QStringLiteral("#0AABFF"));
        }
        // A disc press also leaves the ring value at 0.0, not at its previous value.
        QCOMPARE(wheel.ringValue(), ring);
        QTest::mouseRelease(&wheel, Qt::LeftButton, Qt::NoModifier, point);
        QCOMPARE(press.size(), 2);
        QCOMPARE(press.at(1).at(0).toBool(), false);
    }

    void wheelJustRightOfTopIsNearZero()
    {
        FakeScreenSampler screen;
        SVColorArea wheel;
        // x = 78 is one pixel off the column that reads 100, yet the value lands just above 0. The
        // top therefore marks the wrap between 100 and 0.
        QTest::mousePress(&wheel, Qt::LeftButton, Qt::NoModifier, QPoint(78, 5));
        QVERIFY(wheel.ringValue() > 0.0 && wheel.ringValue() < 1.0);
    }

    void wheelDragMovesOnlyFromTheRing()
    {
        FakeScreenSampler screen(QColor(1, 2, 3));
        SVColorArea wheel;
        // From the ring into the disc: the knob follows.
        QTest::mousePress(&wheel, Qt::LeftButton, Qt::NoModifier, QPoint(79, 140));
        sendMove(&wheel, QPoint(5, 79));
        QCOMPARE(wheel.ringValue(), 25.0);
        // (79, 100) lies inside the disc, yet the knob keeps following the angle because the drag
        // began on the ring; below the centre it reads 50.
        sendMove(&wheel, QPoint(79, 100));
        QCOMPARE(wheel.ringValue(), 50.0);
        QTest::mouseRelease(&wheel, Qt::LeftButton, Qt::NoModifier, QPoint(79, 100));
        // From the disc: a single sample and no knob movement.
        QTest::mousePress(&wheel, Qt::LeftButton, Qt::NoModifier, QPoint(80, 80));
        QCOMPARE(screen.samples, 1);
        sendMove(&wheel, QPoint(79, 150));
        QCOMPARE(wheel.ringValue(), 0.0);
        // Still one sample: moving after a disc press neither resamples nor moves the knob, even
        // onto the ring at (79, 150).
        QCOMPARE(screen.samples, 1);
    }

    void wheelPaintReportsRingAndAngle()
    {
        SVColorArea wheel;
        QSignalSpy moving(&wheel, &SVColorArea::sigMoveingStatus);
        QTest::mousePress(&wheel, Qt::LeftButton, Qt::NoModifier, QPoint(5, 79));
        // sigMoveingStatus is only checked after rendering; the test expects it to report the
        // state as of painting.
        QImage image(wheel.size(), QImage::Format_ARGB32_Premultiplied);
        wheel.render(&image);
        QVERIFY(!moving.isEmpty());
        QCOMPARE(moving.last().at(0).toInt(), 25);
        // Arguments are ring value and angle; the left point gives 25 and -90 degrees.
        QCOMPARE(moving.last().at(1).toInt(), -90);
        wheel.resetRingValue();
        wheel.render(&image);
        QCOMPARE(moving.last().at(0).toInt(), 0);
    }

    // ---- Value slider -----------------------------------------------------------------

    void sliderTicks_data()
    {
        QTest::addColumn<int>("levels");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("ticks");
        QTest::addColumn<int>("maximum");
        // With width 165 the ticks span 10 to 154, that is 144 pixels; 4 levels give steps of 144
        // / 4 = 36: 10, 46, 82, 118, 154.
        QTest::newRow("four levels") << 4 << 165 << QList<int> { 10, 46, 82, 118, 154 } << 4;
        // With zero or negative levels only the two end ticks remain, and the slider maximum is
        // set to the level count unchanged, even -3.
        QTest::newRow("zero levels") << 0 << 165 << QList<int> { 10, 154 } << 0;
        QTest::newRow("negative levels") << -3 << 165 << QList<int> { 10, 154 } << -3;
    }
    void sliderTicks()
    {
        QFETCH(int, levels);
        QFETCH(int, width);
        QFETCH(QList<int>, ticks);
        QFETCH(int, maximum);
        SliderToolArea slider;
        slider.resize(width, 55);
        slider.setLevels(levels);
        QCOMPARE(slider.tickPositions(), ticks);
        QCOMPARE(slider.slider()->maximum(), maximum);
        QImage image(slider.size(), QImage::Format_ARGB32_Premultiplied);
        // Rendering each case checks that painting copes with zero or negative levels.
        slider.render(&image);
    }

    void sliderReportsEveryChange()
    {
        SliderToolArea slider;
        slider.setLevels(4);
        QSignalSpy changed(&slider, &SliderToolArea::sigValueChanged);
        slider.setValue(3);
        // Setting the same value again emits nothing.
        slider.setValue(3);
        // 9 exceeds the 4 levels and is clamped to 4, which is the value reported.
        slider.setValue(9);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.last().at(0).toInt(), 4);
    }

    // ---- Swatch palette -----------------------------------------------------------------

    void paletteModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("presets");
        QTest::addColumn<int>("slotCount");
        // Mode 0 has 10 presets and 5 custom slots, mode 1 has 9 of each, and an unknown mode
        // builds nothing.
        QTest::newRow("mouse DPI view") << 0 << 10 << 5;
        QTest::newRow("lighting panel") << 1 << 9 << 9;
        QTest::newRow("unknown") << 7 << 0 << 0;
    }
    void paletteModes()
    {
        QFETCH(int, mode);
        QFETCH(int, presets);
        QFETCH(int, slotCount);
        BasicColorArea area;
        area.setPaletteMode(mode);
        QCOMPARE(area.presetItems().size(), presets);
        QCOMPARE(area.slotRowWidgets().size(), slotCount);
        QSignalSpy selected(&area, &BasicColorArea::colorItemSelcSignal);
        if (presets > 0) {
            // The last preset is white, and a left click selects it.
            QTest::mouseClick(area.presetItems().last(), Qt::LeftButton);
            QCOMPARE(selected.size(), 1);
            QCOMPARE(selected.at(0).at(0).value<QColor>(), QColor(255, 255, 255));
            // A right click on a preset neither selects it nor opens the delete popup; only custom
            // swatches can be deleted.
            QTest::mouseClick(area.presetItems().first(), Qt::RightButton);
            QCOMPARE(selected.size(), 1);
            QCOMPARE(area.deletePopup(), nullptr);
        }
        // Slots the mode lacks are ignored.
        for (int slot : { -1, slotCount, 9, 12 })
            area.addCustomColorItem(slot, 1, 2, 3);
        QVERIFY(area.customItems().isEmpty());
    }

    void paletteSlotsKeepTheirPlace()
    {
        BasicColorArea area;
        area.setPaletteMode(1);
        QSignalSpy added(&area, &BasicColorArea::sigAddColor);
        QTest::mouseClick(area.addButton(4), Qt::LeftButton);
        // Clicking an add button only emits sigAddColor with its slot; the swatch must be added
        // afterwards, so slot 4 still shows "add 4".
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.at(0).at(0).toInt(), 4);
        QCOMPARE(describeRow(area).at(4), QStringLiteral("add 4"));

        area.addCustomColorItem(3, 1, 1, 1);
        area.addCustomColorItem(0, 2, 2, 2);
        area.addCustomColorItem(8, 3, 3, 3);
        // Each swatch takes the place of its slot's add button, in any insertion order, and the
        // other slots keep their buttons.
        QCOMPARE(describeRow(area),
            QStringList({ "swatch 0", "add 1", "add 2", "swatch 3", "add 4", "add 5", "add 6",
                "add 7", "swatch 8" }));
        // A second swatch for a slot replaces the first.
        area.addCustomColorItem(3, 9, 9, 9);
        QCOMPARE(area.customItems().size(), 3);
        QCOMPARE(describeRow(area).at(3), QStringLiteral("swatch 3"));
        auto *three = qobject_cast<BasicColorItem *>(area.slotRowWidgets().at(3));
        QCOMPARE(three->color(), QColor(9, 9, 9));

        area.clearCustomColors();
        QVERIFY(area.customItems().isEmpty());
        for (int slot = 0; slot < 9; ++slot)
            QCOMPARE(describeRow(area).at(slot), QStringLiteral("add %1").arg(slot));
        area.clearCustomColors();
        // A second clear on an empty palette is harmless and still leaves 9 slot widgets.
        QCOMPARE(area.slotRowWidgets().size(), 9);
    }

    void paletteDeletesThroughItsPopup()
    {
        BasicColorArea area;
        area.setPaletteMode(1);
        area.addCustomColorItem(2, 10, 20, 30);
        // Slots 2 and 5 get the same colour, so the checks below show that deletion goes by slot,
        // not by colour.
        area.addCustomColorItem(5, 10, 20, 30);
        QSignalSpy deleted(&area, &BasicColorArea::sigDeleteColor);
        QSignalSpy selected(&area, &BasicColorArea::colorItemSelcSignal);
        auto *swatch = qobject_cast<BasicColorItem *>(area.slotRowWidgets().at(2));
        QVERIFY(swatch);
        QTest::mouseClick(swatch, Qt::LeftButton);
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.at(0).at(0).value<QColor>(), QColor(10, 20, 30));
        QTest::mouseClick(swatch, Qt::RightButton);
        // A right click on a custom swatch creates and shows the popup that holds the delete
        // button.
        ArrowWidget *popup = area.deletePopup();
        QVERIFY(popup);
        QVERIFY(popup->isVisible());
        auto *button = popup->findChild<QPushButton *>(QStringLiteral("pushButton_DeleteColor"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(deleted.size(), 1);
        // The signal carries the slot index, and the area keeps the removed colour, readable
        // through lastDeletedColor.
        QCOMPARE(deleted.at(0).at(0).toInt(), 2);
        QCOMPARE(area.lastDeletedColor(), QColor(10, 20, 30));
        QVERIFY(!popup->isVisible());
        QCOMPARE(describeRow(area).at(2), QStringLiteral("add 2"));
        QCOMPARE(describeRow(area).at(5), QStringLiteral("swatch 5"));
        // A second click on the stale button deletes nothing more.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(deleted.size(), 1);
    }

    // ---- Gradient editor ----------------------------------------------------------------

    void gradientPlacesStopsEvenly()
    {
        ColorBuildUpToolArea editor;
        editor.setFixedSize(185, 65);
        QSignalSpy updated(&editor, &ColorBuildUpToolArea::sigUpdataColorBuildUp);
        editor.setStopList(panelStops(), 6);
        QCOMPARE(updated.size(), 1);
        const QList<double> positions = updated.at(0).at(0).value<QList<double>>();
        QCOMPARE(positions.size(), 6);
        for (int k = 0; k < 6; ++k) {
            QVERIFY(qFuzzyCompare(1.0 + positions.at(k), 1.0 + k * 0.2));
            // 185-wide editor: handle k sits at x = 34 * k, 12 down, 10 by 20 pixels, and reports
            // position k * 0.2; qFuzzyCompare is shifted by 1.0 because it fails near zero.
            QCOMPARE(editor.handle(k)->geometry(), QRect(34 * k, 12, 10, 20));
        }
        QCOMPARE(positions.first(), 0.0);
        QCOMPARE(positions.last(), 1.0);
        // The second list of the update signal holds the stops' second colours, alpha included.
        QCOMPARE(updated.at(0).at(1).value<QList<QColor>>().at(1), QColor(255, 0, 0, 180));
    }

    void gradientDrag_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("inside") << 100 << true;
        // Only x strictly between 0 and 173 moves a handle; both ends and points outside the
        // widget are refused without an update.
        QTest::newRow("left end") << 0 << false;
        QTest::newRow("right end") << 173 << false;
        QTest::newRow("beyond the widget") << 400 << false;
        QTest::newRow("left of the widget") << -5 << false;
    }
    void gradientDrag()
    {
        QFETCH(int, x);
        QFETCH(bool, accepted);
        QWidget window;
        // The editor is parented into a window so the handle's press and move run through its
        // usual parent chain.
        auto *editor = new ColorBuildUpToolArea(&window);
        editor->setFixedSize(185, 65);
        editor->setStopList(panelStops(), 6);
        QSignalSpy updated(editor, &ColorBuildUpToolArea::sigUpdataColorBuildUp);
        ColorBuildUpSlider *handle = editor->handle(2);
        // Pressing handle 2 starts a drag, which the editor reports through isDragging.
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(editor->isDragging());
        // The move goes to the pressed handle and reaches the editor.
        sendMove(handle, QPoint(x, 5) - handle->pos());
        QCOMPARE(updated.size(), accepted ? 1 : 0);
        if (accepted) {
            const QList<double> positions = updated.at(0).at(0).value<QList<double>>();
            // Positions are x / 173, so 100 gives 100.0 / 173.0, while the end stops stay fixed at
            // 0 and 1.
            QCOMPARE(positions.at(2), 100.0 / 173.0);
            QCOMPARE(positions.at(0), 0.0);
            QCOMPARE(positions.at(5), 1.0);
            QCOMPARE(handle->x(), 100);
        } else {
            // A refused move leaves handle 2 at its even place, 34 * 2 = 68.
            QCOMPARE(handle->x(), 68);
        }
        QTest::mouseRelease(handle, Qt::LeftButton);
        QVERIFY(!editor->isDragging());
        // After the release, moves over the editor no longer drag anything, so no further update
        // is emitted.
        sendMove(editor, QPoint(50, 5));
        QCOMPARE(updated.size(), accepted ? 1 : 0);
    }

    void gradientRefusesTooFewStops()
    {
        ColorBuildUpToolArea editor;
        editor.setFixedSize(185, 65);
        QSignalSpy updated(&editor, &ColorBuildUpToolArea::sigUpdataColorBuildUp);
        editor.setStopList(panelStops().mid(0, 1), 1);
        // One stop or none is refused without any update signal.
        editor.setStopList({}, 0);
        // A claimed count of 9 with only 6 stops given still updates, using the 6 stops.
        editor.setStopList(panelStops(), 9); // more claimed than given
        QCOMPARE(updated.size(), 1);
        QCOMPARE(updated.at(0).at(0).value<QList<double>>().size(), 6);
        QImage image(editor.size(), QImage::Format_ARGB32_Premultiplied);
        // Rendering after refused input checks that painting copes with the state left behind.
        editor.render(&image);
    }
};

// QTEST_MAIN provides main() for this test class; the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestColorWidgets)
#include "test_colorwidgets.moc"
