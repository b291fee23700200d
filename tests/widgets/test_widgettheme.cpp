/*
 * Tests shared theme helpers and widgets: reading "r,g,b" colour texts, sheets built from theme
 * fields, restyling on theme switches, legible icon and indicator pictures, frame colours and the
 * themed question box. Most checks build a real widget, then render or grab it and read pixels, so
 * they compare what is drawn and not only the sheet text. ringPicture writes 18x18 one-colour
 * rings into a temporary directory, and shownInk reads the strongest pixel of the icon a button
 * shows. Tests that load a theme into the shared data manager end on theme 0, except
 * questionBoxInTheTheme, which leaves its row's theme loaded.
 */
#include "arrowwidget.h"
#include "cbnotice.h"
#include "custombutton.h"
#include "ddatamanager.h"
#include "ddevicelistitem.h"
#include "macromenutoolwidget.h"
#include "profileoperatemenutoolwidget.h"
#include "prompts.h"
#include "screencheck.h"
#include "textmovewidget.h"
#include "widgetstyles.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// An ARGB hex name, so a change in opacity also shows in the compared texts.
QString describe(const QColor &c)
{
    return c.name(QColor::HexArgb);
}

// Every shared widget's style after applyTheme, as one text per widget.
// A one-colour picture (a ring, so it has antialiased-looking transparent parts) in `dir`.
QString ringPicture(const QTemporaryDir &dir, const QString &name, const QColor &colour)
{
    // An 18 by 18 ring: every pixel within three of any edge gets the colour, and the 12 by 12
    // middle stays transparent.
    QImage image(18, 18, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x)
            if (x < 3 || y < 3 || x > 14 || y > 14)
                image.setPixel(x, y, colour.rgba());
    const QString file = dir.filePath(name);
    image.save(file);
    return file;
}

// The most opaque colour of the icon the button shows now.
QColor shownInk(const QAbstractButton &button)
{
    // QIcon::pixmap with only a size asks for the normal mode and off state. A different colour
    // after a state change therefore comes from the button's icon being replaced.
    const QImage image
        = button.icon().pixmap(button.iconSize()).toImage().convertToFormat(QImage::Format_ARGB32);
    // Starts at alpha 0 and keeps the first of equally opaque pixels in row order. For a
    // one-colour ring that is the pixel at the top-left corner.
    QRgb ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > qAlpha(ink))
                ink = image.pixel(x, y);
    // fromRgb on a QRgb gives an opaque colour, so only red, green and blue are compared. An empty
    // icon leaves ink at 0, which is black.
    return QColor::fromRgb(ink);
}

QString rgbOf(const QColor &c)
{
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

// Builds each themed widget, restyles it with applyTheme and flattens its look to text: its sheets
// where it uses them, otherwise its colours as ARGB hex plus its font family. The seven entries
// keep a fixed order, so switchingThemesTwice can compare them index by index.
QStringList styleOfAll()
{
    macroMenuToolWidget macroMenu;
    proFileOperateMenuToolWidget profileMenu;
    DDeviceListItem row;
    CbNotice notice(nullptr);
    ArrowWidget bubble(1);
    CustomButton button;
    TextMoveWidget marquee;
    // Restyle every widget in place, as a theme change does.
    macroMenu.applyTheme();
    profileMenu.applyTheme();
    row.applyTheme();
    notice.applyTheme();
    bubble.applyTheme();
    button.applyTheme();
    marquee.applyTheme();
    const CustomButtonColors c = button.buttonColors();
    // The device row contributes two child frames' sheets joined into one entry.
    return { macroMenu.styleSheet(), profileMenu.styleSheet(),
        row.findChild<QFrame *>("frame")->styleSheet()
            + row.findChild<QFrame *>("frame_Device")->styleSheet(),
        describe(notice.backgroundColor()) + describe(notice.textColor()) + notice.font().family(),
        describe(bubble.backgroundColor()),
        describe(c.selectedBgColor) + describe(c.hoverBgColor) + describe(c.normalBgColor)
            + describe(c.normalTextColor) + describe(c.selectedTextColor) + c.fontFamily,
        describe(marquee.label()->palette().color(QPalette::WindowText)) };
}

} // namespace

