/*
 * Drives the colour panel against a real profile XML file written in a temporary folder. A Profile
 * creates the file and reads items, in-use indexes and swatches back through xmlInterface. A Panel
 * builds the tool with fixed maxima and loads that profile's swatches. Tests select a zone and
 * effect, act through setters, clicks, keys and mouse events, then check the file, the emitted
 * signals and which controls show. Each Profile is declared before its Panel, so the file and the
 * xmlInterface that loadCustomColors receives outlive the panel.
 */
#include "basiccolorarea.h"
#include "basiccoloritem.h"
#include "colorwheeltool.h"
#include "fakescreensampler.h"
#include "slidertoolarea.h"
#include "svcolorarea.h"
#include "xmlinterface.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A profile file with profile 1 (keyboard, or mouse with `mouse` 1) in a temporary folder.
struct Profile
{
    explicit Profile(int mouse = 0, bool withConfig = true)
    {
        // The file lives in the QTemporaryDir and is removed with the Profile. The path is kept as
        // encoded bytes for xmlInterface's char-pointer calls. withConfig false leaves a file
        // without profile 1.
        path = QFile::encodeName(dir.filePath("quorexProFile.xml"));
        xml.createFile(path.constData());
        if (withConfig)
            xml.addProfileConfig(path.constData(), "1", "Profile1", "", "", mouse);
    }
    QByteArray text() const
    {
        // Returns the file as it is on disk, so tests can compare its contents before and after an
        // action.
        QFile file(QFile::decodeName(path));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    // Items of the zone with that effect.
    int itemCount(int zone, int effect) const
    {
        // Matches the opening of an item element with both attributes in this order. An item
        // counts only when ledKeyboardOrSide is written before ledType.
        const QRegularExpression item(
            QStringLiteral("<item ledKeyboardOrSide=\"%1\" ledType=\"%2\"").arg(zone).arg(effect));
        return QString::fromUtf8(text()).count(item);
    }
    colorInfoData item(int zone, int effect)
    {
        colorInfoData data;
        // Preset to -1 so that a read which fills nothing is not mistaken for effect 0.
        data.ledType = -1;
        xml.readLightItem(path.constData(), "1", zone, effect, &data);
        return data;
    }
    QTemporaryDir dir;
    QByteArray path;
    xmlInterface xml;
};

// A panel on a profile with the maxima of a device (speed 4, brightness 4 everywhere).
struct Panel
{
    explicit Panel(Profile &profile, int kind = 0)
    {
        tool.setDeviceKind(kind);
        tool.setSpeedAndBrightnessMaxNum(4, 4);
        tool.setSideLightSpeedAndBrightnessMaxNum(4, 4);
        tool.setMouseAroundSpeedAndBrightnessMaxNum(4, 4);
        tool.setMouseScrollSpeedAndBrightnessMaxNum(4, 4);
        tool.setMouseLogoSpeedAndBrightnessMaxNum(4, 4);
        tool.loadCustomColors(profile.path.constData(), &profile.xml, 1);
    }
    template<typename T> T *child(const char *name)
    {
        // qFatal ends the run on a missing object name instead of handing the test a null pointer.
        T *widget = tool.findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no child %s", name);
        return widget;
    }
    ColorWheelTool tool;
};

QColor boxColor(Panel &panel)
{
    // toInt gives 0 for empty or non-numeric text, so an empty box reads as 0.
    return QColor(panel.child<QLineEdit>("lineEdit_R")->text().toInt(),
        panel.child<QLineEdit>("lineEdit_G")->text().toInt(),
        panel.child<QLineEdit>("lineEdit_B")->text().toInt());
}

} // namespace

