// What marks a state or an edge stands apart from what lies beside it, in each of the five
// themes, computed from the theme table through the style sheets the widgets are given.
#include "arrowwidget.h"
#include "basiccoloritem.h"
#include "colorwheeltoolstyles.h"
#include "dcustomlightlistitem.h"
#include "ddatamanager.h"
#include "devicepagestyles.h"
#include "dialogstyles.h"
#include "donboardpage.h"
#include "dtipinfodia.h"
#include "homestyles.h"
#include "keyassignstyles.h"
#include "keylegend.h"
#include "macrostyles.h"
#include "mousestyles.h"
#include "profilelistitem.h"
#include "softkeyboardbutcustom.h"
#include "widgetstyles.h"

#include <QFrame>

#include <QRegularExpression>
#include <QtTest>

#include <functional>

namespace {

using WidgetStyles::contrast;
using WidgetStyles::rgbText;

// Loads theme `number` into the shared data manager and returns its colour table by value. The
// manager keeps that theme afterwards, so a later slot sees whichever theme ran last until
// cleanupTestCase loads theme 0.
ThemeColorInfo loadTheme(int number)
{
    DDataManager::getInstance()->loadThemeConfig(number);
    return DDataManager::getInstance()->getThemeColorInfo();
}

// Themes 0 to 4 form the outer loop, so three items give fifteen rows named like "macro list,
// theme 2". Each row fills the test's two columns, the theme number and then the item text, in
// that order.
void addThemeRows(const QStringList &items)
{
    for (int theme = 0; theme < 5; ++theme)
        for (const QString &item : items)
            QTest::addRow("%s, theme %d", qPrintable(item), theme) << theme << item;
}

// The colour of the first `property` ("border-left", "color", ...) of the rule for
// `selector` in `sheet`, as an "r,g,b" text; "transparent" or empty when there is none.
QString sheetColour(const QString &sheet, const QString &selector, const QString &property)
{
    // The selector is escaped so that '#', ',', ':' and brackets match literally, and the body
    // runs to the first closing brace. The match is not anchored at the start, so "#frame_bg" also
    // finds "QFrame#frame_bg{". A grouped rule is found only when `selector` repeats the sheet's
    // text exactly, such as "QPushButton#a,QPushButton#b" with no space.
    const QRegularExpression rule(
        QRegularExpression::escape(selector) + QStringLiteral("\\{([^}]*)\\}"));
    // Rules are tried in sheet order, and the first rule whose body declares the property gives
    // the answer, so a later rule with the same selector is never read.
    auto rules = rule.globalMatch(sheet);
    while (rules.hasNext()) {
        const QString body = rules.next().captured(1);
        // The declaration must open the body or follow a ';', so "color" does not match inside
        // "background-color". The optional "Npx solid " prefix lets "border:1px solid rgb(...)"
        // give its colour. A dashed border, rgba(...) or a named colour other than transparent
        // gives no match.
        const QRegularExpression declaration(QStringLiteral("(?:^|;)\\s*")
            + QRegularExpression::escape(property)
            + QStringLiteral("\\s*:\\s*(?:\\d+px\\s+solid\\s+)?(rgb\\(([^)]*)\\)|transparent)"));
        const QRegularExpressionMatch m = declaration.match(body);
        // Capture 2 is the inside of rgb(...) and is empty when the "transparent" branch matched.
        // Spaces are removed, so "rgb(1, 2, 3)" gives "1,2,3", which compares directly with
        // rgbText output.
        if (m.hasMatch())
            return m.captured(2).isEmpty() ? QStringLiteral("transparent")
                                           : m.captured(2).remove(QLatin1Char(' '));
    }
    // Empty when no rule for the selector declares the property in one of the forms above. Callers
    // treat empty as a failure, not as transparent.
    return QString();
}

} // namespace

// Every slot with a _data partner runs once per row, and each row loads its own theme first
// through the shared data manager.
class TestThemeEdges : public QObject
{
    Q_OBJECT

private slots:
    // Leaves theme 0 loaded after all slots have run, because each row switched the shared manager
    // to its own theme.
    void cleanupTestCase() { DDataManager::getInstance()->loadThemeConfig(0); }

