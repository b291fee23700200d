// The mouse button page, lighting page and report-rate view on their own.
#include "ddatamanager.h"
#include "dmouselightpage.h"
#include "dmousepage.h"
#include "dmouseperformanceview.h"
#include "fakedesktopservices.h"
#include "mouselightbuttoncustom.h"
#include "xmlinterface.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// Builds a CustomKeyInfo from plain values. Type and mode are written as decimal text, and
// qstrncpy copies at most the field size minus one byte and always ends with a null, so an
// oversized value is cut rather than overflowing its field.
CustomKeyInfo record(int type, const QByteArray &value, int mode = 0)
{
    CustomKeyInfo info;
    qstrncpy(info.operateType, QByteArray::number(type).constData(), sizeof info.operateType);
    qstrncpy(info.Value, value.constData(), sizeof info.Value);
    qstrncpy(info.mode, QByteArray::number(mode).constData(), sizeof info.mode);
    return info;
}

// A profile file with one mouse profile "Profile1".
struct ProfileFixture
{
    ProfileFixture()
    {
        // encodeName gives the path in the local 8-bit encoding that the xmlInterface calls take
        // as char pointers. The file lives inside dir, which is already constructed when this body
        // runs.
        path = QFile::encodeName(dir.filePath("quorexProFile.xml"));
        xml.createFile(path.constData());
        // Profile "1" named Profile1 is what the "profile 1" caption row and the light page's link
        // checks read back.
        xml.addProfileConfig(path.constData(), "1", "Profile1", "", "", 1);
    }
    // Declared before path and xml, so it outlives both; QTemporaryDir removes the directory and
    // the profile file when the fixture is destroyed.
    QTemporaryDir dir;
    QByteArray path;
    xmlInterface xml;
};

// A text of exactly `width` pixels in `font`, or an empty one when none is found.
QString textOfWidth(const QFont &font, int width)
{
    // Tries texts of n copies of one character followed by m copies of another, over every ordered
    // pair of the six characters, and returns the first whose advance is exactly width. Mixing a
    // wide and a narrow character lets the sum reach widths that one character alone would skip.
    const QFontMetrics metrics(font);
    const QString chars = QStringLiteral("ilmWa.");
    for (int a = 0; a < chars.size(); ++a)
        for (int b = 0; b < chars.size(); ++b)
            for (int n = 1; n < 40; ++n)
                for (int m = 0; m < 40; ++m) {
                    const QString text = QString(n, chars[a]) + QString(m, chars[b]);
                    const int advance = metrics.horizontalAdvance(text);
                    if (advance == width)
                        return text;
                    // Adding more of chars[b] is taken not to shrink the advance, so once m
                    // overshoots, the rest of the m loop is skipped and n grows. When n copies
                    // alone are already too wide, every later m breaks at once.
                    if (advance > width)
                        break;
                }
    // Callers skip their check on an empty result, since a font may reach no exact width with
    // these characters.
    return QString();
}

} // namespace

class TestMousePages : public QObject
{
    Q_OBJECT
private slots:
    // The theme supplies the colour and font that later checks compare against (TextCheckedColor,
    // TextFont), so it is loaded before any page is built.
    void initTestCase() { DDataManager::getInstance()->loadThemeConfig(0); }

    void shippedButtonPage()
    {
        // The spy is connected before loadMouseInfo, so the single sigMouseInfoAlreadyLoad of a
        // successful load is counted.
        DMousePage page("VM16");
        QSignalSpy loaded(&page, &DMousePage::sigMouseInfoAlreadyLoad);
        page.loadMouseInfo("VM16");
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(loaded.size(), 1);
        QVERIFY(page.isLoaded());
        QCOMPARE(page.getSupportEnableXY(), 1);
        QCOMPARE(page.button(0)->objectName(), QString("Pushbutton_leftMouse"));
        for (int i = 0; i < DMousePage::ButtonCount; ++i) {
            QPushButton *button = page.button(i);
            QVERIFY(button->isVisible());
            // Only buttons 1 to 5 take clicks, and button 0 is never checkable, so it cannot
            // become the selection.
            QCOMPARE(button->isEnabled(), i >= 1 && i <= 5);
            QCOMPARE(button->isCheckable(), i > 0);
            QCOMPARE(button->size(), QSize(125, 20));
            // Four buttons sit on the left and the rest on the right. geometry().right() is x +
            // width - 1, so 41 + 125 - 1 = 165 and 536 + 125 - 1 = 660.
            QCOMPARE(button->x(), i < 4 ? 41 : 536);
            QCOMPARE(button->geometry().right(), i < 4 ? 165 : 660);
            QCOMPARE(button->text(), DMousePage::defaultCaption(i));
        }
        // The first button has a style of its own.
        QVERIFY(!page.button(0)->styleSheet().isEmpty());
        QVERIFY(page.button(1)->styleSheet().isEmpty());
        QCOMPARE(page.button(2)->y(), 125 - 10);
    }

