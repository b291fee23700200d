#pragma once

#include <QString>

#include <array>

// The current theme: 67 colours (three comma-separated components, or four with an
// opacity while the background pictures are used) and the text font family, named
// after the keys of the theme files' ThemeColor group and in their order.
struct ThemeColorInfo
{
    QString TextDefaultColor;
    QString TextHoverColor;
    QString TextCheckedColor;
    QString AllBgColor;
    QString AllThemeColor;
    QString MainWidgetBgColor;
    QString MainWidgetBorderColor;
    QString MainWidgetTitleColorStart;
    QString MainWidgetTitleColorStop;
    QString HomeBgColor;
    QString HomeScrollBarBgColor;
    QString HomeDeviceItemBgColor;
    QString HomeDeviceItemBorderColor;
    QString HomeDeviceItemProductTextColor;
    QString HomeDeviceItemNameTextColor;
    QString MacroBorderColor;
    QString MacroLeftBgColor;
    QString MacroCenterBgColor;
    QString MacroRightBgColor;
    QString MacroListItemTextColor;
    QString MacroListItemSelectedColor;
    QString MacroListItemHoverColor;
    QString DeviceBorderColor;
    QString DeviceLeftBgColor;
    QString DeviceCenterBgColor;
    QString DeviceRightBgColor;
    QString DeviceKeyClickedColor;
    QString DeviceKeyHaveCustomColor;
    QString DeviceLeftAreaItemHoverColor;
    QString DeviceLeftAreaItemSelectedColor;
    QString DeviceLeftAreaItemTextDefaultColor;
    QString DeviceLeftAreaItemTextSelectedColor;
    QString DeviceControlDefaultColor;
    QString DeviceControlHoverColor;
    QString DeviceListAreaDefaultBgColor;
    QString DeviceListItemHoverBgColor;
    QString DeviceListItemHorizontalBgColor;
    QString DeviceColorToolSliderTextColor;
    QString DeviceColorToolSliderTopColor;
    QString DeviceColorToolSliderBottomColor;
    QString DeviceBottomBgColor;
    QString DeviceOnboardBgColor;
    QString DeviceOnboardButColor;
    QString DeviceOnboardButDefaultTextColor;
    QString DeviceSoftkeyboardButColor;
    QString DeviceSoftkeyboardButDefaultTextColor;
    QString DeviceMouseBgColor;
    QString DeviceMouseDrawLineColor;
    QString DeviceMouseDrawEllipseColor;
    QString DeviceMouseLeftKeyTextColor;
    QString DeviceMouseDrawLineLeftKeyColor;
    QString DeviceMouseDrawEllipseLeftKeyColor;
    QString DeviceMouseDpiConfigItemHoverColor;
    QString DeviceMouseDpiConfigItemSelectedColor;
    QString SettingsTitleColorStart;
    QString SettingsTitleColorStop;
    QString SettingsBgColor;
    QString SettingsBorderColor;
    QString SettingsControlBorderColor;
    QString SettingsControlDefaultColor;
    QString SettingsControlHoverBgColor;
    QString SettingsControlSelectedBgColor;
    QString UpgradeBgColor;
    QString UpgradeBorderColor;
    QString UpgradeItemBorderColor;
    QString UpgradeProgressBarTopColor;
    QString UpgradeProgressBarBottomColor;
    QString TextFont;
};

// One field of the record and its key in the theme files.
struct ThemeColorField
{
    const char *key;
    QString ThemeColorInfo::*member;
};

// The 68 fields in key order; the last is TextFont.
const std::array<ThemeColorField, 68> &themeColorFields();