class TestWidgetTheme : public QObject
{
    Q_OBJECT

private slots:
    void colourTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        // The rows show that a fourth part is dropped, spaces are trimmed, missing parts become 0,
        // and unreadable or empty text gives black.
        QTest::newRow("three") << "255,130,0" << QColor(255, 130, 0);
        QTest::newRow("four: own opacity ignored") << "35,35,35,90" << QColor(35, 35, 35);
        QTest::newRow("spaces") << " 1, 2 ,3 " << QColor(1, 2, 3);
        QTest::newRow("missing parts") << "7" << QColor(7, 0, 0);
        QTest::newRow("unreadable") << "x,y,z" << QColor(0, 0, 0);
        QTest::newRow("empty") << "" << QColor(0, 0, 0);
    }

    void colourTexts()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QCOMPARE(WidgetStyles::themeColor(text), colour);
        QCOMPARE(WidgetStyles::rgbText(text),
            QString("%1,%2,%3").arg(colour.red()).arg(colour.green()).arg(colour.blue()));
    }

    // Only the fields listed are set, and the checks look for exact fragments, so declaration
    // order and the lack of spaces in the built sheet are part of what is tested.
    void menuSheetsCarryTheirThemeFields()
    {
        ThemeColorInfo theme;
        theme.MacroListItemTextColor = "1,1,1";
        theme.MacroLeftBgColor = "2,2,2";
        theme.MacroListItemHoverColor = "3,3,3";
        theme.MacroListItemSelectedColor = "4,4,4";
        theme.TextFont = "Microsoft YaHei";
        const QString sheet = WidgetStyles::macroMenuSheet(theme);
        QVERIFY(sheet.contains("QLabel{color:rgb(1,1,1);"));
        QVERIFY(sheet.contains("font-family:Microsoft YaHei;background-color:rgb(2,2,2);}"));
        QVERIFY(sheet.contains("QLabel:hover{background-color:rgb(3,3,3);}"));
        QVERIFY(sheet.contains("QLabel:pressed{background-color:rgb(4,4,4);}"));
        theme.DeviceLeftAreaItemTextDefaultColor = "5,5,5";
        theme.DeviceCenterBgColor = "6,6,6";
        // The profile menu takes its text from the device left-area field and its background from
        // the centre field, not from the macro fields.
        QVERIFY(WidgetStyles::profileMenuSheet(theme).startsWith("QLabel{color:rgb(5,5,5);"));
        QVERIFY(WidgetStyles::profileMenuSheet(theme).contains("background-color:rgb(6,6,6);}"));
    }

    // Switching themes restyles every widget, and coming back gives the same sheets.
    void switchingThemesTwice()
    {
        // Loads theme 0, then 1, then 0 again. The third pass must repeat the first exactly, and
        // each of the seven entries must differ between themes 0 and 1.
        DDataManager *data = DDataManager::getInstance();
        data->loadThemeConfig(0);
        const QStringList dark = styleOfAll();
        data->loadThemeConfig(1);
        const QStringList light = styleOfAll();
        data->loadThemeConfig(0);
        const QStringList darkAgain = styleOfAll();
        QCOMPARE(darkAgain, dark);
        for (int i = 0; i < dark.size(); ++i)
            QVERIFY2(dark.at(i) != light.at(i), qPrintable(QString("widget %1").arg(i)));
        // No '%' may remain in a sheet, as an unfilled placeholder such as %1 would leave.
        for (const QString &style : dark)
            QVERIFY(!style.contains("%"));
    }

    // An icon button reads at 3:1 on its background at rest, and shows its second picture,
    // also legible, under the pointer and when checked; a new theme replaces both.
    void legibleIconButton_data()
    {
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<QColor>("lit");
        QTest::addColumn<QString>("background");
        QTest::newRow("grey on light grey")
            << QColor(185, 185, 185) << QColor(255, 49, 53) << "225,225,225";
        QTest::newRow("grey on white")
            << QColor(185, 185, 185) << QColor(255, 49, 53) << "255,255,255";
        QTest::newRow("blue on blue") << QColor(0, 0, 255) << QColor(255, 255, 0) << "65,102,176";
        QTest::newRow("grey on dark") << QColor(185, 185, 185) << QColor(255, 49, 53) << "35,35,35";
    }

    void legibleIconButton()
    {
        QFETCH(QColor, ink);
        QFETCH(QColor, lit);
        QFETCH(QString, background);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString normal = ringPicture(dir, "normal.png", ink);
        const QString hover = ringPicture(dir, "hover.png", lit);
        QPushButton button;
        button.setCheckable(true);
        // A first theme on white, then the one under test: the second call replaces the first.
        WidgetStyles::setLegibleIconButton(&button, normal, hover, "255,255,255");
        WidgetStyles::setLegibleIconButton(&button, normal, hover, background);
        // The icon size follows the 18 by 18 picture.
        QCOMPARE(button.iconSize(), QSize(18, 18));
        const QColor rest = shownInk(button);
        QVERIFY2(WidgetStyles::contrast(rgbOf(rest), background) >= 3.0,
            qPrintable(rgbOf(rest) + " on " + background));

        // Checking must show the second picture, legible on its own, and unchecking must return
        // exactly the resting colour.
        button.setChecked(true);
        const QColor checked = shownInk(button);
        QVERIFY2(checked != rest, qPrintable(rgbOf(checked)));
        QVERIFY2(WidgetStyles::contrast(rgbOf(checked), background) >= 3.0,
            qPrintable(rgbOf(checked) + " on " + background));
        button.setChecked(false);
        QCOMPARE(shownInk(button), rest);
    }

    // A check box or radio button shows its unchecked or checked picture, each at 3:1 on
    // its background and apart from the other; the pointer over it changes nothing, and a
    // new background replaces both.
    void legibleIndicator_data()
    {
        QTest::addColumn<bool>("radio");
        QTest::addColumn<QString>("background");
        // edgeRoom is passed through to the helper. The dark radio row gives 1.5 where the others
        // give 1.1.
        QTest::addColumn<double>("edgeRoom");
        QTest::newRow("check box on light grey") << false << "230,230,230" << 1.1;
        QTest::newRow("check box on blue") << false << "55,101,189" << 1.1;
        QTest::newRow("radio button on purple") << true << "156,54,156" << 1.1;
        QTest::newRow("radio button on dark") << true << "25,25,25" << 1.5;
    }

    void legibleIndicator()
    {
        QFETCH(bool, radio);
        QFETCH(QString, background);
        QFETCH(double, edgeRoom);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString unchecked = ringPicture(dir, "unchecked.png", QColor(150, 150, 150));
        const QString checked = ringPicture(dir, "checked.png", QColor(255, 49, 53));
        QCheckBox box;
        QRadioButton dot;
        dot.setAutoExclusive(false); // as the rows keep theirs: it unchecks
        // One reference to whichever button the row picks. The other button is constructed but
        // never styled.
        QAbstractButton &button = radio ? static_cast<QAbstractButton &>(dot) : box;
        WidgetStyles::setLegibleIndicator(&button, unchecked, checked, "255,255,255", edgeRoom);
        WidgetStyles::setLegibleIndicator(&button, unchecked, checked, background, edgeRoom);
        const QColor rest = shownInk(button);
        QVERIFY2(WidgetStyles::contrast(rgbOf(rest), background) >= 3.0,
            qPrintable(rgbOf(rest) + " on " + background));

        // Marks the button as under the mouse and sends an Enter event, as a hovering pointer
        // would. The colour must stay the same, since the indicator has no hover picture.
        button.setAttribute(Qt::WA_UnderMouse, true);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(&button, &enter);
        QCOMPARE(shownInk(button), rest);

        button.setChecked(true);
        const QColor on = shownInk(button);
        QVERIFY2(on != rest, qPrintable(rgbOf(on)));
        QVERIFY2(WidgetStyles::contrast(rgbOf(on), background) >= 3.0,
            qPrintable(rgbOf(on) + " on " + background));
        // Still red-ish: its red stays the strongest of its channels.
        QVERIFY2(on.red() > on.green() && on.red() > on.blue(), qPrintable(rgbOf(on)));
        button.setChecked(false);
        QCOMPARE(shownInk(button), rest);
    }

    // A ring indicator beside a text: its ring in the mark colour, a dot of the accent in its
    // middle only while checked, so checked and unchecked tell apart in any theme.
    void ringIndicator_data()
    {
        QTest::addColumn<bool>("radio");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("accent");
        QTest::addColumn<QString>("background");
        QTest::newRow("check box, light text on blue") << false << "245,245,245"
                                                       << "255,230,160"
                                                       << "69,103,164";
        QTest::newRow("radio, dark text on light grey") << true << "60,60,60"
                                                        << "150,20,20"
                                                        << "240,240,240";
        QTest::newRow("check box, theme colours with opacity") << false << "230,230,230,255"
                                                               << "255,49,53,200"
                                                               << "30,30,30";
    }
    void ringIndicator()
    {
        QFETCH(bool, radio);
        QFETCH(QString, mark);
        QFETCH(QString, accent);
        QFETCH(QString, background);
        QWidget panel;
        // The panel paints its own background, so the centre of an unchecked indicator must show
        // the panel's colour, which proves the ring is hollow.
        panel.setStyleSheet(QString("QWidget#panel{background:rgb(%1);}").arg(background));
        panel.setObjectName("panel");
        panel.setAttribute(Qt::WA_StyledBackground);
        auto *layout = new QVBoxLayout(&panel);
        QCheckBox box("Light Sync");
        QRadioButton dot("Light Sync");
        dot.setAutoExclusive(false);
        QAbstractButton &button = radio ? static_cast<QAbstractButton &>(dot) : box;
        const QString type = radio ? "QRadioButton" : "QCheckBox";
        // The button's text takes the mark colour on a transparent background, followed by the
        // ring sheet for its type.
        button.setStyleSheet(QString("%1{color:rgb(%2);background:transparent;}")
                                 .arg(type, WidgetStyles::rgbText(mark))
            + WidgetStyles::ringIndicatorSheet(type, mark, accent));
        layout->addWidget(&button);
        panel.resize(200, 60);
        panel.show();
        // Shown and exposed so that the grab reflects a polished, laid-out button.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // Works out the indicator rectangle from the current style each call, with the checked
        // state set in the option. The rectangle is in button coordinates, so it is moved by the
        // button's position before pixels are read from the panel grab.
        const auto indicatorPixels = [&]() {
            QStyleOptionButton option;
            option.initFrom(&button);
            option.text = button.text();
            option.state |= button.isChecked() ? QStyle::State_On : QStyle::State_Off;
            QRect r = button.style()->subElementRect(
                radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option,
                &button);
            const QImage shown = panel.grab().toImage();
            r.translate(button.pos());
            // The left edge's middle (the ring) and the centre (the dot).
            return qMakePair(
                shown.pixelColor(r.left() + 1, r.center().y()), shown.pixelColor(r.center()));
        };
        const QString markRgb = WidgetStyles::rgbText(mark);
        const QString accentRgb = WidgetStyles::rgbText(accent);
        const auto off = indicatorPixels();
        // Unchecked: the ring has the mark colour and the centre shows the panel.
        QCOMPARE(rgbOf(off.first), markRgb);
        QCOMPARE(rgbOf(off.second), WidgetStyles::rgbText(background));
        button.setChecked(true);
        const auto on = indicatorPixels();
        // Checked: ring and centre both show the accent.
        QCOMPARE(rgbOf(on.first), accentRgb);
        QCOMPARE(rgbOf(on.second), accentRgb);
    }

    // A picture made to read is darkened or lightened as a whole: a detail drawn in a second
    // colour stays apart from the first; less room keeps more of the colour.
    void legibleIconKeepsDetails_data()
    {
        QTest::addColumn<QString>("background");
        QTest::newRow("blue") << "69,103,164";
        QTest::newRow("light") << "240,240,240";
    }

    void legibleIconKeepsDetails()
    {
        QFETCH(QString, background);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A light blue picture with a 6 by 6 square, from 6 to 11, in a darker blue as its detail.
        QImage image(18, 18, QImage::Format_ARGB32);
        image.fill(QColor(0, 190, 255));
        for (int y = 6; y < 12; ++y)
            for (int x = 6; x < 12; ++x)
                image.setPixelColor(x, y, QColor(0, 160, 215));
        const QString file = dir.filePath("detail.png");
        QVERIFY(image.save(file));
        // 21 is the highest possible contrast ratio, so the first pass always meets the falling
        // check.
        double previous = 21.0;
        // Room 1.5, then 1.1, against a 3.0 target with 0.1 of slack, requires 4.4:1 and then
        // 3.2:1. The second ratio must be lower than the first.
        for (double room : { 1.5, 1.1 }) {
            const QImage shown = WidgetStyles::legibleIcon(file, background, 3.0, room)
                                     .pixmap(18, 18)
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32);
            // (1,1) lies in the outer colour and (8,8) inside the detail square.
            const QColor outer = shown.pixelColor(1, 1);
            const QColor inner = shown.pixelColor(8, 8);
            const double ratio = WidgetStyles::contrast(rgbOf(outer), background);
            QVERIFY2(ratio >= 3.0 * room - 0.1, qPrintable(QString::number(ratio)));
            QVERIFY2(ratio < previous, qPrintable(QString::number(ratio)));
            previous = ratio;
            QVERIFY2(outer != inner, qPrintable(rgbOf(outer)));
        }
    }

    // Restyling the same row again gives the same sheet, carrying the theme colour.
    void restyleSameWidgetTwice()
    {
        DDataManager *data = DDataManager::getInstance();
        // Theme 3, reset to 0 at the end.
        data->loadThemeConfig(3);
        DDeviceListItem row;
        row.applyTheme();
        const QString once = row.findChild<QFrame *>("frame_Device")->styleSheet();
        row.applyTheme();
        QCOMPARE(row.findChild<QFrame *>("frame_Device")->styleSheet(), once);
        // The sheet must contain "rgb(" followed by the theme's hover field as written.
        QVERIFY(once.contains("rgb(" + data->getThemeColorInfo().DeviceListItemHoverBgColor));
        data->loadThemeConfig(0);
    }

    // A frame colour is the border colour when it already stands out from every panel;
    // else it is moved away from the panels just far enough, never past what is needed.
    void frameColorStandsOut_data()
    {
        QTest::addColumn<QString>("border");
        QTest::addColumn<QStringList>("panels");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("lighter");
        // "kept" holds only where the border already clears 1.5:1 on every panel. "lighter" says
        // which way the colour must have moved.
        QTest::newRow("already clear")
            << "120,120,120" << QStringList { "30,30,30" } << true << false;
        QTest::newRow("dark on dark")
            << "55,55,55" << QStringList { "30,30,30", "35,35,35" } << false << true;
        QTest::newRow("light on light")
            << "200,200,200" << QStringList { "240,240,240", "215,215,215" } << false << false;
        QTest::newRow("mid blue") << "60,97,207" << QStringList { "65,102,176", "55,101,189" }
                                  << false << true;
        QTest::newRow("opacity ignored")
            << "55,55,55,128" << QStringList { "30,30,30" } << false << true;
        QTest::newRow("same as the panel")
            << "30,30,30" << QStringList { "30,30,30" } << false << true;
    }

    void frameColorStandsOut()
    {
        QFETCH(QString, border);
        QFETCH(QStringList, panels);
        QFETCH(bool, kept);
        QFETCH(bool, lighter);
        // Every panel must reach at least 1.5:1 against the result.
        const QString frame = WidgetStyles::frameColor(border, panels);
        for (const QString &panel : panels)
            QVERIFY2(
                WidgetStyles::contrast(frame, panel) >= 1.5, qPrintable(frame + " on " + panel));
        const QColor from = WidgetStyles::themeColor(border);
        const QColor to = WidgetStyles::themeColor(frame);
        if (kept) {
            // A kept colour must match rgbText of the border exactly, so a fourth part is dropped
            // from the result.
            QCOMPARE(frame, WidgetStyles::rgbText(border));
            return;
        }
        QCOMPARE(to.lightness() > from.lightness(), lighter);
        // Just enough: a fortieth of the way back towards the border colour would not
        // stand out from every panel.
        const int towards = lighter ? 255 : 0;
        const auto back = [towards](int shown, int start) {
            return qBound(0, qRound(shown - (towards - start) / 40.0), 255);
        };
        const QString before = QStringLiteral("%1,%2,%3")
                                   .arg(back(to.red(), from.red()))
                                   .arg(back(to.green(), from.green()))
                                   .arg(back(to.blue(), from.blue()));
        double weakest = 21;
        for (const QString &panel : panels)
            weakest = qMin(weakest, WidgetStyles::contrast(before, panel));
        // One step back must fail 1.5:1 on some panel, so the frame went at most one fortieth past
        // what was needed.
        QVERIFY2(weakest < 1.5, qPrintable(before + " " + QString::number(weakest)));
    }

    // The sheet boxes every framed shape and no other, and frames that set their own
    // border keep it.
    void panelFramesTakeTheColour_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("ownSheet");
        QTest::addColumn<bool>("framed");
        QTest::newRow("styled panel") << int(QFrame::StyledPanel) << QString() << true;
        QTest::newRow("box") << int(QFrame::Box) << QString() << true;
        QTest::newRow("panel") << int(QFrame::Panel) << QString() << true;
        QTest::newRow("background only")
            << int(QFrame::StyledPanel) << "QFrame{background-color:rgb(0,0,255);}" << true;
        QTest::newRow("own border none")
            << int(QFrame::StyledPanel) << "QFrame{border:none;background:rgb(0,0,255);}" << false;
        QTest::newRow("no frame") << int(QFrame::NoFrame) << QString() << false;
    }

    void panelFramesTakeTheColour()
    {
        QFETCH(int, shape);
        QFETCH(QString, ownSheet);
        QFETCH(bool, framed);
        QWidget page;
        // The colour text carries a fourth part of 128, yet framed edges must come out fully
        // opaque as 200,10,20.
        page.setStyleSheet(WidgetStyles::panelFrameSheet(QStringLiteral("200,10,20,128")));
        auto *frame = new QFrame(&page);
        frame->setFrameShape(QFrame::Shape(shape));
        frame->setStyleSheet(ownSheet);
        frame->setGeometry(10, 10, 60, 40);
        // The pixel at (0,20) is the middle of the left edge, and (30,0) is the middle of the top
        // edge.
        const QImage image = frame->grab().toImage();
        const QColor edge = image.pixelColor(0, 20);
        const QColor top = image.pixelColor(30, 0);
        if (framed) {
            QCOMPARE(edge, QColor(200, 10, 20));
            QCOMPARE(top, QColor(200, 10, 20));
            QCOMPARE(frame->frameWidth(), 1);
        } else {
            // An unframed shape must not show the sheet's colour at its left edge.
            QVERIFY2(edge != QColor(200, 10, 20), qPrintable(describe(edge)));
        }
    }

    // A question box takes the theme's background, type and buttons in every theme: its
    // words and buttons read, no picture of the base style beside them, and Enter's
    // button marked. The box is the real one, answered by a click.
    void questionBoxInTheTheme_data()
    {
        QTest::addColumn<int>("theme");
        for (int theme = 0; theme < 5; ++theme)
            QTest::newRow(qPrintable(QString("theme %1").arg(theme))) << theme;
    }
    void questionBoxInTheTheme()
    {
        QFETCH(int, theme);
        DDataManager *data = DDataManager::getInstance();
        data->loadThemeConfig(theme);
        const ThemeColorInfo colours = data->getThemeColorInfo();
        // Set before the question opens and cleared afterwards, so later tests get no question
        // style.
        Prompts::setQuestionStyleSheet(WidgetStyles::questionBoxSheet(colours));
        // A page whose own sheet would give the box's texts its colours.
        QWidget page;
        // Near-white text on the parent page. If the box took these instead of the theme's
        // colours, light themes would fail the contrast check.
        page.setStyleSheet("QLabel{color:rgb(250,250,250);} QPushButton{color:rgb(250,250,250);}");
        page.show();
        QStringList found;
        bool seen = false;
        // The zero timer fires once the question's modal loop runs, inspects the active modal box
        // and then clicks its second button to close it. If no modal box is active, `seen` stays
        // false.
        QTimer::singleShot(0, [&]() {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen = QTest::qWaitForWindowExposed(box);
            box->adjustSize();
            for (const screencheck::PaintedText &t : screencheck::lowContrastTexts(box))
                found << t.describe();
            for (const screencheck::IconContrast &i : screencheck::measureIcons(box))
                if (i.ratio < screencheck::kIconRatio)
                    found << i.describe();
            if (!box->iconPixmap().isNull())
                found << "a picture beside the text";
            const QImage shown = box->grab().toImage();
            // The colour filling most of the grab counts as the background and must equal the
            // settings background exactly.
            const QColor background = screencheck::mostFrequentColour(shown, QRegion(shown.rect()));
            if (background != WidgetStyles::themeColor(colours.SettingsBgColor))
                found << "background " + background.name();
            const QList<QAbstractButton *> buttons = box->buttons();
            for (QAbstractButton *button : buttons)
                if (QFontInfo(button->font()).family() != QFontInfo(QFont(colours.TextFont)).family()
                    || !button->font().bold())
                    found << "button font " + button->font().family();
            // Clicking the second button must make the question return 1, as checked below.
            QTest::mouseClick(buttons.value(1), Qt::LeftButton);
        });
        const int answer = Prompts::instance().question(
            &page, "Tip", "Whether to reset the current profile?", { "Yes", "No" }, 0, 1);
        Prompts::setQuestionStyleSheet(QString());
        QVERIFY(seen);
        QCOMPARE(answer, 1);
        QVERIFY2(found.isEmpty(), qPrintable(found.join("; ")));
    }
};

QTEST_MAIN(TestWidgetTheme)
#include "test_widgettheme.moc"