    void brokenOrMissingFileLeavesThePageUnloaded()
    {
        // VM99 has no layout data, so loading fails quietly: no signal, isLoaded stays false and
        // only button 0 is shown.
        DMousePage page("VM99");
        QSignalSpy loaded(&page, &DMousePage::sigMouseInfoAlreadyLoad);
        page.loadMouseInfo("VM99");
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(loaded.size(), 0);
        QVERIFY(!page.isLoaded());
        QVERIFY(page.button(0)->isVisible());
        for (int i = 1; i < DMousePage::ButtonCount; ++i)
            QVERIFY(page.button(i)->isHidden());
        // Nothing painted: where a loaded page draws its connectors, the page is untouched.
        const QImage image = page.grab().toImage();
        DMousePage shipped("VM16");
        shipped.loadMouseInfo("VM16");
        const QImage drawn = shipped.grab().toImage();
        // Pixel (215, 70) lies on a connector of the loaded VM16 page, so the unloaded page must
        // differ there.
        QVERIFY(image.pixelColor(215, 70) != drawn.pixelColor(215, 70));
    }

    void clickSelectsTheButton()
    {
        DMousePage page("VM16");
        page.loadMouseInfo("VM16");
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QColor before = page.grab().toImage().pixelColor(215, 70);
        QSignalSpy clicked(&page, &DMousePage::sigMouseButtonClicked);
        // Starts true so that the check below also fails when the lambda never runs. The lambda
        // reads the selection as it stands while the signal is being emitted.
        bool selectedAtSignal = true;
        connect(&page, &DMousePage::sigMouseButtonClicked, this,
            [&] { selectedAtSignal = page.selectedIndex() == 1; });
        QTest::mouseClick(page.button(1), Qt::LeftButton);
        QCOMPARE(clicked.size(), 1);
        // The signal carries the index of the clicked button.
        QCOMPARE(clicked.first().first().toInt(), 1);
        QVERIFY(!selectedAtSignal); // the signal comes before the selection
        QCOMPARE(page.selectedIndex(), 1);
        QVERIFY(page.button(1)->isChecked());
        const QColor after = page.grab().toImage().pixelColor(215, 70);
        // TextCheckedColor holds "r,g,b" text. The selected button's connector is drawn in that
        // colour, so the hue at the sampled pixel must lie within 10 degrees of it.
        const QStringList selection
            = DDataManager::getInstance()->getThemeColorInfo().TextCheckedColor.split(',');
        // The antialiased line covers half of the pixel row: compare the hue only.
        const QColor chosen(selection[0].toInt(), selection[1].toInt(), selection[2].toInt());
        QVERIFY2(qAbs(after.hue() - chosen.hue()) <= 10, qPrintable(after.name()));
        QVERIFY(before != after);
        // A new click moves the single checked state: button 1 is unchecked when 2 becomes
        // selected.
        QTest::mouseClick(page.button(2), Qt::LeftButton);
        QVERIFY(!page.button(1)->isChecked());
        QCOMPARE(page.selectedIndex(), 2);
        // Disabled buttons cannot be chosen.
        QTest::mouseClick(page.button(6), Qt::LeftButton);
        // Button 6 is disabled, so the count stays at the two earlier clicks.
        QCOMPARE(clicked.size(), 2);
    }

