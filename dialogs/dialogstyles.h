#pragma once

#include "themecolorinfo.h"

#include <QColor>
#include <QString>
#include <QStringList>

// Style sheets of the settings, firmware update and firmware information dialogs, made
// from a theme record. Pure functions: the dialogs only apply what these return.
namespace DialogStyles {

// Settings dialog.
// Its edge: 3:1 against the main window's pages beneath the shade the window lays over
// itself while the dialog is open.
QString settingsEdge(const ThemeColorInfo &theme);
QString settingsBorderSheet(const ThemeColorInfo &theme); // frame_16
QString settingsTitleSheet(const ThemeColorInfo &theme); // frame_Title
QString settingsBgSheet(const ThemeColorInfo &theme); // frame_Bg
QString settingsSideSheet(const ThemeColorInfo &theme); // frame_3
QString settingsPageButtonsSheet(const ThemeColorInfo &theme); // frame_4
QString settingsPageSheet(const ThemeColorInfo &theme); // page_Settings
QString settingsCheckBoxSheet(const ThemeColorInfo &theme); // frame_7, checkBox_UsingBgImage
QString settingsAboutLabelSheet(const ThemeColorInfo &theme, int pointSize);
QString settingsVersionSheet(const ThemeColorInfo &theme); // label_AppVersion
QString settingsButtonSheet(const ThemeColorInfo &theme); // the six push buttons
// The About page's link: `name` shown underlined, its anchor "Company|<name>|".
QString companyLinkText(
    const ThemeColorInfo &theme, const QString &name, const QString &linkTemplate);

// Firmware update dialog and its rows.
// What shows around the dialog: the main window's background, shaded while it is open,
// and bare; as "r,g,b" texts.
QStringList upgradeDialogBackdrops(const ThemeColorInfo &theme);
// The dialog's edge: 3:1 against each of those (where its fill is not).
QString upgradeDialogEdge(const ThemeColorInfo &theme);
QString upgradeBgSheet(const ThemeColorInfo &theme);
QString upgradeTitleSheet(const ThemeColorInfo &theme);
QString upgradeScrollSheet(const ThemeColorInfo &theme);
QString upgradeRowSheet(const ThemeColorInfo &theme);
// The progress bar's track and fill.
struct ProgressColors
{
    QColor track;
    QColor fill;
};
ProgressColors upgradeProgressColors(const ThemeColorInfo &theme);
// The row's Update button; with the property "busy" true, the look of a button whose
// upgrade runs or failed.
QString upgradeButtonSheet(const ThemeColorInfo &theme);
// That busy button's label and edge: dimmed on the dialog's background, between 3:1 and
// 4.5:1; as an "r,g,b" text.
QString upgradeBusyTextColor(const ThemeColorInfo &theme);
// The "do not unplug" warning: amber, made darker or lighter as far as it takes to read
// at 4.5:1 on the dialog's background.
QColor upgradeWarningColor(const ThemeColorInfo &theme);

// Firmware information dialog and its rows.
QString infoHeadingSheet(const ThemeColorInfo &theme);
QString infoListSheet(const ThemeColorInfo &theme);
QString infoContentsSheet(const ThemeColorInfo &theme);
QString infoScrollSheet(const ThemeColorInfo &theme);
// The dialog itself: the settings dialog's background, around and behind the list, in
// the frame colour of the settings controls moved to stand out from it (it shows no frame
// of its own without a window manager).
QString infoDialogSheet(const ThemeColorInfo &theme);
// Its edge: 3:1 against the settings dialog behind it.
QString infoDialogEdge(const ThemeColorInfo &theme);
QString infoRowSheet(const ThemeColorInfo &theme);
QString infoRowLabelSheet(const ThemeColorInfo &theme);

} // namespace DialogStyles