    // The selected row of each custom list carries a bar at its left edge that stands out
    // at 3:1 from its own colour and from the rows beside it (the list's colour), and every
    // other row keeps the bar's room; the selected name reads on its colour.
    void selectedRowIsMarked_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("list");
        // Three lists times five themes make fifteen rows.
        addThemeRows({ "macro list", "profile list", "lighting schemes" });
    }
    void selectedRowIsMarked()
    {
        QFETCH(int, theme);
        QFETCH(QString, list);
        const ThemeColorInfo t = loadTheme(theme);
        QString selected, normal, selectedText, selectedBackground, listBackground, selector;
        // Each branch builds the selected and unselected row sheets the list applies, the selected
        // name's colour and the two backgrounds the bar must stand out from. `selector` names the
        // row frame's rule inside those sheets.
        if (list == "macro list") {
            const QString mark = MacroStyles::macroListMarkColor(t);
            // Both calls get the same colours and mark, and only the last flag differs, so any
            // difference between the two sheets comes from selection alone.
            selected = MacroStyles::macroListRowFrame(t.MacroBorderColor, t.MacroListItemHoverColor,
                t.MacroListItemSelectedColor, mark, true);
            normal = MacroStyles::macroListRowFrame(t.MacroBorderColor, t.MacroListItemHoverColor,
                t.MacroListItemSelectedColor, mark, false);
            selectedText = sheetColour(MacroStyles::macroListRowLabel(t, true), "QLabel", "color");
            selectedBackground = t.MacroListItemSelectedColor;
            listBackground = t.MacroLeftBgColor;
            selector = "QFrame#frame_5";
        } else if (list == "profile list") {
            selected = profileListItem::selectedFrameSheet(
                t.MacroBorderColor, t.MacroListItemSelectedColor, profileListItem::markColor(t));
            normal
                = profileListItem::normalFrameSheet(t.MacroBorderColor, t.MacroListItemHoverColor);
            // The profile row is built as a real widget and selected, and its name label's sheet
            // is read back. This checks what setSelected applies, not a helper's return value.
            profileListItem row;
            row.setSelected(true);
            selectedText = sheetColour(row.findChild<QWidget *>("label_ProfileName")->styleSheet(),
                "QLabel#label_ProfileName", "color");
            selectedBackground = t.MacroListItemSelectedColor;
            listBackground = t.DeviceCenterBgColor;
            selector = "QFrame#frame";
        } else {
            selected = DCustomLightListItem::frameSheet(t, true);
            normal = DCustomLightListItem::frameSheet(t, false);
            selectedText = sheetColour(DCustomLightListItem::nameSheet(t, true), "QLabel", "color");
            selectedBackground = t.DeviceLeftAreaItemSelectedColor;
            listBackground = t.DeviceLeftBgColor;
            selector = "QFrame#frame_5";
        }
        const QString bar = sheetColour(selected, selector, "border-left");
        // Empty means the selected sheet declares no solid-colour left border for the frame.
        // "transparent" would mean the bar is hidden.
        QVERIFY2(!bar.isEmpty() && bar != "transparent", qPrintable(selected));
        QVERIFY2(contrast(bar, rgbText(selectedBackground)) >= 3.0,
            qPrintable(bar + " on " + selectedBackground));
        QVERIFY2(contrast(bar, rgbText(listBackground)) >= 3.0,
            qPrintable(bar + " beside " + listBackground));
        // The result must be exactly "transparent", not empty, so an unselected row still declares
        // a left border in the same form as the selected one.
        QCOMPARE(sheetColour(normal, selector, "border-left"), QString("transparent"));
        // Text must reach 4.5:1, while the bar and the controls below need only 3:1.
        QVERIFY2(contrast(selectedText, rgbText(selectedBackground)) >= 4.5,
            qPrintable(selectedText + " on " + selectedBackground));
    }

    // Each control stands apart from what it lies on at 3:1, by its fill or by its edge.
    void controlStandsApart_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("control");
        // Eighteen controls times five themes make ninety rows.
        addThemeRows({ "settings button", "firmware information over settings",
            "save-light question button", "device page button", "key assignment button",
            "macro page button", "lighting panel button", "onboard key", "onboard plate",
            "soft key", "firmware update dialog over the main window", "firmware update button",
            "settings over the shaded window", "question box", "save-light question",
            "macro record button", "macro record button under the mouse",
            "macro record button while recording" });
    }
    void controlStandsApart()
    {
        QFETCH(int, theme);
        QFETCH(QString, control);
        const ThemeColorInfo t = loadTheme(theme);
        // Each branch sets the control's fill, its edge colour read from the sheet it is given,
        // and every background it can appear on. A control passes on a background when either its
        // fill or its edge reaches 3:1 there.
        QString fill, edge;
        QStringList backgrounds;
        if (control == "settings button") {
            fill = t.SettingsControlDefaultColor;
            edge = sheetColour(DialogStyles::settingsButtonSheet(t), "QPushButton", "border");
            backgrounds = QStringList { t.SettingsBgColor };
        } else if (control == "firmware information over settings") {
            fill = t.SettingsBgColor;
            edge = sheetColour(
                DialogStyles::infoDialogSheet(t), "QDialog#DFirwareInfoShow", "border");
            backgrounds = QStringList { t.SettingsBgColor };
        } else if (control == "save-light question button") {
            // A real dialog restyled by applyTheme. The buttons' rule is read from its child
            // frame_3's own sheet.
            DTipInfoDia question;
            question.applyTheme();
            fill = t.DeviceControlDefaultColor;
            edge = sheetColour(
                question.findChild<QFrame *>("frame_3")->styleSheet(), "QPushButton", "border");
            backgrounds = QStringList { t.MainWidgetBgColor };
        } else if (control == "device page button") {
            fill = t.DeviceControlDefaultColor;
            QString sheet;
            // If several entries are named "frame_26", the last one wins. If there is none,
            // `sheet` stays empty and the check below fails on an empty edge.
            for (const auto &entry : DevicePageStyles::pageSheets(t))
                if (entry.first == "frame_26")
                    sheet = entry.second;
            edge = sheetColour(sheet, "QPushButton", "border");
            // The same button style must hold on all four areas of the device page.
            backgrounds = QStringList { t.DeviceLeftBgColor, t.DeviceCenterBgColor,
                t.DeviceRightBgColor, t.DeviceBottomBgColor };
        } else if (control == "key assignment button") {
            fill = t.DeviceControlDefaultColor;
            edge = sheetColour(KeyAssignStyles::buttonRowSheet(t), "QPushButton", "border");
            backgrounds = QStringList { t.DeviceRightBgColor };
        } else if (control == "macro page button") {
            fill = t.AllBgColor;
            edge = sheetColour(MacroStyles::pageSheet(t),
                "QPushButton#pushButton_InsertMacro,QPushButton#pushButton_ModifyMacro", "border");
            backgrounds = QStringList { t.MacroRightBgColor };
        } else if (control == "lighting panel button") {
            fill = t.DeviceControlDefaultColor;
            edge = sheetColour(ColorWheelToolStyles::panelSheet(t),
                "QPushButton#pushButton_OK,QPushButton#pushButton_Cancel", "border");
            backgrounds = QStringList { t.DeviceRightBgColor };
        } else if (control == "firmware update dialog over the main window") {
            fill = t.UpgradeBgColor;
            edge = sheetColour(DialogStyles::upgradeBgSheet(t), "QFrame#frame_Bg", "border");
            // The main window as it shows around the dialog: under the shade the window lays
            // over itself, and bare.
            backgrounds
                = QStringList { WidgetStyles::shaded(t.MainWidgetBgColor), t.MainWidgetBgColor };
        } else if (control == "firmware update button") {
            fill = t.DeviceControlDefaultColor;
            edge = sheetColour(DialogStyles::upgradeButtonSheet(t), "QPushButton", "border");
            backgrounds = QStringList { t.UpgradeBgColor };
        } else if (control.startsWith("macro record button")) {
            // A frame that takes a click, its fill the left column's.
            fill = t.MacroLeftBgColor;
            // Two flags come from the row name. "while recording" switches the sheet, and "under
            // the mouse" switches the rule that is read, so the three rows check the plain, the
            // hover and the recording border.
            const bool recording = control.endsWith("while recording");
            edge = sheetColour(MacroStyles::recordFrame(t, recording),
                control.endsWith("under the mouse") ? "QFrame#frame_Record:hover"
                                                    : "QFrame#frame_Record",
                "border");
            backgrounds = QStringList { t.MacroLeftBgColor };
        } else if (control == "onboard key") {
            fill = DOnboardPage::keyColor(t);
            // The edge is set to the fill's own colour, so byEdge equals byFill and the key must
            // stand out by its fill alone.
            edge = rgbText(fill); // by its fill
            backgrounds = QStringList { DOnboardPage::plateColor(t) };
            // On a darker plate, as keys stand.
            QVERIFY(WidgetStyles::themeColor(backgrounds.first()).lightnessF()
                < WidgetStyles::themeColor(fill).lightnessF());
        } else if (control == "onboard plate") {
            fill = DOnboardPage::plateColor(t);
            edge = sheetColour(DOnboardPage::plateSheet(t), "#frame_bg", "border");
            backgrounds = QStringList { t.DeviceCenterBgColor };
        } else if (control == "settings over the shaded window" || control == "question box"
            || control == "save-light question") {
            // The three overlay rows share one backdrop list below. Only the way the edge is read,
            // and for the save-light question the fill, differs between them.
            const bool settings = control == "settings over the shaded window";
            fill = t.SettingsBgColor;
            if (settings) {
                edge = sheetColour(DialogStyles::settingsBorderSheet(t), "QFrame#frame_16", "border");
            } else if (control == "question box") {
                edge = sheetColour(WidgetStyles::questionBoxSheet(t), "QMessageBox", "border");
            } else {
                DTipInfoDia question;
                question.applyTheme();
                // The save-light question is measured with the main window's colour as its fill,
                // replacing the settings colour set above.
                fill = t.MainWidgetBgColor;
                edge = sheetColour(question.styleSheet(), "QFrame#frame_16", "border");
            }
            // The pages, and a keyboard's photo, as they show beneath the window's shade
            // while Settings (or the save-light question) is open; a question box also
            // opens over them unshaded and over Settings.
            const QStringList pages { t.DeviceCenterBgColor, t.DeviceLeftBgColor,
                t.DeviceRightBgColor, t.MacroLeftBgColor, t.HomeBgColor, "52,54,60" };
            // Settings is only seen over the shade, so only the shaded pages are added for it,
            // while both questions add each page shaded and bare. With six pages that makes six
            // backgrounds for Settings, twelve for the save-light question and thirteen for the
            // question box.
            for (const QString &page : pages) {
                backgrounds << WidgetStyles::shaded(page);
                if (!settings)
                    backgrounds << page;
            }
            if (control == "question box")
                backgrounds << t.SettingsBgColor;
        } else {
            // The soft keyboard's caps stand out by their fill from a darker plate.
            const SoftKeyboardButCustom::KeyboardColors colors
                = SoftKeyboardButCustom::keyboardColors(
                    rgbText(t.DeviceSoftkeyboardButColor), rgbText(t.DeviceBottomBgColor));
            // Face and plate come from one helper given the theme's button and bottom colours.
            // Setting the edge to the face means only the fill can pass.
            fill = colors.face;
            edge = colors.face;
            backgrounds = QStringList { colors.plate };
            QVERIFY(WidgetStyles::themeColor(colors.plate).lightnessF()
                < WidgetStyles::themeColor(colors.face).lightnessF());
        }
        // Checked before the loop so a missing rule fails with the control's name, rather than as
        // a contrast against an empty colour.
        QVERIFY2(!edge.isEmpty(), qPrintable(control));
        for (const QString &background : qAsConst(backgrounds)) {
            // The fill goes through rgbText, while `edge` is already an "r,g,b" text from
            // sheetColour or rgbText.
            const double byFill = contrast(rgbText(fill), rgbText(background));
            const double byEdge = contrast(edge, rgbText(background));
            // Either one may carry the separation: a fill at 1.2:1 with an edge at 3.4:1 passes on
            // that background.
            QVERIFY2(qMax(byFill, byEdge) >= 3.0,
                qPrintable(QString("fill %1 %2:1, edge %3 %4:1 on %5")
                               .arg(fill)
                               .arg(byFill, 0, 'f', 2)
                               .arg(edge)
                               .arg(byEdge, 0, 'f', 2)
                               .arg(background)));
        }
    }

    // The Update button of a row whose upgrade runs or failed shows no fill: its label
    // lies on the dialog's background, dimmed as a disabled control's, between 3:1 and
    // 4.5:1, and its dashed edge as well.
    void busyUpgradeButtonRecedes_data()
    {
        QTest::addColumn<int>("theme");
        // One row per theme, since the busy button has only one sheet to check.
        for (int theme = 0; theme < 5; ++theme)
            QTest::addRow("theme %d", theme) << theme;
    }
    void busyUpgradeButtonRecedes()
    {
        QFETCH(int, theme);
        const ThemeColorInfo t = loadTheme(theme);
        const QString sheet = DialogStyles::upgradeButtonSheet(t);
        // The busy rule's selector exactly as the sheet writes it, quotes included. Both the label
        // colour and the dashed edge come from this one pressed-state rule.
        const QString busy = "QPushButton[busy=\"true\"]:pressed";
        const QString label = sheetColour(sheet, busy, "color");
        // sheetColour reads only solid borders, so the dashed edge needs its own pattern, written
        // as "border:1px dashed" with no spaces.
        const QRegularExpression dashed(
            QRegularExpression::escape(busy) + "\\{[^}]*border:1px dashed rgb\\(([^)]*)\\)");
        const QString edge = dashed.match(sheet).captured(1);
        QVERIFY2(!label.isEmpty() && !edge.isEmpty(), qPrintable(sheet));
        const double ratio = contrast(label, rgbText(t.UpgradeBgColor));
        // The upper bound keeps the label dimmed: at 4.5:1 or more it would read like an enabled
        // label.
        QVERIFY2(ratio >= 3.0 && ratio < 4.5,
            qPrintable(QString("%1 on %2: %3:1").arg(label, t.UpgradeBgColor).arg(ratio)));
        QVERIFY(contrast(edge, rgbText(t.UpgradeBgColor)) >= 3.0);
        // Ready, it reads as any label.
        QVERIFY(contrast(sheetColour(sheet, "QPushButton", "color"),
                    rgbText(t.DeviceControlDefaultColor))
            >= 4.5);
    }

    // Every window's shade over itself while a dialog of its own is open is the one shade
    // the edges are computed against: an overlay given its sheet shows a page as shaded().
    void overlayPaintsTheModalShade_data()
    {
        QTest::addColumn<QString>("page");
        // Three pages given as r,g,b texts: a light grey, a blue and a dark grey.
        QTest::newRow("light") << "240,240,240";
        QTest::newRow("blue") << "65,102,176";
        QTest::newRow("dark") << "35,35,35";
    }
    void overlayPaintsTheModalShade()
    {
        QFETCH(QString, page);
        // The window gets a styled background so its sheet paints, and the overlay child covers it
        // fully with the sheet from modalShadeSheet for its own object name.
        QWidget window;
        window.setObjectName("page");
        window.setAttribute(Qt::WA_StyledBackground);
        window.setStyleSheet(QString("QWidget#page{background-color:rgb(%1);}").arg(page));
        window.resize(120, 80);
        auto *overlay = new QWidget(&window);
        overlay->setObjectName("widget");
        overlay->setStyleSheet(WidgetStyles::modalShadeSheet("#widget"));
        overlay->resize(window.size());
        // The pixel at the centre of the 120x80 grab lies under both widgets. Up to one step per
        // channel is allowed for rounding when the shade is blended.
        const QColor shown = window.grab().toImage().pixelColor(60, 40);
        const QColor expected = WidgetStyles::themeColor(WidgetStyles::shaded(page));
        QVERIFY2(qAbs(shown.red() - expected.red()) <= 1
                && qAbs(shown.green() - expected.green()) <= 1
                && qAbs(shown.blue() - expected.blue()) <= 1,
            qPrintable(shown.name() + " against " + expected.name()));
    }

    // The handle of each list's scroll bar reads at 3:1 on its groove (or, where the groove
    // is see-through, on the panel beneath).
    void scrollHandleReadsOnItsGroove_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("list");
        addThemeRows({ "profile list", "home device list", "macro list", "firmware update list",
            "firmware information list", "dpi list" });
    }
    void scrollHandleReadsOnItsGroove()
    {
        QFETCH(int, theme);
        QFETCH(QString, list);
        const ThemeColorInfo t = loadTheme(theme);
        // `scope`, with its trailing space, limits both selectors to descendants of widget_4 for
        // the two dialog lists. `under` is set only for the lists whose groove may be transparent.
        QString sheet, scope, under;
        if (list == "profile list") {
            sheet = DevicePageStyles::thinScrollBar(t);
        } else if (list == "home device list") {
            sheet = HomeStyles::scrollBarSheet(t);
        } else if (list == "macro list") {
            sheet = MacroStyles::scrollBarSheet(t);
            under = t.MacroLeftBgColor;
        } else if (list == "firmware update list") {
            sheet = DialogStyles::upgradeScrollSheet(t);
            scope = "QWidget#widget_4 ";
        } else if (list == "firmware information list") {
            sheet = DialogStyles::infoScrollSheet(t);
            scope = "QWidget#widget_4 ";
        } else {
            sheet = MouseStyles::dpiListSheet(t);
            under = t.DeviceBottomBgColor;
        }
        const QString handle
            = sheetColour(sheet, scope + "QScrollBar::handle:vertical", "background");
        // The groove is the add-page and sub-page pair, grouped exactly as the sheet writes it.
        QString groove = sheetColour(sheet,
            scope + "QScrollBar::add-page:vertical," + scope + "QScrollBar::sub-page:vertical",
            "background");
        // Only a groove written as "transparent" is replaced, by the panel colour the list lies
        // on.
        if (groove == "transparent")
            groove = rgbText(under);
        QVERIFY2(!handle.isEmpty() && !groove.isEmpty(), qPrintable(sheet));
        QVERIFY2(contrast(handle, groove) >= 3.0, qPrintable(handle + " on " + groove));
    }

    // A pop-up bubble's edge stands out at 3:1 from its fill and from what it lies over: the
    // key pop-up from the caps of the keyboard picture, the menus from the page.
    void popupEdgeStandsApart_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("over");
        addThemeRows({ "keyboard picture", "page" });
    }
    void popupEdgeStandsApart()
    {
        QFETCH(int, theme);
        QFETCH(QString, over);
        const ThemeColorInfo t = loadTheme(theme);
        // The cap colour from KeyLegend is the only backdrop for the keyboard-picture row.
        const QColor cap = KeyLegend::cap();
        const QStringList backdrop = over == "page"
            ? QStringList { rgbText(t.MainWidgetBgColor), rgbText(t.DeviceCenterBgColor) }
            : QStringList { QString("%1,%2,%3").arg(cap.red()).arg(cap.green()).arg(cap.blue()) };
        // Only the key pop-up is given a backdrop. For the page row the bubble keeps the edge it
        // picks itself, which must still equal edgeColorFor with the two page colours.
        ArrowWidget bubble(1);
        if (over != "page")
            bubble.setBackdrop(backdrop);
        const QColor edge = bubble.edgeColor();
        const QString shown
            = QString("%1,%2,%3").arg(edge.red()).arg(edge.green()).arg(edge.blue());
        // The edge the widget draws must equal the static helper's result for the same theme and
        // backdrop, so the contrast checks below cover what the widget shows.
        QCOMPARE(shown, ArrowWidget::edgeColorFor(t, backdrop));
        const QString fill = rgbText(t.AllBgColor);
        QVERIFY2(contrast(shown, fill) >= 3.0, qPrintable(shown + " on " + fill));
        // Over each backdrop the bubble stands apart if either its edge or its fill does.
        for (const QString &beneath : backdrop)
            QVERIFY2(qMax(contrast(shown, beneath), contrast(fill, beneath)) >= 3.0,
                qPrintable(shown + " and " + fill + " over " + beneath));
    }

    // On a layer without functions the onboard caps show their keys' names, dimmed but
    // readable: the user can tell which key to pick.
    void unassignedOnboardKeyShowsItsName_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("key");
        addThemeRows({ "A" });
    }
    void unassignedOnboardKeyShowsItsName()
    {
        QFETCH(int, theme);
        QFETCH(QString, key);
        const ThemeColorInfo t = loadTheme(theme);
        // An onboard cap, sized 30 by 30, given 4 and the row's key as its key info.
        SoftKeyboardButCustom cap(SoftKeyboardButCustom::Onboard);
        cap.setKeySize(30, 30);
        cap.setKeyInfo(4, key);
        cap.applyTheme(rgbText(t.DeviceOnboardButDefaultTextColor), rgbText(t.TextCheckedColor),
            rgbText(t.DeviceOnboardButColor));
        cap.setOwnName(key);
        // Given -1 and no text, the case of a layer without a function, the cap must label itself
        // with its own name alone.
        cap.setShowText(-1, QString());
        QCOMPARE(cap.labelLines(), QStringList { key });
        QVERIFY(!cap.paintedItems().isEmpty());
        // Only a colour declared at the very start of the cap's sheet is read.
        const QRegularExpression colour(QStringLiteral("^color:rgb\\(([^)]*)\\)"));
        const QString name = colour.match(cap.styleSheet()).captured(1);
        QVERIFY2(contrast(name, rgbText(t.DeviceOnboardButColor)) >= 4.5, qPrintable(name));
        // A function shows instead, in the keys' text colour.
        cap.setShowText(0, "B");
        // Once a function text is set, the label lists only that text and no longer the key's
        // name.
        QCOMPARE(cap.labelLines(), QStringList { "B" });
    }

    // Every swatch of the palette stands apart from the panel it lies on, by its colour or
    // by an outline.
    void swatchesStandApart_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("panel");
        addThemeRows({ "lighting", "mouse" });
    }
    void swatchesStandApart()
    {
        QFETCH(int, theme);
        QFETCH(QString, panel);
        const ThemeColorInfo t = loadTheme(theme);
        // The lighting palette lies on the right panel and the mouse palette on the bottom panel.
        const QString background
            = rgbText(panel == "lighting" ? t.DeviceRightBgColor : t.DeviceBottomBgColor);
        // Ten swatches: eight bright hues, then black and white, the last two likely to match a
        // dark or a light panel.
        for (const QColor &swatch : { QColor(255, 0, 0), QColor(255, 128, 0), QColor(255, 255, 0),
                 QColor(0, 255, 0), QColor(0, 255, 255), QColor(0, 0, 255), QColor(128, 0, 255),
                 QColor(255, 0, 255), QColor(0, 0, 0), QColor(255, 255, 255) }) {
            const QString colour
                = QString("%1,%2,%3").arg(swatch.red()).arg(swatch.green()).arg(swatch.blue());
            // An invalid colour means the swatch gets no outline, and then the swatch itself must
            // reach 3:1. Otherwise only the outline is measured, not the swatch.
            const QColor outline = BasicColorItem::outlineColor(swatch, background);
            const double ratio = outline.isValid()
                ? contrast(
                    QString("%1,%2,%3").arg(outline.red()).arg(outline.green()).arg(outline.blue()),
                    background)
                : contrast(colour, background);
            QVERIFY2(ratio >= 3.0, qPrintable(colour + " on " + background));
        }
    }
};

// Creates the application object that the widgets and grabs need, then runs every slot.
QTEST_MAIN(TestThemeEdges)
#include "test_themeedges.moc"