    void captions_data()
    {
        // Each row feeds one record of the given type, value and mode to the button that keyCode
        // maps to. In these rows 32 maps to position 1, 16 to 2, 8 to 3, 2 to 4, 4 to 5, 6 to 6
        // and 1 to 0.
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("caption");
        // Type 2 values read "mask,usage". Bit 0 of the mask names L_CTRL and bit 2 names L_ALT,
        // so 5 = 1 + 4 gives both, and usage 4 is named A through the key name map.
        QTest::newRow("mask 5 with A")
            << 32 << 2 << QByteArray("5,4") << 0 << 1 << "L_CTRL+L_ALT+A";
        QTest::newRow("mask 0") << 32 << 2 << QByteArray("0,4") << 0 << 1 << "A";
        // An unnamed usage adds nothing to the combination, while the mask part still names its
        // keys.
        QTest::newRow("mask 1, unnamed usage")
            << 32 << 2 << QByteArray("1,230") << 0 << 1 << "L_CTRL";
        QTest::newRow("no key part") << 32 << 2 << QByteArray("4") << 0 << 1 << "L_ALT";
        // 257 = 256 + 1, and only the low eight bits count, so just L_CTRL is named.
        QTest::newRow("bits above 7") << 32 << 2 << QByteArray("257,4") << 0 << 1 << "L_CTRL+A";
        // A value that is not a number gives an empty caption.
        QTest::newRow("not a number") << 32 << 2 << QByteArray("abc") << 0 << 1 << "";
        QTest::newRow("multimedia 0") << 4 << 3 << QByteArray("0") << 0 << 5 << "Volume Up";
        // Values outside a type's known list give "Unknow", except that for type 9 the value 1
        // gives an empty caption.
        QTest::newRow("multimedia 7") << 4 << 3 << QByteArray("7") << 0 << 5 << "Unknow";
        QTest::newRow("shortcut 12") << 4 << 9 << QByteArray("12") << 0 << 5 << "Unknow";
        QTest::newRow("shortcut 1") << 4 << 9 << QByteArray("1") << 0 << 5 << "";
        QTest::newRow("shortcut 2") << 4 << 9 << QByteArray("2") << 0 << 5 << "Show desktop";
        QTest::newRow("mouse 7") << 2 << 4 << QByteArray("7") << 0 << 4 << "Sniper Key";
        QTest::newRow("mouse 8") << 2 << 4 << QByteArray("8") << 0 << 4 << "Unknow";
        // For type 8 the caption keeps what follows the last '/'. A backslash is not treated as a
        // separator, so the Windows-style path stays whole.
        QTest::newRow("slash path") << 2 << 8 << QByteArray("/usr/bin/gimp") << 0 << 4 << "gimp";
        QTest::newRow("backslash path")
            << 2 << 8 << QByteArray("C:\\calc.exe") << 0 << 4 << "C:\\calc.exe";
        // Type 1 names a macro. With no such macro in the profile, the name part is empty, leaving
        // ":" followed by the mode's text, which is empty for mode 9.
        QTest::newRow("missing macro, once") << 2 << 1 << QByteArray("3") << 1 << 4 << ":Play once";
        QTest::newRow("missing macro, mode 9") << 2 << 1 << QByteArray("3") << 9 << 4 << ":";
        QTest::newRow("remap A") << 2 << 0 << QByteArray("4") << 0 << 4 << "A";
        QTest::newRow("remap unnamed") << 2 << 0 << QByteArray("230") << 0 << 4 << "Unknow";
        QTest::newRow("disable") << 2 << 5 << QByteArray("0") << 0 << 4 << "Disable";
        QTest::newRow("text") << 2 << 6 << QByteArray("h\xc3\xa9llo") << 0 << 4 << "h\u00e9llo";
        // Type 7 looks up the value as a profile index in the fixture's file. Index 5 is not
        // there, so the caption is empty.
        QTest::newRow("profile 1") << 2 << 7 << QByteArray("1") << 0 << 4 << "Profile1";
        QTest::newRow("profile gone") << 2 << 7 << QByteArray("5") << 0 << 4 << "";
        QTest::newRow("type 10") << 2 << 10 << QByteArray("0") << 0 << 4 << "Unknow";
        QTest::newRow("record 16 on position 2")
            << 16 << 5 << QByteArray("0") << 0 << 2 << "Disable";
        QTest::newRow("record 8 on position 3") << 8 << 5 << QByteArray("0") << 0 << 3 << "Disable";
        QTest::newRow("record 6") << 6 << 5 << QByteArray("0") << 0 << 6 << "Disable";
        QTest::newRow("left button") << 1 << 5 << QByteArray("0") << 0 << 0 << "Disable";
    }
    void captions()
    {
        QFETCH(int, keyCode);
        QFETCH(int, type);
        QFETCH(QByteArray, value);
        QFETCH(int, mode);
        QFETCH(int, position);
        QFETCH(QString, caption);
        // The profile file, key name map and loaded layout are all set before
        // updateButtonCaptions, because the profile and remap rows read them while building the
        // caption.
        ProfileFixture profile;
        DMousePage page("VM16");
        page.loadMouseInfo("VM16");
        page.setXmlInterface(&profile.xml);
        page.setProfileFilePath(QFile::decodeName(profile.path));
        page.setKeyNameMap({ { 4, "A" } });
        // The tool tip from before the update. Button 0's tip must stay this one throughout.
        const QString tip = page.button(position)->toolTip();
        page.updateButtonCaptions(keyCode, record(type, value, mode));
        // The caption is the text shortened in the caption's font; button 0 has no tool
        // tip, the others show the full text there.
        QPushButton *button = page.button(position);
        for (int i = 0; i < DMousePage::ButtonCount; ++i)
            QCOMPARE(page.buttonCaption(i),
                i == position ? DMousePage::shortenedCaption(caption, button->font())
                              : DMousePage::defaultCaption(i));
        QCOMPARE(button->toolTip(), position == 0 ? tip : caption);
        // describeRecord builds the same full text without changing any button.
        QCOMPARE(page.describeRecord(record(type, value, mode)), caption);

        // resetButtonCaption returns the position it reset and restores only the shown text. The
        // tool tip keeps the record's text until resetButtonCaptions.
        QCOMPARE(page.resetButtonCaption(keyCode), position);
        QCOMPARE(page.buttonCaption(position), DMousePage::defaultCaption(position));
        QCOMPARE(page.button(position)->toolTip(), position == 0 ? tip : caption);
        page.resetButtonCaptions();
        QCOMPARE(page.button(position)->toolTip(),
            position == 0 ? tip : DMousePage::defaultCaption(position));
    }