class TestColorWheelTool : public QObject
{
    Q_OBJECT
private slots:
    void newEffectGetsOneDefaultItem_data()
    {
        // Kind 0 is the keyboard and 1 the mouse, as in Profile. Each row names an effect and the
        // direction its new item must get.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("effect");
        QTest::addColumn<int>("direction");
        QTest::newRow("Aurora") << 0 << 7 << 4;
        QTest::newRow("Speed Respond") << 0 << 12 << 2;
        QTest::newRow("Radar") << 0 << 4 << 6;
        QTest::newRow("Neon") << 0 << 3 << 0;
        QTest::newRow("Musical Rhythm") << 0 << 100 << 2;
        QTest::newRow("mouse Radar") << 1 << 4 << 0;
    }
    void newEffectGetsOneDefaultItem()
    {
        QFETCH(int, kind);
        QFETCH(int, effect);
        QFETCH(int, direction);
        Profile profile(kind);
        Panel panel(profile, kind);
        panel.tool.selectLightZone(0, 2, 0);
        panel.tool.setLedType(effect, 0);
        // Choosing an effect with no stored item writes one default item: brightness and speed 3,
        // red 255, mode type 1 and the row's direction. The panel's record matches it.
        QCOMPARE(profile.itemCount(0, effect), 1);
        const colorInfoData item = profile.item(0, effect);
        QCOMPARE(item.ledDirection, direction);
        QCOMPARE(item.ledBrightness, 3);
        QCOMPARE(item.ledSpeed, 3);
        QCOMPARE(item.ledModeR, 255);
        QCOMPARE(item.ledModeType, 1);
        QCOMPARE(panel.tool.getColorInfoData().ledType, effect);
        QCOMPARE(panel.tool.getColorInfoData().ledDirection, direction);
        // Choosing the same effect again must not add a second item.
        panel.tool.setLedType(effect, 0);
        QCOMPARE(profile.itemCount(0, effect), 1);
        // Nothing else was given an item, and nothing was marked in use.
        QCOMPARE(profile.xml.readLightUsingIndex(profile.path.constData(), "1", 0), 2);
    }

