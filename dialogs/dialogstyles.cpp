/*
 * Builds Qt style-sheet texts and colours for the settings, upgrade and firmware-info dialogs from
 * a ThemeColorInfo; each function only reads the theme and returns a value that the dialogs apply.
 * rgbText turns a theme colour into the text that rgb(...) takes. Where a fill can match what lies
 * behind it, edge colours are picked with WidgetStyles helpers against a list of backdrops the
 * control may sit on. The selectors name form widgets (frame_16, frame_Title, widget_4 and the
 * like), so renaming a widget in a form silently drops its rule.
 */
#include "dialogstyles.h"

#include "widgetstyles.h"

using WidgetStyles::rgbText;
using WidgetStyles::themeColor;

namespace DialogStyles {

// The settings dialog's edge is chosen against its own background and against every page colour as
// passed through WidgetStyles::shaded.
QString settingsEdge(const ThemeColorInfo &t)
{
    QStringList behind;
    for (const QString &page : WidgetStyles::pageColors(t))
        behind << WidgetStyles::shaded(page);
    return WidgetStyles::controlEdge(t.MainWidgetBorderColor, t.SettingsBgColor, behind);
}

QString settingsBorderSheet(const ThemeColorInfo &t)
{
    // Takes settingsEdge rather than the raw border colour, so the edge follows the backdrops
    // listed there.
    return QStringLiteral("QFrame#frame_16{border:1px solid rgb(%1);}").arg(settingsEdge(t));
}

QString settingsTitleSheet(const ThemeColorInfo &t)
{
    // The arguments fill %1 to %4 in order: title background, bottom line, title text, font.
    return QStringLiteral("QFrame#frame_Title{background-color:rgb(%1);border:none;"
                          "border-bottom:3px solid rgb(%2);}"
                          "QLabel#label_Title{color:rgb(%3);font-weight:bold;font-size:13pt;"
                          "font-family:\"%4\";background:transparent;border:none;}")
        .arg(rgbText(t.SettingsTitleColorStart), rgbText(t.SettingsBorderColor),
            rgbText(t.TextCheckedColor), t.TextFont);
}

QString settingsBgSheet(const ThemeColorInfo &t)
{
    return QStringLiteral("QFrame#frame_Bg{background-color:rgb(%1);border:none;}"
                          "QFrame{border:none;}")
        .arg(rgbText(t.SettingsBgColor));
}

QString settingsSideSheet(const ThemeColorInfo &t)
{
    return QStringLiteral("QFrame#frame_3{border:none;border-right:3px solid rgb(%1);}")
        .arg(rgbText(t.SettingsBorderColor));
}

QString settingsPageButtonsSheet(const ThemeColorInfo &t)
{
    // The chosen page's colours are a shade apart from the others' in some themes: a bar
    // at its left edge marks it; every button keeps the bar's room.
    const QString mark = WidgetStyles::frameColor(t.TextCheckedColor,
        { rgbText(t.SettingsControlSelectedBgColor), rgbText(t.SettingsControlDefaultColor) },
        3.5);
    // Every button keeps a transparent 4px left border, so labels do not move when one becomes
    // checked and its border takes the mark colour; pressed and checked share one set of colours.
    return QStringLiteral(
        "QPushButton{border:none;border-left:4px solid transparent;background-color:rgb(%1);"
        "color:rgb(%4);font-weight:bold;font-size:11pt;font-family:\"%6\";}"
        "QPushButton:hover{background-color:rgb(%2);}"
        "QPushButton:pressed,QPushButton:checked{background-color:rgb(%3);color:rgb(%5);}"
        "QPushButton:checked{border-left:4px solid rgb(%7);}")
        .arg(rgbText(t.SettingsControlDefaultColor), rgbText(t.SettingsControlHoverBgColor),
            rgbText(t.SettingsControlSelectedBgColor), rgbText(t.TextDefaultColor),
            rgbText(t.TextCheckedColor), t.TextFont, mark);
}

QString settingsPageSheet(const ThemeColorInfo &t)
{
    // %4 is at once the combo text, its border and the selected item's background, with %3 as that
    // item's text, so the selected entry shows the two colours swapped.
    return QStringLiteral(
        "QLabel{color:rgb(%1);font-weight:bold;font-size:10pt;font-family:\"%2\";}"
        "QComboBox{background-color:rgb(%3);border:1px solid rgb(%4);color:rgb(%4);"
        "font-size:10pt;font-family:\"%2\";padding-left:6px;}"
        "QComboBox:hover{border:1px solid rgb(%1);}"
        "QComboBox QAbstractItemView{background-color:rgb(%3);color:rgb(%4);"
        "selection-background-color:rgb(%4);selection-color:rgb(%3);outline:0px;}"
        "QComboBox QAbstractItemView::item{min-height:40px;}"
        "QComboBox::drop-down{border:none;width:20px;}"
        "QComboBox::down-arrow{image:url(:/images/publicIco/comboxDef.png);width:10px;height:10px;}"
        "QComboBox::down-arrow:on{image:url(:/images/publicIco/comboxSel.png);}")
        .arg(rgbText(t.TextCheckedColor), t.TextFont, rgbText(t.SettingsControlDefaultColor),
            rgbText(t.TextDefaultColor));
}

QString settingsCheckBoxSheet(const ThemeColorInfo &t)
{
    // The text rules come first and the indicator rules from ringIndicatorSheet are appended after
    // them.
    return QStringLiteral("QCheckBox{color:rgb(%1);font-size:10pt;font-family:\"%3\";spacing:8px;}"
                          "QCheckBox:checked{color:rgb(%2);}")
               .arg(rgbText(t.TextDefaultColor), rgbText(t.TextCheckedColor), t.TextFont)
        + WidgetStyles::ringIndicatorSheet(
            QStringLiteral("QCheckBox"), t.TextDefaultColor, t.TextCheckedColor);
}

QString settingsAboutLabelSheet(const ThemeColorInfo &t, int pointSize)
{
    // Separate arg calls are needed because pointSize is an int; each call fills the lowest
    // placeholder left, so %1 gets the colour, %2 the size and %3 the font.
    return QStringLiteral("QLabel{color:rgb(%1);font-weight:bold;font-size:%2pt;font-family:\"%3\";}")
        .arg(rgbText(t.TextCheckedColor))
        .arg(pointSize)
        .arg(t.TextFont);
}

QString settingsVersionSheet(const ThemeColorInfo &t)
{
    return QStringLiteral("QLabel{color:rgb(%1);}").arg(rgbText(t.TextCheckedColor));
}

QString settingsButtonSheet(const ThemeColorInfo &t)
{
    // The buttons' fill is the dialog's own in some themes: their edge stands out from it.
    const QString edge = WidgetStyles::controlEdge(t.SettingsControlBorderColor,
        t.SettingsControlDefaultColor, { rgbText(t.SettingsBgColor) });
    // On hover the fill is the hover colour at alpha 130 of 255; on press it is the full hover
    // colour, with the checked text colour for both the label and the border.
    return QStringLiteral(
        "QPushButton{border-radius:8px;border:1px solid rgb(%1);background-color:rgb(%2);"
        "color:rgb(%3);font-weight:bold;font-size:10pt;font-family:\"%4\";padding:0px 12px;}"
        "QPushButton:hover{background-color:rgba(%5,130);border:1px solid rgb(%6);}"
        "QPushButton:pressed{color:rgb(%6);background-color:rgb(%5);border:1px solid rgb(%6);}")
        .arg(edge, rgbText(t.SettingsControlDefaultColor), rgbText(t.TextDefaultColor), t.TextFont,
            rgbText(t.SettingsControlHoverBgColor), rgbText(t.TextCheckedColor));
}

QString companyLinkText(const ThemeColorInfo &t, const QString &name, const QString &linkTemplate)
{
    // linkTemplate must hold %1 for the name, %2 for the colour and %3 for the font; escaping
    // makes a name such as "A&B" appear as text instead of being read as markup.
    return linkTemplate.arg(name.toHtmlEscaped(), rgbText(t.TextCheckedColor), t.TextFont);
}

// The order is shaded first, then plain; both are handed to controlEdge as backdrops.
QStringList upgradeDialogBackdrops(const ThemeColorInfo &t)
{
    // The main window's background under the shade it lays over itself while the dialog
    // is open, and without it.
    return { WidgetStyles::shaded(t.MainWidgetBgColor), rgbText(t.MainWidgetBgColor) };
}

QString upgradeDialogEdge(const ThemeColorInfo &t)
{
    // Same choice as settingsEdge, but for the upgrade dialog, against the main window's
    // background with and without its shade.
    return WidgetStyles::controlEdge(
        t.MainWidgetBorderColor, t.UpgradeBgColor, upgradeDialogBackdrops(t));
}

// The 2px border uses upgradeDialogEdge, and the inner frames get no border of their own.
QString upgradeBgSheet(const ThemeColorInfo &t)
{
    // Its own frame: the window manager draws none around it.
    return QStringLiteral("QFrame#frame_Bg{background-color:rgb(%1);border:2px solid rgb(%2);}"
                          "QFrame{border:none;}")
        .arg(rgbText(t.UpgradeBgColor), upgradeDialogEdge(t));
}

QString upgradeTitleSheet(const ThemeColorInfo &t)
{
    return QStringLiteral("QFrame#frame_Title{background-color:rgb(%1);border:none;"
                          "border-bottom:2px solid rgb(%2);}"
                          "QLabel#label_Title{color:rgb(%3);font-weight:bold;font-size:13pt;"
                          "font-family:\"%4\";border:none;background:transparent;}")
        .arg(rgbText(t.UpgradeBgColor), rgbText(t.UpgradeBorderColor), rgbText(t.TextCheckedColor),
            t.TextFont);
}

namespace {

// The page colour serves both as the bar's page and as its only backdrop, and the rules are scoped
// to QWidget#<widget>.
QString scrollBarSheet(
    const ThemeColorInfo &t, const QString &widget, int width, const QString &page, int pageRadius)
{
    return WidgetStyles::scrollBarSheet(
        t, page, { rgbText(page) }, width, pageRadius, QStringLiteral("QWidget#%1").arg(widget));
}

} // namespace

QString upgradeScrollSheet(const ThemeColorInfo &t)
{
    // A 3px bar with radius 3 on the home scroll-bar colour.
    return scrollBarSheet(t, QStringLiteral("widget_4"), 3, rgbText(t.HomeScrollBarBgColor), 3);
}

QString upgradeRowSheet(const ThemeColorInfo &t)
{
    // Inner frames are transparent, so the dialog's background shows under each row, and only the
    // bottom line divides the rows.
    return QStringLiteral("QFrame#frame_Bg{border:none;border-bottom:2px solid rgb(%1);}"
                          "QFrame{border:none;background:transparent;}"
                          "QLabel{color:rgb(%2);font-weight:bold;font-size:10pt;font-family:\"%3\";}")
        .arg(rgbText(t.UpgradeItemBorderColor), rgbText(t.TextCheckedColor), t.TextFont);
}

ProgressColors upgradeProgressColors(const ThemeColorInfo &t)
{
    // The two theme colours become the progress bar's top and bottom colours, as QColor values.
    return { themeColor(t.UpgradeProgressBarTopColor),
        themeColor(t.UpgradeProgressBarBottomColor) };
}

QString upgradeBusyTextColor(const ThemeColorInfo &t)
{
    // The busy button shows no fill: its label lies on the dialog's background.
    return WidgetStyles::dimmedText(t.TextDefaultColor, rgbText(t.UpgradeBgColor));
}

QString upgradeButtonSheet(const ThemeColorInfo &t)
{
    // The button's fill is a shade apart from the dialog's in some themes: its edge stands
    // out from the dialog (the row lets the dialog's background through).
    const QString edge = WidgetStyles::controlEdge(
        t.DeviceBorderColor, t.DeviceControlDefaultColor, { rgbText(t.UpgradeBgColor) });
    // The placeholders are %1 edge, %2 fill, %3 text, %4 hover, %5 checked text, %6 font and %7
    // busy text. The disabled look reuses %1 to %3 at alphas 110, 60 and 150. A [busy="true"]
    // selector is matched when the button is polished, so after the property changes the button
    // must be polished again before its look follows.
    return QStringLiteral(
        "QPushButton{border-radius:8px;border:1px solid rgb(%1);background-color:rgb(%2);"
        "color:rgb(%3);font-weight:bold;font-size:10pt;font-family:\"%6\";}"
        "QPushButton:hover{background-color:rgba(%4,130);border:1px solid rgb(%5);}"
        "QPushButton:pressed{color:rgb(%5);border:1px solid rgb(%5);background-color:rgb(%4);}"
        "QPushButton:disabled{color:rgba(%3,150);background-color:rgba(%2,60);"
        "border:1px solid rgba(%1,110);}"
        // The row's upgrade runs (or failed): the button takes no click, and shows it (no
        // fill, a dashed edge, plain type dimmed as a disabled control's), hovered or not.
        "QPushButton[busy=\"true\"],QPushButton[busy=\"true\"]:hover,"
        "QPushButton[busy=\"true\"]:pressed{color:rgb(%7);background-color:transparent;"
        "border:1px dashed rgb(%7);font-weight:normal;}")
        .arg(edge, rgbText(t.DeviceControlDefaultColor), rgbText(t.TextDefaultColor),
            rgbText(t.DeviceControlHoverColor), rgbText(t.TextCheckedColor), t.TextFont,
            upgradeBusyTextColor(t));
}

// Searches from pure amber (255,200,0) in steps of 2 percent, trying black and then white at each
// step, and returns the first mix whose contrast with UpgradeBgColor reaches 4.5.
QColor upgradeWarningColor(const ThemeColorInfo &t)
{
    const QColor amber(255, 200, 0);
    const QString background = rgbText(t.UpgradeBgColor);
    auto text = [](const QColor &c) {
        return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
    };
    auto mixed = [&amber](const QColor &toward, int percent) {
        // Integer arithmetic truncates: red at 50 percent toward black is 255 + (0 - 255) * 50 /
        // 100 = 128, and at 50 percent toward white green is 200 + 55 * 50 / 100 = 227.
        auto channel = [percent](int from, int to) { return from + (to - from) * percent / 100; };
        return QColor(channel(amber.red(), toward.red()), channel(amber.green(), toward.green()),
            channel(amber.blue(), toward.blue()));
    };
    // The least change that reads: towards black on light backgrounds, towards white on
    // dark and middle ones, whichever gets there first.
    for (int percent = 0; percent <= 100; percent += 2) {
        // Black is tried first, so when both reach 4.5 at the same step, black wins.
        for (const QColor &toward : { QColor(Qt::black), QColor(Qt::white) }) {
            const QColor candidate = mixed(toward, percent);
            if (WidgetStyles::contrast(text(candidate), background) >= 4.5)
                return candidate;
        }
    }
    // Reached only when neither pure black nor pure white reaches 4.5 against the background.
    return QColor(Qt::black);
}

QString infoHeadingSheet(const ThemeColorInfo &t)
{
    // The arguments are numbered, not placed by position, so %1, the background, still gets the
    // first argument although %2 comes first in the text; the heading uses a fixed font family
    // rather than the theme's TextFont.
    return QStringLiteral("QFrame#frame_26{border:none;border-bottom:2px solid rgb(%2);"
                          "background-color:rgb(%1);}"
                          "QLabel#label_10{color:rgb(%3);font-weight:bold;font-size:12pt;"
                          "font-family:\"微软雅黑\";}")
        .arg(rgbText(t.SettingsBgColor), rgbText(t.SettingsBorderColor),
            rgbText(t.TextDefaultColor));
}

QString infoListSheet(const ThemeColorInfo &t)
{
    // A 2px top line in the settings border colour separates the list from the heading.
    return QStringLiteral("QFrame#frame_2{border:none;border-top:2px solid rgb(%1);}")
        .arg(rgbText(t.SettingsBorderColor));
}

QString infoContentsSheet(const ThemeColorInfo &t)
{
    // The scroll contents take the settings background, so the rows lie on the same colour as the
    // dialog.
    return QStringLiteral("QWidget#scrollAreaWidgetContents_2{background-color:rgb(%1);}")
        .arg(rgbText(t.SettingsBgColor));
}

QString infoScrollSheet(const ThemeColorInfo &t)
{
    // A 4px bar with radius 4, on SettingsControlSelectedBgColor as its page.
    return scrollBarSheet(
        t, QStringLiteral("widget_4"), 4, rgbText(t.SettingsControlSelectedBgColor), 4);
}

QString infoDialogEdge(const ThemeColorInfo &t)
{
    // The control border colour is picked against the settings background, with 3.0 passed to
    // frameColor as it stands.
    return WidgetStyles::frameColor(
        t.SettingsControlBorderColor, { rgbText(t.SettingsBgColor) }, 3.0);
}

// The selector only matches while the dialog's object name is DFirwareInfoShow; a transparent
// scroll area lets the contents' own background show.
QString infoDialogSheet(const ThemeColorInfo &t)
{
    // It opens over the settings dialog, in the same colour: its edge sets it apart.
    return QStringLiteral("QDialog#DFirwareInfoShow{background-color:rgb(%1);"
                          "border:2px solid rgb(%2);}"
                          "QScrollArea{background:transparent;border:none;}")
        .arg(rgbText(t.SettingsBgColor), infoDialogEdge(t));
}

QString infoRowSheet(const ThemeColorInfo &t)
{
    // A 1px line in the settings border colour under each row separates the entries.
    return QStringLiteral("QFrame#frame{border:none;border-bottom:1px solid rgb(%1);}")
        .arg(rgbText(t.SettingsBorderColor));
}

QString infoRowLabelSheet(const ThemeColorInfo &t)
{
    // One sheet serves both labels of a row, with a fixed font family rather than the theme's
    // TextFont.
    return QStringLiteral("QLabel{color:rgb(%1);font-weight:bold;font-size:12pt;"
                          "font-family:\"微软雅黑\";border:none;}")
        .arg(rgbText(t.TextDefaultColor));
}

} // namespace DialogStyles