    void unknownKeyCodeChangesNothing()
    {
        DMousePage page("VM16");
        // A code that maps to no button gives -1, and setting or updating through it leaves every
        // caption at its default.
        QCOMPARE(page.resetButtonCaption(99), -1);
        page.setButtonCaption(99, "x");
        page.updateButtonCaptions(99, record(5, "0"));
        for (int i = 0; i < DMousePage::ButtonCount; ++i)
            QCOMPARE(page.buttonCaption(i), DMousePage::defaultCaption(i));
    }

    // Shortened from 110 pixels of the caption's own font on, the style sheet's.
    void longCaptionsAreShortened()
    {
        DMousePage page("VM16");
        page.loadMouseInfo("VM16");
        QPushButton *button = page.button(1);
        // ensurePolished applies the style sheet now, so font() reports the 10-point theme font
        // used for shortening rather than the plain widget font.
        button->ensurePolished();
        const QFont font = button->font();
        QCOMPARE(font.pointSize(), 10);
        QCOMPARE(font.family(), DDataManager::getInstance()->getThemeColorInfo().TextFont);
        // The shortened text must end in U+2026, the ellipsis character. In both cases the tool
        // tip keeps the full text.
        for (const int width : { 110, 109 }) {
            const QString text = textOfWidth(font, width);
            if (text.isEmpty())
                QSKIP("no text of the needed width in this font");
            // Type 6 shows its value as text, so the caption is exactly the measured string.
            page.updateButtonCaptions(32, record(6, text.toUtf8()));
            QCOMPARE(button->toolTip(), text);
            if (width == 110)
                QVERIFY2(button->text() != text && button->text().endsWith(QChar(0x2026)),
                    qPrintable(button->text()));
            else
                QCOMPARE(button->text(), text);
        }
    }

    // A caption whose text needs more than the layout file's width (a longer translation)
    // widens every caption to what it needs, away from the connectors: the left ones keep
    // their right edge, the right ones their left edge, up to the page's edge. Back to the
    // shorter texts, they take the layout file's width again.
    void captionsGrowWithTheirTexts_data()
    {
        QTest::addColumn<int>("textWidth");
        QTest::addColumn<int>("leftWidth");
        QTest::addColumn<int>("rightWidth");
        // padding is the room on both sides of the text, so a text of 125 - padding pixels needs
        // exactly the layout's 125.
        const int padding = 2 * DMousePage::CaptionPadding;
        QTest::newRow("fits the layout's width") << 125 - padding << 125 << 125;
        // A 137-pixel text needs 137 + padding, which is more than 125, so every caption takes
        // that width.
        QTest::newRow("a little wider") << 137 << 137 + padding << 137 + padding;
        // The left captions have 166 pixels up to the page's edge, the right ones 164.
        QTest::newRow("wider than the page leaves") << 200 << 166 << 164;
    }
    void captionsGrowWithTheirTexts()
    {
        QFETCH(int, textWidth);
        QFETCH(int, leftWidth);
        QFETCH(int, rightWidth);
        DMousePage page("VM16");
        page.loadMouseInfo("VM16");
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QPushButton *dpi = page.button(1);
        dpi->ensurePolished();
        const QString text = textOfWidth(dpi->font(), textWidth);
        if (text.isEmpty())
            QSKIP("no text of the needed width in this font");
        // Changing only button 1's caption resizes all of them. Each takes the width the widest
        // text needs, capped by the room on its side.
        page.setButtonCaption(32, text);
        for (int i = 0; i < DMousePage::ButtonCount; ++i) {
            QPushButton *button = page.button(i);
            // For the 200-pixel text the right captions end at 536 + 164 = 700.
            QCOMPARE(button->width(), i < 4 ? leftWidth : rightWidth);
            // The anchored edge never moves: right edge 165 on the left side, x 536 on the right
            // side.
            QCOMPARE(i < 4 ? button->geometry().right() : button->x(), i < 4 ? 165 : 536);
        }
        // With the long text gone, every button returns to the layout's 125 by 20 at its original
        // x. The check takes y from the button itself.
        page.resetButtonCaptions();
        for (int i = 0; i < DMousePage::ButtonCount; ++i)
            QCOMPARE(
                page.button(i)->geometry(), QRect(i < 4 ? 41 : 536, page.button(i)->y(), 125, 20));
    }