    void loadBringsBackTheStoredItem()
    {
        Profile profile;
        colorInfoData stored;
        stored.ledKeyboardOrSide = 0;
        stored.ledType = 2;
        stored.ledBrightness = 1;
        stored.ledSpeed = 2;
        stored.ledModeR = 12;
        stored.ledModeG = 34;
        stored.ledModeB = 56;
        stored.ledBgR = 7;
        stored.ledDirection = 3;
        stored.ledModeType = 0;
        // The Wave item is stored before the panel exists, so selecting it must load the item
        // rather than create one.
        profile.xml.addLightItem(profile.path.constData(), "1", stored);
        Panel panel(profile);
        QSignalSpy selected(&panel.tool, &ColorWheelTool::sigSelectKeyboardLightType);
        QSignalSpy changed(&panel.tool, &ColorWheelTool::sigLightConfigHaveChanged);
        panel.tool.selectLightZone(0, 2, 1);
        // Selection is announced once, carrying effect 2, along with at least one change notice.
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.at(0).at(0).toInt(), 2);
        QVERIFY(!changed.isEmpty());
        const colorInfoData record = panel.tool.getColorInfoData();
        const colorInfoData item = profile.item(0, 2);
        // The panel's record and the file item must both still hold every stored value.
        for (const colorInfoData &data : { record, item }) {
            QCOMPARE(data.ledBrightness, 1);
            QCOMPARE(data.ledSpeed, 2);
            QCOMPARE(QColor(data.ledModeR, data.ledModeG, data.ledModeB), QColor(12, 34, 56));
            QCOMPARE(data.ledBgR, 7);
            QCOMPARE(data.ledDirection, 3);
            QCOMPARE(data.ledModeType, 0);
        }
        QCOMPARE(boxColor(panel), QColor(12, 34, 56));
        QCOMPARE(panel.tool.brightnessSlider()->value(), 1);
        // Wave on the keys: six direction buttons, the stored one checked.
        int shown = 0;
        const QList<QPushButton *> buttons
            = panel.tool.findChildren<QPushButton *>(QRegularExpression(
                QStringLiteral("^pushButton_(Left|Right|Up|Down|Gather|Dispersion|CW|UnCW)$")));
        // Eight direction buttons exist. Wave on the keys shows six of them, and stored direction
        // 3 checks Down.
        QCOMPARE(buttons.size(), 8);
        for (QPushButton *button : buttons)
            shown += button->isVisibleTo(&panel.tool) ? 1 : 0;
        QCOMPARE(shown, 6);
        QVERIFY(panel.child<QPushButton>("pushButton_Down")->isChecked());
        QVERIFY(!panel.child<QPushButton>("pushButton_Right")->isChecked());
    }

    void controlsFollowTheEffect_data()
    {
        // Each row lists which controls the zone and effect show: direction frame_9, speed
        // frame_8, the full-colour button and check box, and the two colour frames.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("effect");
        QTest::addColumn<bool>("direction");
        QTest::addColumn<bool>("speed");
        QTest::addColumn<bool>("fullColor");
        QTest::addColumn<bool>("colorFrames");
        QTest::newRow("keys Static") << 0 << 0 << 0 << false << false << false << true;
        QTest::newRow("keys Wave") << 0 << 0 << 2 << true << true << true << true;
        QTest::newRow("side Wave") << 0 << 1 << 2 << false << true << true << true;
        QTest::newRow("keys Speed Respond") << 0 << 0 << 12 << true << false << true << true;
        QTest::newRow("keys Musical Rhythm") << 0 << 0 << 100 << false << false << true << true;
        QTest::newRow("keys Custom") << 0 << 0 << 10 << false << false << false << true;
        QTest::newRow("Around Static") << 1 << 0 << 0 << false << false << false << true;
        QTest::newRow("Around DPI") << 1 << 0 << 7 << false << false << false << false;
        QTest::newRow("Around 8") << 1 << 0 << 8 << false << false << true << true;
        QTest::newRow("Around Breath") << 1 << 0 << 2 << false << true << true << true;
        QTest::newRow("Scroll DPI") << 1 << 1 << 3 << false << false << false << false;
        QTest::newRow("Logo Neon") << 1 << 2 << 1 << false << true << true << true;
    }
    void controlsFollowTheEffect()
    {
        QFETCH(int, kind);
        QFETCH(int, zone);
        QFETCH(int, effect);
        QFETCH(bool, direction);
        QFETCH(bool, speed);
        QFETCH(bool, fullColor);
        QFETCH(bool, colorFrames);
        Profile profile(kind);
        Panel panel(profile, kind);
        // Side-zone changes take effect only while the side page is selected, so rows for zone 1
        // select it.
        panel.tool.setSideLightPageSelected(zone == 1);
        panel.tool.selectLightZone(zone, effect, 0);
        panel.tool.setLedType(effect, 0);
        QWidget *top = &panel.tool;
        QCOMPARE(panel.child<QFrame>("frame_9")->isVisibleTo(top), direction);
        QCOMPARE(panel.child<QFrame>("frame_8")->isVisibleTo(top), speed);
        QCOMPARE(panel.child<QPushButton>("pushButton_afterColor")->isVisibleTo(top), fullColor);
        QCOMPARE(panel.child<QCheckBox>("checkBox_FullColorMode")->isVisibleTo(top), fullColor);
        QCOMPARE(panel.child<QFrame>("frame_Color")->isVisibleTo(top), colorFrames);
        QCOMPARE(panel.child<QFrame>("frame_2")->isVisibleTo(top), colorFrames);
        // The colour build-up frame is expected hidden in every row.
        QVERIFY(!panel.child<QFrame>("frame_colorBuildUp")->isVisibleTo(top));
    }

    void okSavesSendsThenMarksInUse()
    {
        Profile profile;
        Panel panel(profile);
        panel.tool.setSideLightPageSelected(true);
        panel.tool.selectLightZone(1, 3, 0);
        QCOMPARE(profile.itemCount(1, 3), 0);
        QSignalSpy keyboard(&panel.tool, &ColorWheelTool::sigSendSetKeyboardColorData);
        QSignalSpy mouse(&panel.tool, &ColorWheelTool::sigSendSetMouseColorData);
        QStringList order;
        // The handlers snapshot the file at each signal. When side data is sent, the item is
        // already written but the in-use index is still 2. Only at success is effect 3 marked in
        // use.
        connect(&panel.tool, &ColorWheelTool::sigSendSetSideColorData, [&] {
            order << QStringLiteral("send items=%1 using=%2")
                         .arg(profile.itemCount(1, 3))
                         .arg(profile.xml.readLightUsingIndex(profile.path.constData(), "1", 1));
        });
        connect(&panel.tool, &ColorWheelTool::sigSetLightEffectSuccessful, [&] {
            order << QStringLiteral("success using=%1")
                         .arg(profile.xml.readLightUsingIndex(profile.path.constData(), "1", 1));
        });
        QTest::mouseClick(panel.child<QPushButton>("pushButton_OK"), Qt::LeftButton);
        QCOMPARE(order, QStringList({ "send items=1 using=2", "success using=3" }));
        // A side zone sends neither keyboard nor mouse data.
        QCOMPARE(keyboard.size(), 0);
        QCOMPARE(mouse.size(), 0);

        QSignalSpy cancelled(&panel.tool, &ColorWheelTool::sigLightCancelSettings);
        QTest::mouseClick(panel.child<QPushButton>("pushButton_Cancel"), Qt::LeftButton);
        QCOMPARE(cancelled.size(), 1);
        QCOMPARE(cancelled.at(0).at(0).toInt(), 1);
    }

    void okOnAMouseZoneNamesTheZone()
    {
        Profile profile(1);
        Panel panel(profile, 1);
        panel.tool.selectLightZone(2, 1, 0);
        QSignalSpy mouse(&panel.tool, &ColorWheelTool::sigSendSetMouseColorData);
        // Confirming on mouse zone 2 sends mouse data naming zone 2 and marks effect 1 in use for
        // that zone.
        panel.tool.confirmLightSettings();
        QCOMPARE(mouse.size(), 1);
        QCOMPARE(mouse.at(0).at(0).toInt(), 2);
        QCOMPARE(profile.xml.readLightUsingIndex(profile.path.constData(), "1", 2), 1);
    }

    void sideChangesWaitForTheSidePage()
    {
        Profile profile;
        Panel panel(profile);
        panel.tool.setSideLightPageSelected(false);
        panel.tool.selectLightZone(1, 1, 0);
        panel.tool.setLedType(1, 0);
        QSignalSpy changed(&panel.tool, &ColorWheelTool::sigLightConfigHaveChanged);
        // While the side page is not selected, a brightness change neither notifies nor saves, so
        // the item keeps brightness 3. Once the page is selected, the change is announced with
        // arguments 2 and 1 and saved.
        panel.tool.brightnessSlider()->setValue(1);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(profile.item(1, 1).ledBrightness, 3);
        panel.tool.setSideLightPageSelected(true);
        panel.tool.brightnessSlider()->setValue(2);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 2);
        QCOMPARE(changed.at(0).at(1).toInt(), 1);
        QCOMPARE(profile.item(1, 1).ledBrightness, 2);
    }

    void wheelAnnouncesOnceOnRelease()
    {
        FakeScreenSampler screen(QColor(0, 0, 255));
        Profile profile;
        Panel panel(profile);
        panel.tool.selectLightZone(0, 1, 0);
        panel.tool.setLedType(1, 0);
        QSignalSpy changed(&panel.tool, &ColorWheelTool::sigLightConfigHaveChanged);
        SVColorArea *wheel = panel.tool.colorWheel();
        // The sampler is given blue. Pressing and dragging set the foreground at once but announce
        // nothing. The release announces once, for zone 0, and writes the colour.
        QTest::mousePress(wheel, Qt::LeftButton, Qt::NoModifier, QPoint(80, 80));
        // The move event is built by hand so that it carries LeftButton as held during the drag.
        QMouseEvent move(QEvent::MouseMove, QPoint(90, 90), wheel->mapToGlobal(QPoint(90, 90)),
            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(wheel, &move);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(panel.tool.foregroundColor(), QColor(0, 0, 255));
        QTest::mouseRelease(wheel, Qt::LeftButton, Qt::NoModifier, QPoint(90, 90));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 0);
        const colorInfoData item = profile.item(0, 1);
        QCOMPARE(QColor(item.ledModeR, item.ledModeG, item.ledModeB), QColor(0, 0, 255));
    }

    void ringDarkensTheBaseColour()
    {
        Profile profile;
        Panel panel(profile);
        panel.tool.selectLightZone(0, 1, 0);
        panel.tool.setLedType(1, 0);
        QTest::mouseClick(panel.tool.palette()->presetItems().first(), Qt::LeftButton);
        QCOMPARE(panel.tool.foregroundColor(), QColor(255, 0, 0));
        SVColorArea *wheel = panel.tool.colorWheel();
        QSignalSpy changed(&panel.tool, &ColorWheelTool::sigLightConfigHaveChanged);
        // Pressing the ring at (79, 140) takes the red base from 255 to 127. The new colour shows
        // only after a paint, and the release announces and saves it.
        QTest::mousePress(wheel, Qt::LeftButton, Qt::NoModifier, QPoint(79, 140));
        QImage image(wheel->size(), QImage::Format_ARGB32_Premultiplied);
        wheel->render(&image); // a paint reports the ring value
        QCOMPARE(panel.tool.foregroundColor(), QColor(127, 0, 0));
        QCOMPARE(boxColor(panel), QColor(127, 0, 0));
        QCOMPARE(changed.size(), 0);
        QTest::mouseRelease(wheel, Qt::LeftButton, Qt::NoModifier, QPoint(79, 140));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(profile.item(0, 1).ledModeR, 127);
    }

    void colourBoxes()
    {
        Profile profile;
        Panel panel(profile);
        panel.tool.selectLightZone(0, 1, 0);
        panel.tool.setLedType(1, 0);
        auto *red = panel.child<QLineEdit>("lineEdit_R");
        red->setText(QStringLiteral("120"));
        QCOMPARE(panel.tool.foregroundColor().red(), 120);
        QSignalSpy changed(&panel.tool, &ColorWheelTool::sigLightConfigHaveChanged);
        // Clicked while it shows 120, then 300 pasted: 120 comes back, nothing announced.
        QTest::mouseClick(red, Qt::LeftButton);
        // selectAll followed by insert replaces the text the way a paste would.
        red->selectAll();
        red->insert(QStringLiteral("300"));
        QCOMPARE(red->text(), QStringLiteral("120"));
        QCOMPARE(changed.size(), 0);
        // A negative number is refused the same way.
        red->setText(QStringLiteral("-5"));
        QCOMPARE(red->text(), QStringLiteral("120"));
        QCOMPARE(panel.tool.foregroundColor().red(), 120);
        QCOMPARE(changed.size(), 0);
        // Typed 3, 0, 0: every accepted value is remembered, so 300 falls back to 30.
        red->clear();
        QTest::keyClicks(red, QStringLiteral("300"));
        // Typing 3 then 0 is accepted as 30. The final 0 would make 300, so the box reverts to the
        // last accepted value, which is also what the file stores.
        QCOMPARE(red->text(), QStringLiteral("30"));
        QCOMPARE(panel.tool.foregroundColor().red(), 30);
        QCOMPARE(profile.item(0, 1).ledModeR, 30);
    }

    void colourChoiceAndSwatches()
    {
        Profile profile;
        Panel panel(profile);
        panel.tool.selectLightZone(0, 1, 0);
        panel.tool.setLedType(1, 0);
        QSignalSpy changed(&panel.tool, &ColorWheelTool::sigLightConfigHaveChanged);
        // The after-colour button switches the boxes to the background (choice 1) and shows its
        // black without announcing.
        QTest::mouseClick(panel.child<QPushButton>("pushButton_afterColor"), Qt::LeftButton);
        QCOMPARE(panel.tool.colorChoice(), 1);
        QCOMPARE(boxColor(panel), QColor(0, 0, 0));
        QCOMPARE(changed.size(), 0);
        BasicColorItem *green = panel.tool.palette()->presetItems().at(3);
        // Preset swatch 3 is green. Two clicks set only the background while the foreground stays
        // red.
        QTest::mouseClick(green, Qt::LeftButton);
        QTest::mouseClick(green, Qt::LeftButton);
        QCOMPARE(panel.tool.backgroundColor(), QColor(0, 255, 0));
        QCOMPARE(panel.tool.foregroundColor(), QColor(255, 0, 0));
        // A swatch click always announces, also the second time.
        QCOMPARE(changed.last().at(0).toInt(), 0);
        const int afterFirst = changed.size();
        // At least one notice per click, so two clicks give two or more.
        QVERIFY(afterFirst >= 2);
        QCOMPARE(profile.item(0, 1).ledBgG, 255);
    }

    void customSwatchesLiveInTheProfile()
    {
        Profile profile;
        CustomColorInfo dpi; // a swatch of the mouse DPI view in the same slot
        dpi.index = 2;
        dpi.actionStatus = 1;
        dpi.colorR = 9;
        dpi.transparentNum = 128;
        profile.xml.addCustomColor(profile.path.constData(), "1", dpi);
        Panel panel(profile);
        panel.tool.selectLightZone(0, 1, 0);
        panel.child<QLineEdit>("lineEdit_R")->setText(QStringLiteral("10"));
        panel.child<QLineEdit>("lineEdit_G")->setText(QStringLiteral("20"));
        // An empty blue box saves as 0, so the new swatch is 10, 20, 0.
        panel.child<QLineEdit>("lineEdit_B")->setText(QStringLiteral(""));
        // Adding in slot 2 writes a second entry beside the DPI one, also with index 2. The test
        // expects its actionStatus and transparentNum to equal the DPI entry's 1 and 128.
        QTest::mouseClick(panel.tool.palette()->addButton(2), Qt::LeftButton);
        QList<CustomColorInfo> colors;
        profile.xml.listCustomColors(profile.path.constData(), "1", colors);
        QCOMPARE(colors.size(), 2);
        QCOMPARE(colors.at(1).index, 2);
        QCOMPARE(QColor(colors.at(1).colorR, colors.at(1).colorG, colors.at(1).colorB),
            QColor(10, 20, 0));
        QCOMPARE(colors.at(1).actionStatus, 1);
        QCOMPARE(colors.at(1).transparentNum, 128);

        // Reloading shows one swatch in slot 2; deleting it removes the panel's item only.
        panel.tool.loadCustomColors(profile.path.constData(), &profile.xml, 1);
        QCOMPARE(panel.tool.palette()->customItems().size(), 1);
        BasicColorItem *swatch = panel.tool.palette()->customItems().first();
        QTest::mouseClick(swatch, Qt::RightButton);
        QVERIFY(panel.tool.palette()->deletePopup());
        QTest::mouseClick(panel.tool.palette()->deletePopup()->findChild<QPushButton *>(
                              QStringLiteral("pushButton_DeleteColor")),
            Qt::LeftButton);
        colors.clear();
        profile.xml.listCustomColors(profile.path.constData(), "1", colors);
        QCOMPARE(colors.size(), 1);
        QCOMPARE(colors.at(0).colorR, 9);
    }

    void missingProfileLoadsDefaults_data()
    {
        // Two ways to lack stored data: a file without profile 1, or a mouse profile whose zone-2
        // element has been renamed.
        QTest::addColumn<bool>("withConfig");
        QTest::addColumn<int>("zone");
        QTest::newRow("no config") << false << 0;
        QTest::newRow("no such zone") << true << 2;
    }
    void missingProfileLoadsDefaults()
    {
        QFETCH(bool, withConfig);
        QFETCH(int, zone);
        Profile profile(0, withConfig);
        const QByteArray before = profile.text();
        // Zone 2 is only tested on a mouse, so that row builds a mouse panel.
        Panel panel(profile, zone == 2 ? 1 : 0);
        if (zone == 2) {
            // A mouse zone whose element was removed from a hand-edited file.
            QByteArray text = profile.text();
            text.replace(QByteArray("<light2"), QByteArray("<lightX"));
            text.replace(QByteArray("</light2>"), QByteArray("</lightX>"));
            QFile file(QFile::decodeName(profile.path));
            // The file is truncated and written in full, so the renamed elements replace the
            // originals.
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(text);
            file.close();
        }
        // Taken after any rewrite. From here on the panel must not change the file at all.
        const QByteArray start = profile.text();
        QSignalSpy around(&panel.tool, &ColorWheelTool::sigSelectKeyboardLightType);
        QSignalSpy logo(&panel.tool, &ColorWheelTool::sigSelectightTypeMouseLogo);
        panel.tool.selectLightZone(zone, 5, 0);
        panel.tool.setLedType(5, 0);
        panel.tool.brightnessSlider()->setValue(1);
        // Zone 2 reports on the logo signal and zone 0 on the keyboard one. The one in use fires
        // twice, the last time with 2.
        QSignalSpy &selected = zone == 2 ? logo : around;
        QCOMPARE(selected.size(), 2);
        QCOMPARE(selected.last().at(0).toInt(), 2);
        // The panel still holds effect 5 with the default red 255, kept in memory only.
        const colorInfoData record = panel.tool.getColorInfoData();
        QCOMPARE(record.ledType, 5);
        QCOMPARE(record.ledModeR, 255);
        QCOMPARE(profile.text(), start);
        Q_UNUSED(before);
    }
};

QTEST_MAIN(TestColorWheelTool)
#include "test_colorwheeltool.moc"