    void shippedLightPage()
    {
        DMouseLightPage page("VM16");
        page.loadMouseLightInfo("VM16");
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // VM16's light layout gives 18 markers. Only the first eight are placed, shown and valid,
        // and ledIndex counts from 1.
        QCOMPARE(page.size(), QSize(700, 280));
        const QList<mouseLightButtonCustom *> markers = page.markers();
        QCOMPARE(markers.size(), 18);
        QCOMPARE(page.getLightButtonList().size(), 18);
        const QPoint places[8] = { { 294, 149 }, { 302, 182 }, { 329, 205 }, { 364, 205 },
            { 387, 182 }, { 347, 156 }, { 396, 149 }, { 346, 47 } };
        for (int i = 0; i < 18; ++i) {
            QCOMPARE(markers[i]->isVisible(), i < 8);
            QCOMPARE(markers[i]->ledIndex(), i + 1);
            QCOMPARE(markers[i]->getValidStatus(), i < 8 ? 1 : 0);
            // getLightButtonList hands out the same objects as markers(), seen through the
            // MouseLedMarker type.
            QCOMPARE(page.getLightButtonList().at(i), static_cast<MouseLedMarker *>(markers[i]));
            if (i < 8) {
                QCOMPARE(markers[i]->geometry(), QRect(places[i], QSize(10, 10)));
                QCOMPARE(markers[i]->ledColor(), QColor(0, 255, 0, 200));
            }
        }
        markers[2]->setLedColor(QColor(255, 0, 0));
        QCOMPARE(markers[2]->ledColor(), QColor(255, 0, 0));
        // An LED glows in its hue over the mouse's body, fainter as it dims; a dark one
        // shows nothing (no dark dot).
        const auto centre = [&](const QColor &light) {
            markers[2]->setLedColor(light);
            // Renders only the marker onto a transparent 10 by 10 image and reads its centre
            // pixel, so nothing from the page behind mixes in.
            QImage shown(markers[2]->size(), QImage::Format_ARGB32_Premultiplied);
            shown.fill(Qt::transparent);
            markers[2]->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
            return shown.pixelColor(5, 5);
        };
        const QColor full = centre(QColor(255, 0, 0));
        const QColor dim = centre(QColor(80, 0, 0));
        QVERIFY2(full.red() > 200 && full.green() == 0, qPrintable(full.name(QColor::HexArgb)));
        // A dim LED is drawn in full red at a lower alpha, and pixelColor undoes the
        // premultiplication, so red reads 255.
        QVERIFY2(dim.alpha() < full.alpha() / 2 && dim.red() == 255 && dim.green() == 0,
            qPrintable(dim.name(QColor::HexArgb)));
        QCOMPARE(centre(QColor(0, 0, 0)).alpha(), 0);
        // Restores the red set above, so the marker leaves this block as it entered.
        markers[2]->setLedColor(QColor(255, 0, 0));
        // The markers sit on the mouse picture's frame.
        const QRect picture(
            page.findChild<QFrame *>("frame_Mouse")->mapTo(&page, QPoint()), QSize(120, 216));
        // frame_Mouse's top-left in page coordinates, plus the picture's 120 by 216 size, gives
        // the area each of the eight shown markers must lie wholly inside.
        for (int i = 0; i < 8; ++i)
            QVERIFY2(picture.contains(markers[i]->geometry()), qPrintable(QString::number(i)));

        DMouseLightPage missing("VM99");
        missing.loadMouseLightInfo("VM99");
        // A model with no light data creates no markers at all.
        QVERIFY(missing.markers().isEmpty());
    }

    void newProfileLinks()
    {
        ProfileFixture profile;
        DMouseLightPage page("VM16");
        // The page reads link state from this file and profile index, so both are set before
        // loadLinkStatus.
        page.setProfileXmlInfo(profile.path.constData(), &profile.xml);
        page.setProfileIndex(1);
        QStringList order;
        connect(&page, &DMouseLightPage::sigScrollLinkStatus, this,
            [&](int s) { order << QString("Scroll(%1)").arg(s); });
        connect(&page, &DMouseLightPage::sigLogoLinkStatus, this,
            [&](int s) { order << QString("Logo(%1)").arg(s); });
        // A fresh profile has nothing linked. Scroll's status is sent before Logo's, and only the
        // Around zone starts checked.
        page.loadLinkStatus();
        QCOMPARE(order, QStringList({ "Scroll(0)", "Logo(0)" }));
        QVERIFY(page.findChild<QToolButton *>("toolButton_AroundType")->isChecked());
        QVERIFY(!page.findChild<QToolButton *>("toolButton_ScrollType")->isChecked());
        QVERIFY(!page.findChild<QToolButton *>("toolButton_LogoType")->isChecked());
        QVERIFY(!page.findChild<QPushButton *>("pushButton_LinkScroll")->isChecked());
        QVERIFY(!page.findChild<QPushButton *>("pushButton_LinkLogo")->isChecked());
    }

    void linkingScrollWhileLogoIsSelected()
    {
        ProfileFixture profile;
        DMouseLightPage page("VM16");
        page.setProfileXmlInfo(profile.path.constData(), &profile.xml);
        page.setProfileIndex(1);
        page.loadLinkStatus();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *logo = page.findChild<QToolButton *>("toolButton_LogoType");
        auto *scroll = page.findChild<QToolButton *>("toolButton_ScrollType");
        auto *around = page.findChild<QToolButton *>("toolButton_AroundType");
        // Clicking Logo makes zone 2 current and unchecks Around.
        QTest::mouseClick(logo, Qt::LeftButton);
        QCOMPARE(page.currentZone(), 2);
        QVERIFY(!around->isChecked());

        QStringList order;
        connect(&page, &DMouseLightPage::sigScrollLinkStatus, this,
            [&](int s) { order << QString("Scroll(%1)").arg(s); });
        connect(&page, &DMouseLightPage::sigSelectMouseLightType, this,
            [&](int z) { order << QString("Select(%1)").arg(z); });
        // Linking Scroll stores 1 for link 1 of profile "1", while link 2 stays 0. It reports the
        // new link first and then the still-current zone 2.
        QTest::mouseClick(page.findChild<QPushButton *>("pushButton_LinkScroll"), Qt::LeftButton);
        QCOMPARE(order, QStringList({ "Scroll(1)", "Select(2)" }));
        QCOMPARE(page.currentZone(), 2);
        QCOMPARE(profile.xml.readLightLinkStatus(profile.path.constData(), "1", 1), 1);
        QCOMPARE(profile.xml.readLightLinkStatus(profile.path.constData(), "1", 2), 0);
        QVERIFY(logo->isChecked());

        // Unlinking with Logo still checked keeps the Logo zone.
        order.clear();
        // Unlinking sends only the link status; the zone is not reported again.
        QTest::mouseClick(page.findChild<QPushButton *>("pushButton_LinkScroll"), Qt::LeftButton);
        QCOMPARE(order, QStringList({ "Scroll(0)" }));
        QCOMPARE(page.currentZone(), 2);
        QVERIFY(!scroll->isChecked());
        QCOMPARE(profile.xml.readLightLinkStatus(profile.path.constData(), "1", 1), 0);
    }

    void zoneButtons_data()
    {
        QTest::addColumn<int>("scrollLinked");
        QTest::addColumn<int>("logoLinked");
        QTest::addColumn<QString>("clicked");
        // Each character is one button's checked state. Clicking Around or a linked zone checks
        // Around and every linked zone, while an unlinked Scroll or Logo is checked alone.
        QTest::addColumn<QString>("checked"); // Around, Scroll, Logo
        QTest::newRow("Around, none linked") << 0 << 0 << "Around"
                                             << "100";
        QTest::newRow("Around, Scroll linked") << 1 << 0 << "Around"
                                               << "110";
        QTest::newRow("Scroll, none linked") << 0 << 0 << "Scroll"
                                             << "010";
        QTest::newRow("Scroll, both linked") << 1 << 1 << "Scroll"
                                             << "111";
        QTest::newRow("Logo, Scroll linked") << 1 << 0 << "Logo"
                                             << "001";
        QTest::newRow("Logo, Logo linked") << 0 << 1 << "Logo"
                                           << "101";
    }
    void zoneButtons()
    {
        QFETCH(int, scrollLinked);
        QFETCH(int, logoLinked);
        QFETCH(QString, clicked);
        QFETCH(QString, checked);
        ProfileFixture profile;
        // The link states are written before the page reads them in loadLinkStatus.
        profile.xml.writeLightLinkStatus(profile.path.constData(), "1", 1, scrollLinked);
        profile.xml.writeLightLinkStatus(profile.path.constData(), "1", 2, logoLinked);
        DMouseLightPage page("VM16");
        page.setProfileXmlInfo(profile.path.constData(), &profile.xml);
        page.setProfileIndex(1);
        page.loadLinkStatus();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QSignalSpy select(&page, &DMouseLightPage::sigSelectMouseLightType);
        const QStringList zones = { "Around", "Scroll", "Logo" };
        // Twice: a second click on the checked button leaves it checked and reports again.
        for (int round = 0; round < 2; ++round)
            QTest::mouseClick(
                page.findChild<QToolButton *>("toolButton_" + clicked + "Type"), Qt::LeftButton);
        QString state;
        for (const QString &zone : zones)
            state += page.findChild<QToolButton *>("toolButton_" + zone + "Type")->isChecked()
                ? '1'
                : '0';
        QCOMPARE(state, checked);
        QCOMPARE(select.size(), 2);
        // Zones are numbered by their place in the list: Around 0, Scroll 1, Logo 2.
        QCOMPARE(select.last().first().toInt(), zones.indexOf(clicked));
        QCOMPARE(page.currentZone(), zones.indexOf(clicked));
    }

    void lightDisabled()
    {
        DMouseLightPage page("VM16");
        QWidget *row = page.findChild<QFrame *>("frame_4");
        // 1 disables the frame_4 row, and both 2 and 0 enable it again.
        page.setLightDisabled(1);
        QVERIFY(!row->isEnabled());
        page.setLightDisabled(2);
        QVERIFY(row->isEnabled());
        page.setLightDisabled(1);
        page.setLightDisabled(0);
        QVERIFY(row->isEnabled());
    }

    void rateIndex_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QList<int>>("emitted");
        // Each row gives a starting index, a requested index, the index afterwards and the values
        // emitted for the request. Requests are clamped to 0..3, and no signal comes when the
        // clamped index equals the current one, as with -1 at 0.
        QTest::newRow("7") << 0 << 7 << 3 << QList<int> { 3 };
        QTest::newRow("-1") << 2 << -1 << 0 << QList<int> { 0 };
        QTest::newRow("-1 at 0") << 0 << -1 << 0 << QList<int> {};
        QTest::newRow("current") << 2 << 2 << 2 << QList<int> {};
        QTest::newRow("another") << 2 << 1 << 1 << QList<int> { 1 };
    }
    void rateIndex()
    {
        QFETCH(int, start);
        QFETCH(int, index);
        QFETCH(int, shown);
        QFETCH(QList<int>, emitted);
        DMousePerformanceView view;
        QCOMPARE(view.size(), QSize(700, 150));
        // Set before the spy exists, so only the second call's emissions are recorded.
        view.setRateIndex(start);
        QSignalSpy changed(&view, &DMousePerformanceView::sigCurIndexChanged_MouseRateNumIndex);
        view.setRateIndex(index);
        QCOMPARE(view.rateIndex(), shown);
        QList<int> got;
        for (const QList<QVariant> &args : changed)
            got << args.first().toInt();
        QCOMPARE(got, emitted);
        // A language change only sets texts.
        view.retranslate();
        QCOMPARE(view.rateIndex(), shown);
        QCOMPARE(changed.size(), emitted.size());
    }

    // A drag of the handle from 125 Hz to 1000 Hz reports every position it passes.
    void dragEmitsEveryPosition()
    {
        DMousePerformanceView view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy changed(&view, &DMousePerformanceView::sigCurIndexChanged_MouseRateNumIndex);
        QSlider *slider = view.findChild<QSlider *>("horizontalSlider_RateReturn");
        // The option mirrors the slider with a 0 to 3 range, so the style gives the handle
        // rectangle where the real slider draws it. The press must land on the handle for
        // isSliderDown to turn true.
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = Qt::Horizontal;
        option.minimum = 0;
        option.maximum = 3;
        option.tickPosition = QSlider::TicksBelow;
        option.subControls = QStyle::SC_All;
        const QRect handle = slider->style()->subControlRect(
            QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
        const QPoint start = handle.center();
        // Events go straight to the slider and are handled before sendEvent returns, with the
        // global position derived from the local one.
        auto send = [slider](QEvent::Type type, const QPoint &at, Qt::MouseButton button,
                        Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, slider->mapToGlobal(at), button, buttons, Qt::NoModifier);
            QApplication::sendEvent(slider, &event);
        };
        send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        QVERIFY(slider->isSliderDown());
        QCOMPARE(changed.size(), 0); // pressing alone emits nothing
        // Moves in 4-pixel steps to 10 pixels past the slider's end while the left button is held.
        for (int x = start.x(); x <= slider->width() + 10; x += 4)
            send(QEvent::MouseMove, QPoint(x, start.y()), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, QPoint(slider->width() + 10, start.y()), Qt::LeftButton,
            Qt::NoButton);
        QList<int> got;
        for (const QList<QVariant> &args : changed)
            got << args.first().toInt();
        // Positions 1, 2 and 3 are each reported once, in order, and the last one stays as the
        // index.
        QCOMPARE(got, QList<int>({ 1, 2, 3 }));
        QCOMPARE(view.rateIndex(), 3);
    }

    void resetButton()
    {
        DMousePerformanceView view;
        view.setRateIndex(1);
        QSignalSpy reset(&view, &DMousePerformanceView::sigResetoreMouseCurrentProfile);
        QSignalSpy changed(&view, &DMousePerformanceView::sigCurIndexChanged_MouseRateNumIndex);
        // Restore only asks for the current profile to be reset; the rate index and its signal
        // stay untouched.
        view.findChild<QPushButton *>("pushButton_MouseProfileRestore")->click();
        QCOMPARE(reset.size(), 1);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(view.rateIndex(), 1);
    }

    void settingsButton_data()
    {
        QTest::addColumn<bool>("succeed");
        QTest::addColumn<QString>("debugLine");
        QTest::newRow("started") << true << QString();
        QTest::newRow("refused") << false
                                 << "---------------- Mouse Properties: could not start "
                                    "gnome-control-center mouse";
    }
    void settingsButton()
    {
        QFETCH(bool, succeed);
        QFETCH(QString, debugLine);
        // desktop records each program start in programs, and succeed sets the outcome the view is
        // given.
        FakeDesktopServices desktop;
        desktop.succeed = succeed;
        DMousePerformanceView view;
        // QTest::ignoreMessage is set before the click, and the run also fails if the expected
        // debug line never comes.
        if (!debugLine.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, qPrintable(debugLine));
        // Started on its own (startProgram never waits for the program), so the click
        // returns while the settings program runs.
        QSignalSpy told(&view, &DMousePerformanceView::sigPropertiesNotOpened);
        view.findChild<QPushButton *>("pushButton_MouseProperties")->click();
        QCOMPARE(told.count(), succeed ? 0 : 1);
        QCOMPARE(desktop.programs.size(), 1);
        // Whether the start succeeds or not, one start of gnome-control-center with the single
        // argument "mouse" is requested.
        QCOMPARE(desktop.programs.first().first, QString("/usr/bin/gnome-control-center"));
        QCOMPARE(desktop.programs.first().second, QStringList({ "mouse" }));
    }

    void settingsButtonWithoutProgram()
    {
        FakeDesktopServices desktop;
        // With no program found, the view starts nothing and explains why through
        // sigPropertiesNotOpened with a user-facing text.
        desktop.findsPrograms = false;
        DMousePerformanceView view;
        QTest::ignoreMessage(
            QtDebugMsg, "---------------- Mouse Properties: no mouse settings program found");
        QSignalSpy told(&view, &DMousePerformanceView::sigPropertiesNotOpened);
        view.findChild<QPushButton *>("pushButton_MouseProperties")->click();
        QVERIFY(desktop.programs.isEmpty());
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.first().first().toString(),
            QString("The desktop's mouse settings could not be opened"));
    }
};

QTEST_MAIN(TestMousePages)
#include "test_mousepages.moc"
